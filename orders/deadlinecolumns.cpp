/*
 * Builds each deadline grid's column list fresh on every call. Each entry gives the field, the
 * title, the alignment and the width, in that order. The order's own grid leaves out the order
 * number and the order name that the global list adds.
 */
#include "deadlinecolumns.h"

namespace {

// Dates and the active flag are centred and text columns are left-aligned; both lists share these
// two values.
const Qt::Alignment kCentre = Qt::AlignHCenter;
const Qt::Alignment kLeft = Qt::AlignLeft;

}  // namespace

QList<GridColumn> deadlineColumns() {
    return {
        {QStringLiteral("AKT"), QStringLiteral("Akt?"), kCentre, 45},
        {QStringLiteral("DATATERMINU"), QStringLiteral("Data"), kCentre, 90},
        {QStringLiteral("O_RDTER"), QStringLiteral("Rodzaj terminu"), kLeft, 150},
        {QStringLiteral("OPISTERMINU"), QStringLiteral("Opis"), kLeft, 260},
        {QStringLiteral("INNE"), QStringLiteral("Inne"), kLeft, 150},
    };
}

QList<GridColumn> deadlineListColumns() {
    return {
        {QStringLiteral("AKT"), QStringLiteral("Akt?"), kCentre, 45},
        {QStringLiteral("DATATERMINU"), QStringLiteral("Data"), kCentre, 90},
        {QStringLiteral("NRZLECENIA"), QStringLiteral("Nr zlecenia"), kLeft, 110},
        {QStringLiteral("O_RDTER"), QStringLiteral("Rodzaj terminu"), kLeft, 150},
        {QStringLiteral("OPISTERMINU"), QStringLiteral("Opis"), kLeft, 220},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa zlecenia"), kLeft, 220},
        {QStringLiteral("INNE"), QStringLiteral("Inne"), kLeft, 150},
    };
}
