#include "commonappdata.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString commonAppDataFolder() {
    // Tests and administrators move the whole data tree with this variable, so it
    // must win over the desktop's own location and be read anew every time.
    const QString configured = qEnvironmentVariable("QUILVANE_COMMON_APPDATA");
    if (!configured.isEmpty()) return QDir::cleanPath(configured);
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

}  // namespace platform
