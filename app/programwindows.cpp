#include "programwindows.h"

#include "databaseconfiguration.h"

ProgramWindows::ProgramWindows(const QStringList& arguments, const QString& lockFolder)
    : main(arguments, lockFolder) {
    wire();
}

void ProgramWindows::wire() {
    main.setWindows(this);

    DatabaseSettings& settings = main.databaseSettings();
    manageDB.setDataFolder(main.dataFolder());
    manageDB.setSettings(&settings);
    manageDB.setConnectDataModule([this](const DatabaseSettings& s) {
        return dataModule.connect(s.location, s.user, s.password);
    });
    manageDB.setStoreConfiguration(
        [this](const DatabaseSettings& s) { storeDatabaseConfiguration(main.dataFolder(), s); });
    login.setConfigureDatabase([this] { manageDB.exec(); });
    about.setVersion(main.options().version);
}
