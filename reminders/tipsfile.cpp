/*
 * Reads porady.dat line by line as Windows-1250, and copies the program's default file into the
 * data folder only when none is there; an existing target counts as success without the source
 * being checked.
 */
#include "tipsfile.h"

#include <QDir>
#include <QFile>

#include "win1250.h"

QStringList readTips(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList tips;
    // The 300-line limit counts blank lines too, so blank lines lower the number of tips that can
    // be read.
    for (int read = 0; read < 300 && !file.atEnd(); ++read) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        const QString tip = win1250::decode(line);
        if (!tip.trimmed().isEmpty()) tips.append(tip);
    }
    return tips;
}

bool installDefaultTips(const QString& programFolder, const QString& dataFolder) {
    const QString target = QDir(dataFolder).filePath(kTipsFileName);
    if (QFile::exists(target)) return true;
    const QString source = QDir(programFolder).filePath(kTipsFileName);
    return QFile::exists(source) && QDir().mkpath(dataFolder) && QFile::copy(source, target);
}
