#pragma once

#include <QString>

namespace stashwell {

// The names the main window offers so that the user rarely types a whole path. Paths are
// database locations as Firebird takes them: a local path or "host:/path".

// The file name the archive chooser of the backup offers for a database:
// "archiwum_baza.fbk" for ".../baza.fdb"; empty for an empty path.
QString proposedArchiveName(const QString& databasePath);

// The file name the new-database chooser of the restore offers for an archive:
// "archiwum_baza.fdb" for ".../archiwum_baza.fbk"; empty for an empty path.
QString proposedDatabaseName(const QString& archivePath);

// The new database a restore of the archive creates: beside the database of the backup
// group when that is filled, otherwise beside the archive, named after the archive, with
// "archiwum_" turned into "odtworzone_". A path without a folder puts it into the home
// folder. Empty when there is no archive path.
QString proposedRestoredDatabase(const QString& backupDatabasePath, const QString& archivePath);

}  // namespace stashwell
