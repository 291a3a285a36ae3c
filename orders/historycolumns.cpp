#include "historycolumns.h"

QList<GridColumn> historyColumns() {
    const Qt::Alignment left = Qt::AlignLeft;
    return {
        {QStringLiteral("DATACZYNNOSCI"), QStringLiteral("Data"), Qt::AlignHCenter},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), left},
        {QStringLiteral("O_WYKONAWCA"), QStringLiteral("Odpowiedzialny"), left},
        {QStringLiteral("OPISHISTORII"), QStringLiteral("Opis"), left},
    };
}
