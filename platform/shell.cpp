#include "shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

bool openWithAssociatedProgram(const QString& filePath) {
    // The desktop's opener reports a missing file only in a window of its own, long
    // after we returned true; callers want to know now.
    if (!QFileInfo::exists(filePath)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

bool startDetachedCommandLine(const QString& commandLine, const QString& workingFolder) {
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty()) return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool composeMail(const QString& recipient, const QString& subject, const QString& attachmentPath) {
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (xdgEmail.isEmpty()) return false;

    // Qt hands arguments to the child as UTF-8, which is what --utf8 promises.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject};
    if (!attachmentPath.isEmpty() && QFileInfo::exists(attachmentPath))
        arguments << QStringLiteral("--attach") << attachmentPath;
    if (!recipient.isEmpty()) arguments << recipient;
    return QProcess::startDetached(xdgEmail, arguments);
}

}  // namespace platform
