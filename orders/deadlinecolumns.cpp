#include "deadlinecolumns.h"

namespace {

const Qt::Alignment kCentre = Qt::AlignHCenter;
const Qt::Alignment kLeft = Qt::AlignLeft;

}  // namespace

QList<GridColumn> deadlineColumns() {
    return {
        {QStringLiteral("AKT"), QStringLiteral("Akt?"), kCentre},
        {QStringLiteral("DATATERMINU"), QStringLiteral("Data"), kCentre},
        {QStringLiteral("O_RDTER"), QStringLiteral("Rodzaj terminu"), kLeft},
        {QStringLiteral("OPISTERMINU"), QStringLiteral("Opis"), kLeft},
        {QStringLiteral("INNE"), QStringLiteral("Inne"), kLeft},
    };
}

QList<GridColumn> deadlineListColumns() {
    return {
        {QStringLiteral("AKT"), QStringLiteral("Akt?"), kCentre},
        {QStringLiteral("DATATERMINU"), QStringLiteral("Data"), kCentre},
        {QStringLiteral("NRZLECENIA"), QStringLiteral("Nr zlecenia"), kLeft},
        {QStringLiteral("O_RDTER"), QStringLiteral("Rodzaj terminu"), kLeft},
        {QStringLiteral("OPISTERMINU"), QStringLiteral("Opis"), kLeft},
        {QStringLiteral("NAZWA"), QStringLiteral("Nazwa zlecenia"), kLeft},
        {QStringLiteral("INNE"), QStringLiteral("Inne"), kLeft},
    };
}
