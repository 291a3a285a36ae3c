/*
 * Keeps the database location and user in the options file and the password in config.dat, and
 * keeps the two files naming a matching pair. locateDatabaseConfiguration reads the options file
 * first. Only when that file names no location does it turn to the registry of an older
 * installation, whose settings takeOverLegacySettings copies into both files.
 * storeDatabaseConfiguration checks every refusal before it writes. It writes config.dat before
 * the options file and puts the previous config.dat back when the options write fails. Store
 * failures and read failures go to errorlog under two separate codes.
 */
#include "databaseconfiguration.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <optional>

#include "configdat.h"
#include "errorlog.h"
#include "inifile.h"
#include "legacydatabasesettings.h"
#include "registrystore.h"

namespace {

const QString kSection = QStringLiteral("DATABASE");
const QString kLocation = QStringLiteral("lokalizacja");
const QString kUser = QStringLiteral("uzytkownik");

constexpr qint64 kStoreErrorCode = 101756;
constexpr qint64 kReadErrorCode = 101749;

// Every failing branch of storeDatabaseConfiguration ends here, so each failure is reported under
// the store code and the caller gets false.
bool refuseStore(const QString& error) {
    errorlog::reportError(error, true, kStoreErrorCode);
    return false;
}

// The result is always Found, even with a partial set. For example, when param2 is missing,
// location is filled, user and password stay empty, nothing is stored and the error is only
// logged.
StoredDatabaseConfiguration takeOverLegacySettings(const QString& dataFolder,
                                                   const platform::RegistryStore& registry) {
    const LegacyDatabaseSettings legacy = readLegacyDatabaseSettings(registry);
    // Settings read only in part are not stored: the next start tries the registry again.
    if (legacy.error.isEmpty())
        storeDatabaseConfiguration(dataFolder, legacy.settings);
    else
        errorlog::writeLine(QStringLiteral("[0020180314]  ") + legacy.error);
    // The return value of storeDatabaseConfiguration is ignored, because a store failure is
    // already reported inside it.
    return {StoredDatabaseConfiguration::State::Found, legacy.settings};
}

// Returns nothing when the file cannot be opened, for example on a first store; there is then no
// record to put back. An existing empty file gives an empty array, and that array is restored.
std::optional<QByteArray> fileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Best effort: a failure here leaves the pair as unmatched as it already is.
void restoreFile(const QString& path, const QByteArray& content) {
    // Goes through protectRecordFile, so the restored password gets the same rights as a freshly
    // written one.
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && configdat::protectRecordFile(out, path) &&
        out.write(content) == content.size())
        out.commit();
}

}  // namespace

QString optionsFilePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/Quilvane.ini");
}

QString configDatFilePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/config.dat");
}

bool storeDatabaseConfiguration(const QString& dataFolder, const DatabaseSettings& settings) {
    IniFile options(optionsFilePath(dataFolder));
    // Everything that could be refused is refused before either file is touched.
    for (const QString& refusal : {configdat::passwordRefusal(settings.password),
                                   options.writeRefusal(kSection, kLocation, settings.location),
                                   options.writeRefusal(kSection, kUser, settings.user)})
        if (!refusal.isEmpty()) return refuseStore(refusal);

    // config.dat first: when it cannot be written the options file still names the
    // database the old password belongs to.
    const QString configDatPath = configDatFilePath(dataFolder);
    // This is read before the write, because afterwards the previous record is gone.
    const std::optional<QByteArray> previousRecord = fileContent(configDatPath);
    QString error;
    if (!configdat::writePassword(configDatPath, settings.password, &error))
        return refuseStore(error);

    // At this point config.dat already holds the new password, so this branch must undo it.
    if (!options.writeStrings(kSection, {{kLocation, settings.location}, {kUser, settings.user}})) {
        // The new password would not open the database the options file still names.
        if (previousRecord) restoreFile(configDatPath, *previousRecord);
        return refuseStore(options.errorString());
    }
    return true;
}

StoredDatabaseConfiguration locateDatabaseConfiguration(const QString& dataFolder,
                                                        const platform::RegistryStore& registry) {
    StoredDatabaseConfiguration result;
    const IniFile options(optionsFilePath(dataFolder));
    // A non-text file reads as empty through IniFile, so the location below comes back empty and
    // the registry or NoConfiguration path follows. The notice travels with either path.
    if (!options.holdsText())
        result.notice = QStringLiteral(
                            "Plik konfiguracji %1 nie jest plikiem tekstowym, więc program go "
                            "pominął i nie wie, której bazy danych używać. Wskaż bazę danych "
                            "albo utwórz nową; konfiguracja zostanie zapisana od nowa.")
                            .arg(QDir::toNativeSeparators(options.filePath()));
    result.settings.location = options.readString(kSection, kLocation, QString());
    result.settings.user = options.readString(kSection, kUser, QString());

    if (result.settings.location.isEmpty()) {
        if (registry.keyExists(kLegacyDatabaseKey)) {
            StoredDatabaseConfiguration legacy = takeOverLegacySettings(dataFolder, registry);
            // The result from takeOverLegacySettings has no notice of its own, so the one about
            // the options file is copied over.
            legacy.notice = result.notice;
            return legacy;
        }
        // The state is still the default NoConfiguration, and location and user are empty.
        return result;
    }

    QString error;
    const std::optional<QString> password =
        configdat::readPassword(configDatFilePath(dataFolder), &error);
    // The location and user read above stay in the result, so the database window can show them.
    if (!password) {
        errorlog::reportError(error, true, kReadErrorCode);
        result.state = StoredDatabaseConfiguration::State::Unreadable;
        return result;
    }
    result.settings.password = *password;
    result.state = StoredDatabaseConfiguration::State::Found;
    return result;
}
