/*
 * Looks up the stored database configuration, copies its settings and notice to the caller
 * whatever was found, and tries a connection only when a configuration was found; a missing or
 * unreadable one returns at once without touching the data module.
 */
#include "opendatabase.h"

#include "databaseconfiguration.h"
#include "tmydatabase.h"

OpenDatabaseResult locateAndOpenDatabase(const QString& dataFolder,
                                         const platform::RegistryStore& registry,
                                         TmyDataBase& database, DatabaseSettings& settings,
                                         QString* notice) {
    // Nothing of an earlier database survives, whatever is found.
    const StoredDatabaseConfiguration stored = locateDatabaseConfiguration(dataFolder, registry);
    settings = stored.settings;
    if (notice) *notice = stored.notice;
    switch (stored.state) {
        case StoredDatabaseConfiguration::State::NoConfiguration:
            return OpenDatabaseResult::NoConfiguration;
        case StoredDatabaseConfiguration::State::Unreadable:
            return OpenDatabaseResult::ConfigurationUnreadable;
        case StoredDatabaseConfiguration::State::Found:
            break;
    }
    // A found configuration ends as Connected or ConnectionFailed from the data module's answer.
    return database.connect(settings.location, settings.user, settings.password)
               ? OpenDatabaseResult::Connected
               : OpenDatabaseResult::ConnectionFailed;
}
