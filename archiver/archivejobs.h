#pragma once

#include <QString>

#include "inputchecks.h"

class QWidget;

namespace stashwell {

// The end of a backup or restore: made, or why not, in the words the user reads.
struct JobResult {
    bool succeeded = false;
    QString failure;
};

// The scripts that run gbak, beside the archiver's executable.
inline const QString kBackupScript = QStringLiteral("doBackup.sh");
inline const QString kRestoreScript = QStringLiteral("doRestore.sh");

// Runs doBackup.sh on a checked request and waits for it. The backup counts as made only
// when the script ended well and left an archive that is not empty; whatever a failed
// run left at the archive's name goes, as the name was free before.
JobResult runBackup(QWidget* parent, const QString& scriptsFolder, const ArchiveRequest& request);

// Runs doRestore.sh on a checked request and waits for it. gbak creates the new database
// and refuses to write over an existing one; a database file that a failed run left on
// this computer goes, but only when there was none of that name before.
JobResult runRestore(QWidget* parent, const QString& scriptsFolder, const ArchiveRequest& request);

// Whether a database location names a file on this computer rather than one a server
// opens ("host:/path", "host/port:/path").
bool isLocalDatabase(const QString& location);

}  // namespace stashwell
