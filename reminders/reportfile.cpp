/*
 * Builds the whole CRLF text first and rejects it before any file is opened, so an unencodable
 * line leaves no temporary file behind.
 */
#include "reportfile.h"

#include <QSaveFile>

#include "win1250.h"

bool writeWindowsTextFile(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    if (!win1250::canEncode(text)) return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = win1250::encode(text);
    if (out.write(bytes) != bytes.size()) {
        // A short write discards the temporary file.
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
