#include "archivejobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "scriptrun.h"

namespace stashwell {

namespace {

QString failureText(const QString& lead, const ScriptOutcome& outcome) {
    QString reason;
    switch (outcome.end) {
        case ScriptOutcome::End::NotStarted:
            return lead + QStringLiteral("\n\nNie udało się uruchomić skryptu: ") + outcome.output;
        case ScriptOutcome::End::Cancelled:
            reason = QStringLiteral("Przerwano na życzenie użytkownika.");
            break;
        case ScriptOutcome::End::Crashed:
            reason = QStringLiteral("Program gbak zakończył się nieoczekiwanie.");
            break;
        case ScriptOutcome::End::Exited:
            reason = QStringLiteral("Program gbak zakończył się kodem %1.").arg(outcome.exitCode);
            break;
    }
    if (!outcome.output.isEmpty()) reason = outcome.output;
    return lead + QStringLiteral("\n\n") + reason;
}

QString scriptPath(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

}  // namespace

bool isLocalDatabase(const QString& location) {
    // Firebird reads "host:path" and "host/port:path" as a server's; an absolute path may
    // hold a colon of its own.
    return location.startsWith(QLatin1Char('/')) || !location.contains(QLatin1Char(':'));
}

JobResult runBackup(QWidget* parent, const QString& scriptsFolder, const ArchiveRequest& request) {
    static const QString kLead = QStringLiteral("Archiwum nie zostało utworzone.");
    // The password travels in the environment; its place among the arguments stays empty.
    const ScriptOutcome outcome = runScript(
        parent, scriptPath(scriptsFolder, kBackupScript),
        {request.user, QString(), request.databasePath, request.archivePath}, request.password,
        QStringLiteral("Trwa tworzenie archiwum bazy danych:\n%1").arg(request.archivePath));

    const QFileInfo archive(request.archivePath);
    if (outcome.exitedCleanly() && archive.isFile() && archive.size() > 0) return {true, {}};

    // gbak may have written part of an archive before it failed, and an empty file is no
    // archive either: neither may pass for a copy later.
    if (archive.isFile()) QFile::remove(request.archivePath);
    if (!outcome.exitedCleanly()) return {false, failureText(kLead, outcome)};
    return {false,
            kLead + QStringLiteral("\n\nPlik archiwum nie powstał lub jest pusty.") +
                (outcome.output.isEmpty() ? QString() : QStringLiteral("\n") + outcome.output)};
}

JobResult runRestore(QWidget* parent, const QString& scriptsFolder, const ArchiveRequest& request) {
    static const QString kLead = QStringLiteral("Baza danych nie została odtworzona.");
    const bool local = isLocalDatabase(request.databasePath);
    const bool existedBefore = local && QFileInfo::exists(request.databasePath);
    const ScriptOutcome outcome = runScript(
        parent, scriptPath(scriptsFolder, kRestoreScript),
        {request.user, QString(), request.archivePath, request.databasePath}, request.password,
        QStringLiteral("Trwa odtwarzanie bazy danych:\n%1").arg(request.databasePath));

    if (outcome.exitedCleanly() && (!local || QFileInfo(request.databasePath).isFile()))
        return {true, {}};
    // A half-restored database must not be taken for a good one; one that was there
    // before is the user's and stays as it was.
    if (local && !existedBefore && QFileInfo(request.databasePath).isFile())
        QFile::remove(request.databasePath);
    if (!outcome.exitedCleanly()) return {false, failureText(kLead, outcome)};
    return {false, kLead + QStringLiteral("\n\nPlik nowej bazy danych nie powstał.")};
}

}  // namespace stashwell
