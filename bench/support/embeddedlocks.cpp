/*
 * Points FIREBIRD_LOCK at a per-user folder under the temporary path, unless running as root or
 * already set.
 */
#include "embeddedlocks.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

void useWritableLockFolder() {
    if (geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
    const QString folder =
        QDir::tempPath() + QStringLiteral("/quilvane-firebird-%1").arg(geteuid());
    QDir().mkpath(folder);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}
