/*
 * Checks a backup or restore request before any script runs. Each check pairs a test that returns
 * true on failure with the Polish message to show and the field to focus, and firstFault walks a
 * list of them, stopping at the first that fails. Both entry points share the same field checks
 * but order them differently. A backup checks the database before the archive and refuses an
 * archive that is already a file. A restore starts with the archive, requires it to exist, and
 * only then checks user, password and database. Each list is built once, on its first call, as a
 * function-local static.
 */
#include "inputchecks.h"

#include <QFileInfo>
#include <functional>
#include <vector>

namespace stashwell {

namespace {

const QString kNoDatabasePath =
    QStringLiteral("Nie wprowadzono ścieżki do bazy danych. Popraw pole.");
const QString kWrongDatabaseExtension =
    QStringLiteral("Niepoprawna nazwa bazy danych. Plik bazy musi posiadać rozszerzenie .fdb");
const QString kNoUser = QStringLiteral("Nie podano nazwy użytkownika bazy danych. Popraw pole.");
const QString kNoPassword = QStringLiteral("Nie podano hasła do bazy danych. Popraw pole.");
const QString kNoArchivePath =
    QStringLiteral("Nie wprowadzono ścieżki i nazwy archiwum. Popraw pole.");
const QString kWrongArchiveExtension =
    QStringLiteral("Niepoprawna nazwa pliku archiwum. Plik musi posiadać rozszerzenie .fbk");
const QString kArchiveExists =
    QStringLiteral("Archiwum o podanej nazwie już isnieje. Wprowadź inną nazwę pliku archiwum.");
const QString kArchiveMissing =
    QStringLiteral("Wskazane archiwum nie istnieje. Wprowadź poprawną nazwę archiwum.");

// One rule of a request: when fails returns true, message and field become the InputFault that is
// reported.
struct Check {
    std::function<bool(const ArchiveRequest&)> fails;
    QString message;
    RequestField field;
};

// Compares without regard to case by upper-casing the path's extension, so "baza.Fdb" gives ".FDB"
// and passes, while a path with no dot gives an empty extension and fails. upperExtension must
// already be upper case and include its dot.
bool hasExtension(const QString& path, const QString& upperExtension) {
    return fileExtension(path).toUpper() == upperExtension;
}

// A file, not a folder of that name: only a file is an archive, or in the way of one.
bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// Only the first failing check is reported, so each list puts a field's emptiness check before its
// extension check, and the user sees the empty-field message rather than the extension one. With
// no failure the result is nullopt.
std::optional<InputFault> firstFault(const std::vector<Check>& checks,
                                     const ArchiveRequest& request) {
    for (const Check& check : checks)
        if (check.fails(request)) return InputFault{check.message, check.field};
    return std::nullopt;
}

// Only an empty path is caught here; a path of blanks is not empty and goes on to the extension
// check, which it fails.
const Check noDatabasePath{[](const ArchiveRequest& r) { return r.databasePath.isEmpty(); },
                           kNoDatabasePath, RequestField::DatabasePath};
const Check wrongDatabaseExtension{
    [](const ArchiveRequest& r) { return !hasExtension(r.databasePath, QStringLiteral(".FDB")); },
    kWrongDatabaseExtension, RequestField::DatabasePath};
const Check noUser{[](const ArchiveRequest& r) { return r.user.isEmpty(); }, kNoUser,
                   RequestField::User};
const Check noPassword{[](const ArchiveRequest& r) { return r.password.isEmpty(); }, kNoPassword,
                       RequestField::Password};
const Check noArchivePath{[](const ArchiveRequest& r) { return r.archivePath.isEmpty(); },
                          kNoArchivePath, RequestField::ArchivePath};
const Check wrongArchiveExtension{
    [](const ArchiveRequest& r) { return !hasExtension(r.archivePath, QStringLiteral(".FBK")); },
    kWrongArchiveExtension, RequestField::ArchivePath};

}  // namespace

// Cuts after the last '/' and then takes the name from its last dot. "/dane/baza.kopia.fdb" gives
// ".fdb", and "/dane.x/baza" gives "" because the dot before the slash is already cut off. A name
// that is only ".fdb" gives ".fdb". Backslashes are not treated as separators.
QString fileExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

std::optional<InputFault> checkBackup(const ArchiveRequest& request) {
    // An archive is never written over: it may be the only good copy there is.
    static const std::vector<Check> checks = {
        noDatabasePath,
        wrongDatabaseExtension,
        noUser,
        noPassword,
        noArchivePath,
        wrongArchiveExtension,
        {[](const ArchiveRequest& r) { return isFile(r.archivePath); }, kArchiveExists,
         RequestField::ArchivePath}};
    return firstFault(checks, request);
}

// A restore needs an existing archive before anything else, so the archive checks come first and
// the database checks come last. Whether the new database already exists is not tested here.
std::optional<InputFault> checkRestore(const ArchiveRequest& request) {
    static const std::vector<Check> checks = {
        noArchivePath,
        wrongArchiveExtension,
        {[](const ArchiveRequest& r) { return !isFile(r.archivePath); }, kArchiveMissing,
         RequestField::ArchivePath},
        noUser,
        noPassword,
        noDatabasePath,
        wrongDatabaseExtension};
    return firstFault(checks, request);
}

}  // namespace stashwell
