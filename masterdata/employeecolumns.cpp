/*
 * Defines the six employee grid columns (dataset field, title, alignment, width) and installs them
 * in the list's model, with header sections fixed in place.
 */
#include "employeecolumns.h"

#include <QHeaderView>
#include <QTableView>

// Builds a new list on each call.
QList<GridColumn> employeeListColumns() {
    return {
        {QStringLiteral("NREWID"), QStringLiteral("Nr ewid."), Qt::AlignLeft, 104},
        {QStringLiteral("PRACOWNIK"), QStringLiteral("Nazwisko"), Qt::AlignLeft, 222},
        {QStringLiteral("NIP"), QStringLiteral("NIP"), Qt::AlignLeft, 145},
        {QStringLiteral("TELEFON"), QStringLiteral("Telefon"), Qt::AlignLeft, 153},
        {QStringLiteral("EMAIL"), QStringLiteral("Email"), Qt::AlignLeft, 163},
        {QStringLiteral("KONTAKT"), QStringLiteral("Kontakt"), Qt::AlignLeft, 316},
    };
}

void showEmployeeColumns(QTableView& grid, DataSetTableModel& model) {
    model.setColumns(employeeListColumns());
    // Stored widths are kept per column position, so the columns stay where they are.
    grid.horizontalHeader()->setSectionsMovable(false);
}
