/*
 * Turns an order-number pattern into text by putting the counter, month and year in place of its
 * placeholders, and measures the widest text a pattern can give so it can be checked against the
 * 30-character column.
 */
#include "numberingfields.h"

#include <algorithm>

#include "tvxutilities.h"

namespace ordernumber {

const QStringList& readyPatterns() {
    static const QStringList patterns = {QStringLiteral("[NR]/[MM]/[RRRR]"),
                                         QStringLiteral("[NR]/[MM]/[RR]"),
                                         QStringLiteral("[NR]/[RRRR]"),
                                         QStringLiteral("[NR]/[RR]"),
                                         QStringLiteral("[NR]/[MM][RRRR]"),
                                         QStringLiteral("[NR]/[MM][RR]"),
                                         QStringLiteral("[NR]/[RRRR][MM]"),
                                         QStringLiteral("[NR]/[RR][MM]"),
                                         QStringLiteral("Twój dowolny napis - [NR]")};
    return patterns;
}

// For "[NR]/[MM]/[RRRR]" with number 7 in month 3 the result is "7/03/" and then the four year
// digits; [RR] cannot match inside [RRRR], so the order of the replacements does not matter.
QString text(const QString& format, qint64 number, const QDateTime& when) {
    QString result =
        TVXUtilities::ReplaceAll(format, QStringLiteral("[NR]"), QString::number(number));
    result = TVXUtilities::ReplaceAll(result, QStringLiteral("[MM]"),
                                      when.toString(QStringLiteral("MM")));
    result = TVXUtilities::ReplaceAll(result, QStringLiteral("[RR]"),
                                      when.toString(QStringLiteral("yy")));
    return TVXUtilities::ReplaceAll(result, QStringLiteral("[RRRR]"),
                                    when.toString(QStringLiteral("yyyy")));
}

int longestLength(const QString& format, qint64 counter) {
    // Months and years have fixed widths; only the counter grows. With nine digits the
    // longest ready pattern fills the column exactly.
    constexpr qint64 kLargestCounter = 999999999;
    // A counter already past nine digits is measured at its own width.
    const qint64 largest = std::max(kLargestCounter, counter);
    // Any valid date gives the same widths: "Twój dowolny napis - [NR]" gives 21 fixed characters
    // plus 9 digits, 30 in all.
    return int(text(format, largest, QDateTime(QDate(2000, 1, 1), QTime())).size());
}

}  // namespace ordernumber
