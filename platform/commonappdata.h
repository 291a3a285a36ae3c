#pragma once

#include <QString>

namespace platform {

// The folder shared by all users of this computer under which the programs keep
// their data: $QUILVANE_COMMON_APPDATA when set, otherwise Qt's generic data
// location ($XDG_DATA_HOME, or ~/.local/share). Read anew on every call.
QString commonAppDataFolder();

}  // namespace platform
