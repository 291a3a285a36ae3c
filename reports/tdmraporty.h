#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "commonvalues.h"
#include "fieldtexts.h"
#include "listdefinitions.h"
#include "report.h"
#include "reportslots.h"

struct TconfigPP;
class TmyDataBase;

// The report module of the program, made once at start-up: the two report objects, the
// data sources the templates walk, the variables they ask for, the page and row counters
// and the running sums. A caller opens the data module's data sets, puts them in the
// slots, sets the title, attaches a resolver, loads a template from the folder raporty
// beside the program and asks for the preview.
class TDMRaporty : public QObject, public ReportSlots {
    Q_OBJECT
public:
    // The resolvers a list report attaches to frReport1.
    enum class Resolver { OrderValues, ContractorValues, TermValues, PriceListValues };

    TDMRaporty(TmyDataBase& database, const TconfigPP& options,
               QString programFolder = QCoreApplication::applicationDirPath(),
               QObject* parent = nullptr);

    // Every list report.
    Report frReport1{QStringLiteral("Raport_zlecenia")};
    // The printouts of single records.
    Report frDrukujPozycje{QStringLiteral("Zlecenia_wydruk")};

    void attachResolver(Resolver resolver) { m_resolver = resolver; }

    // The folder the templates' folder raporty/ lies in: the program's own, or for the tests
    // the build tree's.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // The template's path: the program's folder, raporty/, the file name.
    QString templatePath(const QString& fileName) const;
    bool loadTemplate(Report& report, const QString& fileName);
    // Prepares the report and previews it until the user closes the preview. false when
    // preparing failed: the failure has been shown and logged, and no preview came up.
    bool showReport(Report& report);

    // A record printout: the subject and text through "drukuj_pozycje.frf" on
    // frDrukujPozycje, previewed until the user closes it.
    void printRecord(const QString& subject, const QString& text);

    // The variables of frReport1 through the attached resolver, and of frDrukujPozycje.
    QString reportValue(const QString& name);
    QString printoutValue(const QString& name);

    CommonValues& commonValues() { return m_common; }

private:
    void offerDataSources(Report& report);
    // Restricts a list of the data module to the order of the current master row.
    void reopenForMasterRow(ListId list);

    TmyDataBase& m_database;
    const TconfigPP& m_options;
    QString m_programFolder;
    FieldTexts m_fields;
    CommonValues m_common;
    Resolver m_resolver = Resolver::OrderValues;
};
