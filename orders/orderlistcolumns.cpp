/*
 * Describes the order grid's columns, each with its field, title, alignment and width, and the two
 * colour rules the order list applies: a colour for each status code and a test of whether an
 * order number is due.
 */
#include "orderlistcolumns.h"

#include "reminderrange.h"

namespace {
// STATU codes fixed by the creation script.
constexpr int kInPreparation = 4;
constexpr int kInProgress = 5;
constexpr int kCancelled = 7;
}  // namespace

// The order of this list is the order of the grid's columns; LP has an empty title.
QList<GridColumn> orderListColumns() {
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    return {
        {QStringLiteral("NRZLECENIA"), QStringLiteral("Nr zlecenia"), centre, 110},
        {QStringLiteral("LP"), QString(), right, 40},
        {QStringLiteral("DATAZLECENIA"), QStringLiteral("Data zlec."), centre, 90},
        {QStringLiteral("O_STATU"), QStringLiteral("Status"), centre, 125},
        {QStringLiteral("ZNAZWA"), QStringLiteral("Nazwa"), left, 220},
        {QStringLiteral("O_RDZLE"), QStringLiteral("Rodzaj"), left, 120},
        {QStringLiteral("O_ZLECENIODAWCA"), QStringLiteral("Zleceniodawca"), left, 200},
        {QStringLiteral("O_OPIEKUN"), QStringLiteral("Odpowiedzialny"), left, 150},
        {QStringLiteral("O_IDUSLUGI"), QStringLiteral("Nazwa usługi"), left, 170},
        {QStringLiteral("TERMIN"), QStringLiteral("Termin realiz."), centre, 100},
        {QStringLiteral("DATAREALIZACJI"), QStringLiteral("Zrealizowano"), centre, 100},
        {QStringLiteral("ZNETTO"), QStringLiteral("Netto"), right, 90},
        {QStringLiteral("ZVAT"), QStringLiteral("VAT"), right, 80},
        {QStringLiteral("ZBRUTTO"), QStringLiteral("Brutto"), right, 90},
        {QStringLiteral("CZYZAPLACONO"), QStringLiteral("Zapł?"), centre, 50},
        {QStringLiteral("TERMINPLAT"), QStringLiteral("Termin płat."), centre, 95},
        {QStringLiteral("DOZAPLATY"), QStringLiteral("Do zapłaty"), right, 90},
    };
}

// Any code other than the three named ones, including 0 or an unknown code, is drawn black.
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
    // Only orders in preparation or in progress can be due; a cancelled order or any other status
    // never is.
    if (statu != kInPreparation && statu != kInProgress) return false;
    // A TERMIN of 0 or less counts as no deadline set.
    if (termin <= 0) return false;
    // Due when the deadline lies inside the range that ReminderRange builds around today from the
    // days ahead and the back limit.
    return ReminderRange::around(today, daysAhead, daysBackLimit, utilities).contains(termin);
}
