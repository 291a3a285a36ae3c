#pragma once

#include <QString>

#include "databasesettings.h"

namespace platform {
class RegistryStore;
}

// The database settings that older installations kept in the registry, which the
// program only ever reads.
inline const QString kLegacyDatabaseKey = QStringLiteral("SOFTWARE\\Tervalis\\Quilvane\\DataBase");

struct LegacyDatabaseSettings {
    // What could be read, in the order location, user, password; the rest stays empty.
    DatabaseSettings settings;
    // Empty when all three were read.
    QString error;
};

// Reads the three scrambled settings of the key. Call only when the key exists.
LegacyDatabaseSettings readLegacyDatabaseSettings(const platform::RegistryStore& registry);
