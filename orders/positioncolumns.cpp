/*
 * Lists the eleven columns of the positions grid by field name, title, alignment and a number per
 * column. Ordinals and amounts are right-aligned, names left-aligned, and dates and status
 * centred. The list is built anew on each call.
 */
#include "positioncolumns.h"

QList<GridColumn> positionColumns() {
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("LP"), QStringLiteral("Lp"), right, 40},
        {QStringLiteral("DATAOD"), QStringLiteral("Data poz."), centre, 90},
        {QStringLiteral("PNAZWA"), QStringLiteral("Nazwa"), left, 200},
        {QStringLiteral("O_STATP"), QStringLiteral("Status"), centre, 125},
        {QStringLiteral("TERMIN"), QStringLiteral("Termin"), centre, 90},
        {QStringLiteral("O_IDUSLUGI"), QStringLiteral("Nazwa usługi"), left, 170},
        {QStringLiteral("O_WYKONAWCA"), QStringLiteral("Odpowiedzialny"), left, 150},
        {QStringLiteral("PNETTO"), QStringLiteral("Netto"), right, 90},
        {QStringLiteral("PVAT"), QStringLiteral("VAT"), right, 80},
        {QStringLiteral("PBRUTTO"), QStringLiteral("Brutto"), right, 90},
        {QStringLiteral("PILOSC"), QStringLiteral("Ilość"), right, 70},
    };
}
