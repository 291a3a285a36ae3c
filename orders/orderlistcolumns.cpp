#include "orderlistcolumns.h"

#include "reminderrange.h"

namespace {
// STATU codes fixed by the creation script.
constexpr int kInPreparation = 4;
constexpr int kInProgress = 5;
constexpr int kCancelled = 7;
}  // namespace

QList<GridColumn> orderListColumns() {
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("NRZLECENIA"), QStringLiteral("Nr zlecenia"), centre},
        {QStringLiteral("LP"), QString(), right},
        {QStringLiteral("DATAZLECENIA"), QStringLiteral("Data zlec."), centre},
        {QStringLiteral("O_STATU"), QStringLiteral("Status"), centre},
        {QStringLiteral("ZNAZWA"), QStringLiteral("Nazwa"), left},
        {QStringLiteral("O_RDZLE"), QStringLiteral("Rodzaj"), left},
        {QStringLiteral("O_ZLECENIODAWCA"), QStringLiteral("Zleceniodawca"), left},
        {QStringLiteral("O_OPIEKUN"), QStringLiteral("Odpowiedzialny"), left},
        {QStringLiteral("O_IDUSLUGI"), QStringLiteral("Nazwa usługi"), left},
        {QStringLiteral("TERMIN"), QStringLiteral("Termin realiz."), centre},
        {QStringLiteral("DATAREALIZACJI"), QStringLiteral("Zrealizowano"), centre},
        {QStringLiteral("ZNETTO"), QStringLiteral("Netto"), right},
        {QStringLiteral("ZVAT"), QStringLiteral("VAT"), right},
        {QStringLiteral("ZBRUTTO"), QStringLiteral("Brutto"), right},
        {QStringLiteral("CZYZAPLACONO"), QStringLiteral("Zapł?"), centre},
        {QStringLiteral("TERMINPLAT"), QStringLiteral("Termin płat."), centre},
        {QStringLiteral("DOZAPLATY"), QStringLiteral("Do zapłaty"), right},
    };
}

QColor orderStatusColour(int statu) {
    switch (statu) {
        case kInPreparation:
            return Qt::blue;
        case kInProgress:
            return QColor(0, 128, 0);
        case kCancelled:
            return Qt::red;
        default:
            return Qt::black;
    }
}

bool orderNumberDue(int statu, int termin, int today, int daysAhead, int daysBackLimit,
                    const TVXUtilities& utilities) {
    if (statu != kInPreparation && statu != kInProgress) return false;
    if (termin <= 0) return false;
    return ReminderRange::around(today, daysAhead, daysBackLimit, utilities).contains(termin);
}
