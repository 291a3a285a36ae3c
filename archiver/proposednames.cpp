#include "proposednames.h"

#include <QDir>
#include <algorithm>
#include <optional>

namespace stashwell {

namespace {

// The file name of a location: after the last slash, and after a host's colon when the
// location names a server but no folder ("serwer:baza.fdb").
QString fileName(const QString& path) {
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char(':')));
    return path.mid(cut + 1);
}

QString withoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Everything before the last slash; a slash at the very end does not count, so
// "/kopie/" gives "" (the root) rather than "/kopie". Nothing when there is no slash.
std::optional<QString> folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'), path.size() - 2);
    if (path.size() < 2 || slash < 0) return std::nullopt;
    return path.left(slash);
}

}  // namespace

QString proposedArchiveName(const QString& databasePath) {
    if (databasePath.isEmpty()) return {};
    return QStringLiteral("archiwum_") + withoutExtension(fileName(databasePath)) +
           QStringLiteral(".fbk");
}

QString proposedDatabaseName(const QString& archivePath) {
    if (archivePath.isEmpty()) return {};
    return withoutExtension(fileName(archivePath)) + QStringLiteral(".fdb");
}

QString proposedRestoredDatabase(const QString& backupDatabasePath, const QString& archivePath) {
    if (archivePath.isEmpty()) return {};
    const QString& beside = backupDatabasePath.isEmpty() ? archivePath : backupDatabasePath;
    const QString folder = folderOf(beside).value_or(QDir::homePath());
    QString name = withoutExtension(fileName(archivePath));
    static const QString kArchivePrefix = QStringLiteral("archiwum_");
    if (name.startsWith(kArchivePrefix))
        name = QStringLiteral("odtworzone_") + name.mid(kArchivePrefix.size());
    return folder + QLatin1Char('/') + name + QStringLiteral(".fdb");
}

}  // namespace stashwell
