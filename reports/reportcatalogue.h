#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "hook.h"

class ReportsPage;
class TDMRaporty;
class TFIBDataSet;
class TmyDataBase;
class UserRights;

// The seven list reports of the reports page and its additional reports: each report
// builds its statement from its base statement, the page's filters and sort list, opens
// it, and runs its template through the report module. Opening the page refills its
// lists and enables the reports the user's rights allow.
class ReportCatalogue : public QObject {
    Q_OBJECT
public:
    // The reports' location codes: a database error while opening a report's data is
    // reported with them.
    static constexpr qint64 kOrdersCode = 51932;
    static constexpr qint64 kOrderDetailsCode = 61945;
    static constexpr qint64 kContractorsCode = 61655;
    static constexpr qint64 kDeadlinesCode = 61720;
    static constexpr qint64 kPriceListCode = 61847;
    static constexpr qint64 kReceivablesCode = 61830;
    static constexpr qint64 kEmployeeTasksCode = 61832;

    ReportCatalogue(TmyDataBase& database, TDMRaporty& reports, ReportsPage& page,
                    const UserRights& rights, QString dataFolder, QObject* parent = nullptr);

    // The contractor chooser, preset with the current choice (0 for none): the chosen
    // IDFIRMY, or none when the user cancelled.
    Hook<std::optional<qint64>(qint64 current)> chooseContractor{
        "ReportCatalogue::chooseContractor"};
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    // The page is opened: "raporty.cfg" read again, the sort lists set, the drop-downs
    // refilled and the buttons enabled by the rights.
    void refresh();
    // After a login: no contractor chosen, today as the date of issue.
    void reset();
    // The date of issue the templates print, when "Data wystawienia:" is ticked.
    std::optional<QString> issueDate() const;

    void ZestawienieZlecen();
    void SzczegolyZlecen();
    void ZestawienieKontrahentow();
    void ZestawienieTerminow();
    void CennikTowarowUslug();
    void ZestawienieNaleznosci();
    void ZadaniaPracownika();
    void OtworzRaportDodatkowy();

    // The order-details report of the orders with this number, with their positions,
    // deadlines and history; the page's filters are as they were afterwards.
    void printOrder(const QString& nrzlecenia);
    // "Drukuj" on the order list: the current order's details, when it has a number.
    void printCurrentOrder();

private:
    // The statement of one run: its lines and parameters.
    struct Query {
        QStringList lines;
        QList<std::pair<QString, QVariant>> parameters;  // qint64 or QString values
        void add(const QString& line) { lines << line; }
        void set(const QString& name, const QVariant& value) { parameters.append({name, value}); }
    };

    void chooseContractorClicked();
    void addOrderFilters(Query& query, bool details) const;
    bool open(TFIBDataSet& dataSet, const Query& query, qint64 code);
    void run(const QString& templateName);
    void fillLookups();
    void enableByRights();

    TmyDataBase& m_database;
    TDMRaporty& m_reports;
    ReportsPage& m_page;
    const UserRights& m_rights;
    QString m_dataFolder;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};
