#pragma once

#include <QString>

#include "databasesettings.h"

namespace platform {
class RegistryStore;
}

// The options file "Quilvane.ini" and "config.dat", both in the data folder.
QString optionsFilePath(const QString& dataFolder);
QString configDatFilePath(const QString& dataFolder);

// Writes config.dat anew, then location and user to the options file, each through a
// temporary file renamed into place, so that a failure leaves the previous pair: when
// config.dat cannot be written the options file is not touched, and when the options
// file cannot be written the previous config.dat is put back. A failure is reported to
// the user and the error log (code 101756) and gives false; a password or a text that
// cannot be stored is refused before either file is touched. No report names the
// password.
bool storeDatabaseConfiguration(const QString& dataFolder, const DatabaseSettings& settings);

// What the start-up finds of the stored configuration before it connects.
struct StoredDatabaseConfiguration {
    enum class State {
        // Settings to connect with; those taken over from the registry may be incomplete.
        Found,
        // A fresh installation: neither the options file nor the registry names a database.
        NoConfiguration,
        // The options file names a database, but config.dat could not be read. Already
        // reported (code 101749); location and user are those of the options file.
        Unreadable,
    };
    State state = State::NoConfiguration;
    DatabaseSettings settings;
    // Why the configuration was not found where one was, for the log and the database
    // window: the options file exists but is not text. Empty otherwise.
    QString notice;
};

// The options file comes first. Without a location there, the settings of an older
// installation are taken from the registry and stored in the options file and config.dat,
// so that the next start finds them there; a failure to read them is only logged.
StoredDatabaseConfiguration locateDatabaseConfiguration(const QString& dataFolder,
                                                        const platform::RegistryStore& registry);
