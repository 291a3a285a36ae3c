#include <QCoreApplication>
#include <memory>

#include "databaseconfiguration.h"
#include "databaseupgrade.h"
#include "errorlog.h"
#include "messages.h"
#include "opendatabase.h"
#include "quilvaneapplication.h"
#include "registrystore.h"
#include "singleinstancecheck.h"
#include "splashwindow.h"
#include "tconfigpp.h"
#include "tflogin.h"
#include "tfmanagedb.h"
#include "tinfoform.h"
#include "tmydatabase.h"
#include "tquestionform.h"
#include "tvxutilities.h"

int main(int argc, char** argv) {
    QuilvaneApplication app(argc, argv);

    auto splash = std::make_unique<SplashWindow>();
    splash->showAndPaint();

    QApplication::setApplicationName(QStringLiteral("Quilvane Norvex "));
    QApplication::setApplicationDisplayName(QStringLiteral("Quilvane Norvex "));

    // Held for the whole run: the name exists as long as this copy runs.
    const InstanceClaim instance = claimSingleInstance(QCoreApplication::arguments());

    TVXUtilities utilities;
    utilities.SetDataSubPath(QStringLiteral("/Tervalis/Quilvane"));
    const QString dataFolder = utilities.DataFolder();
    errorlog::setDataFolder(dataFolder);

    TfManageDB manageDB;
    TquestionForm questionForm;
    TmyDataBase dataModule;
    TinfoForm infoForm;
    TfLogin login(dataModule);

    splash->closeAfterPause();
    splash.reset();
    // A second copy ends without a logged-in user.
    if (instance.refused) return 0;

    TconfigPP options;
    options.loadOptions(optionsFilePath(dataFolder), QCoreApplication::applicationDirPath(),
                        dataModule);

    DatabaseSettings settings;
    const auto connectTo = [&dataModule](const DatabaseSettings& s) {
        return dataModule.connect(s.location, s.user, s.password);
    };
    manageDB.setDataFolder(dataFolder);
    manageDB.setSettings(&settings);
    manageDB.setConnectDataModule(connectTo);
    manageDB.setStoreConfiguration(
        [&dataFolder](const DatabaseSettings& s) { storeDatabaseConfiguration(dataFolder, s); });

    // Until the main window arrives, the start-up runs as far as the login and the
    // upgrade, then says where the program stands.
    OpenDatabaseResult result = locateAndOpenDatabase(
        dataFolder, platform::RegistryStore::localMachine(), dataModule, settings);
    if (result == OpenDatabaseResult::ConnectionFailed)
        showInformation(
            QStringLiteral("Informacja"),
            QStringLiteral("Nie udało się połączyć z bazą danych. Spróbuj uruchomić program w "
                           "trybie \"Jako Administrator\", zmienić konfigurację bazy danych lub "
                           "sprawdź połączenie z serwerem bazy danych."));
    if (result != OpenDatabaseResult::Connected) {
        manageDB.exec();
        result = locateAndOpenDatabase(dataFolder, platform::RegistryStore::localMachine(),
                                       dataModule, settings);
    }
    if (result != OpenDatabaseResult::Connected) {
        showInformation(
            QStringLiteral("Informacja"),
            QStringLiteral("Nie udało się połączyć z bazą danych. Sprawdź połączenie z serwerem i "
                           "konfigurację bazdy danych. Program zostanie zamknięty. Sprawdź też czy "
                           "na pewno zainstalowano serwer Firebird i czy został on uruchomiony."));
        return 0;
    }

    dataModule.resetListState();
    login.setConfigureDatabase([&manageDB] { manageDB.exec(); });
    login.setHintsVisible(options.cbFirstLog);
    if (!login.showModal()) return 0;
    options.cbFirstLog = false;
    if (!databaseupgrade::upgradeDatabase(dataModule)) return 0;
    options.saveOptions(optionsFilePath(dataFolder), false, false);

    showInformation(QStringLiteral("Informacja"),
                    QStringLiteral("Zalogowano: ") + login.loggedInUser().name +
                        QStringLiteral(", ") + login.loggedInUser().description +
                        QStringLiteral(". Baza danych: ") + settings.location +
                        QStringLiteral(". Okno główne programu jest w przygotowaniu."));
    dataModule.closeAll();
    return 0;
}
