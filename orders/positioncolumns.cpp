#include "positioncolumns.h"

QList<GridColumn> positionColumns() {
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("LP"), QStringLiteral("Lp"), right},
        {QStringLiteral("DATAOD"), QStringLiteral("Data poz."), centre},
        {QStringLiteral("PNAZWA"), QStringLiteral("Nazwa"), left},
        {QStringLiteral("O_STATP"), QStringLiteral("Status"), centre},
        {QStringLiteral("TERMIN"), QStringLiteral("Termin"), centre},
        {QStringLiteral("O_IDUSLUGI"), QStringLiteral("Nazwa usługi"), left},
        {QStringLiteral("O_WYKONAWCA"), QStringLiteral("Odpowiedzialny"), left},
        {QStringLiteral("PNETTO"), QStringLiteral("Netto"), right},
        {QStringLiteral("PVAT"), QStringLiteral("VAT"), right},
        {QStringLiteral("PBRUTTO"), QStringLiteral("Brutto"), right},
        {QStringLiteral("PILOSC"), QStringLiteral("Ilość"), right},
    };
}
