/*
 * Describes the fixed columns of the service list and applies them to the main grid's model.
 */
#include "servicecolumns.h"

#include <QHeaderView>
#include <QTableView>

QList<GridColumn> serviceListColumns() {
    const Qt::Alignment centred = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    // Only the flag and the type are centred and the five amounts right-aligned; the text columns
    // are left-aligned.
    return {
        {QStringLiteral("AKT"), QStringLiteral("Akt."), centred, 45},
        {QStringLiteral("USLTO"), QStringLiteral("Typ"), centred, 50},
        {QStringLiteral("O_RDUSL"), QStringLiteral("Rodzaj usługi / towaru"), Qt::AlignLeft, 170},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), Qt::AlignLeft, 220},
        {QStringLiteral("OPISUSLUGI"), QStringLiteral("Opis"), Qt::AlignLeft, 220},
        {QStringLiteral("NETTO"), QStringLiteral("Netto"), right, 90},
        {QStringLiteral("VAT"), QStringLiteral("VAT"), right, 80},
        {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), right, 90},
        {QStringLiteral("ILOSC"), QStringLiteral("Ilość"), right, 70},
        {QStringLiteral("PRZYPOMNIJ"), QStringLiteral("Przypomnij"), right, 80},
    };
}

void showServiceColumns(QTableView& grid, DataSetTableModel& model) {
    // setColumns takes the whole list at once, so the shared model shows exactly these ten fields
    // in this order.
    model.setColumns(serviceListColumns());
    // Stored widths are kept per column position, so the columns stay where they are.
    grid.horizontalHeader()->setSectionsMovable(false);
}
