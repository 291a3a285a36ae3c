#include "servicecolumns.h"

#include <QHeaderView>
#include <QTableView>

QList<GridColumn> serviceListColumns() {
    const Qt::Alignment centred = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("AKT"), QStringLiteral("Akt."), centred},
        {QStringLiteral("USLTO"), QStringLiteral("Typ"), centred},
        {QStringLiteral("O_RDUSL"), QStringLiteral("Rodzaj usługi / towaru")},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa")},
        {QStringLiteral("OPISUSLUGI"), QStringLiteral("Opis")},
        {QStringLiteral("NETTO"), QStringLiteral("Netto"), right},
        {QStringLiteral("VAT"), QStringLiteral("VAT"), right},
        {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), right},
        {QStringLiteral("ILOSC"), QStringLiteral("Ilość"), right},
        {QStringLiteral("PRZYPOMNIJ"), QStringLiteral("Przypomnij"), right},
    };
}

void showServiceColumns(QTableView& grid, DataSetTableModel& model) {
    model.setColumns(serviceListColumns());
    // Stored widths are kept per column position, so the columns stay where they are.
    grid.horizontalHeader()->setSectionsMovable(false);
}
