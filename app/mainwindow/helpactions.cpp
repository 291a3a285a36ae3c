/*
 * Carries out the help menu's work. It writes the database, data and install locations into the
 * error log before opening it, and starts a mail to support with the log attached when there is
 * one. It also opens the manual PDF from the program folder. All files are opened through the
 * platform shell helpers.
 */
#include "helpactions.h"

#include <QFileInfo>

#include "errorlog.h"
#include "messages.h"
#include "shell.h"

void openErrorLog(const QString& databaseLocation, const QString& programFolder) {
    // Checked before the three lines below, which create the log themselves.
    const bool wasEmpty = !QFileInfo::exists(errorlog::logFilePath());
    // Adds a trailing slash when there is none, e.g. "/opt/q" becomes "/opt/q/", so the logged
    // path always ends in one.
    QString installDir = programFolder;
    if (!installDir.endsWith(QLatin1Char('/'))) installDir += QLatin1Char('/');
    errorlog::writeLine(QStringLiteral("[9999999999]  db location=") + databaseLocation);
    errorlog::writeLine(QStringLiteral("[9999999999]  user data location=") +
                        errorlog::dataFolder());
    errorlog::writeLine(QStringLiteral("[9999999999]  install dir=") + installDir);
    if (wasEmpty)
        showInformation(QStringLiteral("Informacja"), QStringLiteral("Log błędów jest pusty."));
    platform::openWithAssociatedProgram(errorlog::logFilePath());
}

void sendTechnicalSupportMail(const QString& supportAddress) {
    const QString log = errorlog::logFilePath();
    // When no log file exists, an empty path is passed, so the mail has no attachment.
    platform::composeMail(supportAddress, QStringLiteral("Prośba o promoc techniczną ()"),
                          QFileInfo::exists(log) ? log : QString());
}

// Joined with a slash, so a folder "/opt/q" gives "/opt/q/dokumentacja/Instrukcja obsługi.pdf".
QString manualPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/dokumentacja/Instrukcja obsługi.pdf");
}

void openManual(const QString& programFolder) {
    platform::openWithAssociatedProgram(manualPath(programFolder));
}
