#include "employeecolumns.h"

#include <QHeaderView>
#include <QTableView>

QList<GridColumn> employeeListColumns() {
    return {
        {QStringLiteral("NREWID"), QStringLiteral("Nr ewid.")},
        {QStringLiteral("PRACOWNIK"), QStringLiteral("Nazwisko")},
        {QStringLiteral("NIP"), QStringLiteral("NIP")},
        {QStringLiteral("TELEFON"), QStringLiteral("Telefon")},
        {QStringLiteral("EMAIL"), QStringLiteral("Email")},
        {QStringLiteral("KONTAKT"), QStringLiteral("Kontakt")},
    };
}

void showEmployeeColumns(QTableView& grid, DataSetTableModel& model) {
    model.setColumns(employeeListColumns());
    // Stored widths are kept per column position, so the columns stay where they are.
    grid.horizontalHeader()->setSectionsMovable(false);
}
