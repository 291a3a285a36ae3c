#include "errorlog.h"

#include <QFileInfo>

#include "sharedfolder.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>

#include "win1250.h"

namespace errorlog {

namespace {

QString g_dataFolder;
ErrorWindow g_errorWindow = nullptr;

// The log is a Windows-1250 file; a character it cannot hold is written as its code
// point, "<U+0416>", so that support can still read which folder or name it was.
QByteArray encodeForLog(QString text) {
    for (const QChar c : win1250::unencodableCharacters(text))
        text.replace(c, QStringLiteral("<U+%1>").arg(
                            QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
    return win1250::encode(text);
}

}  // namespace

void setErrorWindow(ErrorWindow window) {
    g_errorWindow = window;
}

void setDataFolder(const QString& folder) {
    g_dataFolder = folder;
}

QString dataFolder() {
    return g_dataFolder;
}

QString logFilePath() {
    return g_dataFolder + QStringLiteral("/debug/error.log");
}

void writeLine(const QString& text) {
    if (g_dataFolder.isEmpty()) return;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) +
        QStringLiteral("  ");
    // The program does not create the debug folder: without it there is no log.
    QFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // A new log in a shared data folder is written by every user after its first.
    if (file.size() == 0) {
        const QString folder = QFileInfo(file.fileName()).absolutePath();
        if (sharedfolder::sharedThroughGroup(folder))
            sharedfolder::protectFile(file.handle(), folder, true);
    }
    file.write(encodeForLog(stamp + text + QLatin1Char('\n')));
}

QString formatCode(qint64 code) {
    return QString::number(code).rightJustified(10, QLatin1Char('0'));
}

void reportError(const QString& text, bool withPrefix, qint64 code) {
    const QString shown =
        withPrefix ? QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: ") + text
                   : text;
    try {
        if (g_errorWindow) {
            g_errorWindow(QStringLiteral("Błąd"), shown);
        } else {
            // A wiring fault of the program, not of the user's work: say it where a
            // developer and the test runner look.
            std::fprintf(stderr, "Quilvane: no error window installed: %s\n",
                         shown.toLocal8Bit().constData());
        }
    } catch (...) {
        // The report must reach the log even when the window cannot be shown.
    }
    writeLine(QLatin1Char('[') + formatCode(code) + QStringLiteral("]  ") + text);
}

}  // namespace errorlog
