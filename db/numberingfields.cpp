#include "numberingfields.h"

#include <limits>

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

int longestLength(const QString& format) {
    // Months and years have fixed widths; only the counter grows.
    return int(text(format, std::numeric_limits<int>::max(), QDateTime(QDate(2000, 1, 1), QTime()))
                   .size());
}

}  // namespace ordernumber
