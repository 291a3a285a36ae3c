#pragma once

#include <QDialog>

#include "listdefinitions.h"

class QTableWidget;
class TmyDataBase;

// "Przelicz sumy": the number of rows of the list on screen and, for the orders and the
// services, the sums of their amount columns under the list's filter. Shown beside the
// main window (not modal); clicking again refills it for the list shown then.
class TfSumy : public QDialog {
    Q_OBJECT
public:
    enum class List { None, Orders, Services, Deadlines, Contractors, Employees };
    static constexpr qint64 kOrdersErrorCode = 201127;
    static constexpr qint64 kServicesErrorCode = 201125;

    explicit TfSumy(TmyDataBase& dataModule, QWidget* parent = nullptr);

    // The caption of the main window's button of the service list, for the caption here.
    void setServicesCaption(const QString& caption) { m_servicesCaption = caption; }
    void showSums(List list);
    QTableWidget* grid() const { return m_grid; }

private:
    void setColumns(const QStringList& names);
    void sumInDatabase(const QStringList& sql, qint64 errorCode);
    void countRows(ListId shown);

    TmyDataBase& m_dataModule;
    QString m_servicesCaption = QStringLiteral("Usługi / Towary");
    QTableWidget* m_grid;
};
