#pragma once

#include <QString>

struct DatabaseSettings;
class TmyDataBase;

namespace platform {
class RegistryStore;
}

// The start-up's answer to "where is the database, and is it open?"; the numbers are
// those the start-up sequence tells apart.
enum class OpenDatabaseResult {
    Connected = 0,
    NoConfiguration = 1,
    ConnectionFailed = 2,
    // config.dat could not be read; already reported (code 101749), nothing was tried.
    ConfigurationUnreadable = 3,
};

// Empties the run's settings, fills them from the stored configuration (the options file
// and config.dat, or once the registry of an older installation) and connects the data
// module with them. The settings keep what was found also when the connection fails or
// config.dat cannot be read, so that the database window can start from them.
// notice, when given, gets why a configuration that exists could not be used
// (StoredDatabaseConfiguration::notice), empty when there is nothing to say.
OpenDatabaseResult locateAndOpenDatabase(const QString& dataFolder,
                                         const platform::RegistryStore& registry,
                                         TmyDataBase& database, DatabaseSettings& settings,
                                         QString* notice = nullptr);
