#include <QCoreApplication>
#include <memory>

#include "databaseconfiguration.h"
#include "errorlog.h"
#include "messages.h"
#include "quilvaneapplication.h"
#include "registrystore.h"
#include "splashwindow.h"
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

    TVXUtilities utilities;
    utilities.SetDataSubPath(QStringLiteral("/Tervalis/Quilvane"));
    const QString dataFolder = utilities.DataFolder();
    errorlog::setDataFolder(dataFolder);

    TfManageDB manageDB;
    TquestionForm questionForm;
    TmyDataBase dataModule;
    TinfoForm infoForm;

    splash->closeAfterPause();
    splash.reset();

    // Until the main window arrives: find the configured database, let the user create
    // or choose one when there is none, and say where the program stands.
    DatabaseSettings settings;
    const auto connectTo = [&dataModule](const DatabaseSettings& s) {
        return dataModule.connect(s.location, s.user, s.password);
    };
    const StoredDatabaseConfiguration stored =
        locateDatabaseConfiguration(dataFolder, platform::RegistryStore::localMachine());
    settings = stored.settings;
    bool connected =
        stored.state == StoredDatabaseConfiguration::State::Found && connectTo(settings);
    if (stored.state == StoredDatabaseConfiguration::State::Found && !connected)
        showInformation(
            QStringLiteral("Informacja"),
            QStringLiteral("Nie udało się połączyć z bazą danych. Spróbuj uruchomić program w "
                           "trybie \"Jako Administrator\", zmienić konfigurację bazy danych lub "
                           "sprawdź połączenie z serwerem bazy danych."));
    if (!connected) {
        manageDB.setDataFolder(dataFolder);
        manageDB.setSettings(&settings);
        manageDB.setConnectDataModule(connectTo);
        manageDB.setStoreConfiguration([&dataFolder](const DatabaseSettings& s) {
            storeDatabaseConfiguration(dataFolder, s);
        });
        manageDB.exec();
        connected = dataModule.FBDataBase.isConnected() || connectTo(settings);
    }
    if (!connected) {
        showInformation(
            QStringLiteral("Informacja"),
            QStringLiteral("Nie udało się połączyć z bazą danych. Sprawdź połączenie z serwerem i "
                           "konfigurację bazdy danych. Program zostanie zamknięty. Sprawdź też czy "
                           "na pewno zainstalowano serwer Firebird i czy został on uruchomiony."));
        return 0;
    }
    showInformation(QStringLiteral("Informacja"),
                    QStringLiteral("Quilvane Norvex 3.0 pracuje z bazą danych ") +
                        settings.location +
                        QStringLiteral(". Okno główne programu jest w przygotowaniu."));
    dataModule.closeAll();
    return 0;
}
