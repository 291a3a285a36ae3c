/*
 * Builds the history grid's four columns on each call; only the date is centred, and O_WYKONAWCA
 * is shown under the title "Odpowiedzialny".
 */
#include "historycolumns.h"

QList<GridColumn> historyColumns() {
    const Qt::Alignment left = Qt::AlignLeft;
    return {
        {QStringLiteral("DATACZYNNOSCI"), QStringLiteral("Data"), Qt::AlignHCenter, 90},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), left, 200},
        {QStringLiteral("O_WYKONAWCA"), QStringLiteral("Odpowiedzialny"), left, 150},
        {QStringLiteral("OPISHISTORII"), QStringLiteral("Opis"), left, 300},
    };
}
