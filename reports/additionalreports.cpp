/*
 * Reads the report list in the data folder line by line, decoding each with win1250::decode and
 * keeping the trimmed text after its first comma.
 */
#include "additionalreports.h"

#include <QFile>

#include "win1250.h"

QStringList additionalReports(const QString& dataFolder) {
    static constexpr int kMaxEntries = 100;
    QFile file(dataFolder + QStringLiteral("/raporty.cfg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList names;
    while (!file.atEnd() && names.size() < kMaxEntries) {
        QString line = win1250::decode(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        const QString first = comma < 0 ? QString() : line.left(comma).trimmed();
        // A line with no comma or nothing before its comma ends the list, even if later lines have
        // codes.
        if (first.isEmpty()) break;
        names << line.mid(comma + 1).trimmed();
    }
    return names;
}
