/*
 * Runs the database window on a fresh temporary data folder, wiring its connect and store
 * callbacks to a real data module and to storeDatabaseConfiguration, clicks quick create, then
 * checks that locating the configuration finds the new database and that a second data module can
 * connect to it.
 */
#include <gtest/gtest.h>
#include <QPushButton>

#include "databaseconfiguration.h"
#include "errorlog.h"
#include "registrystore.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tfmanagedb.h"
#include "tmydatabase.h"

namespace {

// A new user's first start: no configuration, a quick create in the database window,
// and the next start finds the new database in the stored configuration.
TEST(DatabaseWindowWithConfiguration, AQuickCreateIsStoredAndFoundAtTheNextStart) {
    TempAppData appData;
    // The error log writes into this test's folder and is pointed away at the end, before
    // TempAppData goes.
    errorlog::setDataFolder(appData.dataFolder());
    const auto registry = platform::RegistryStore::localMachine();
    ASSERT_EQ(locateDatabaseConfiguration(appData.dataFolder(), registry).state,
              StoredDatabaseConfiguration::State::NoConfiguration);

    TmyDataBase dataModule;
    DatabaseSettings settings;
    TfManageDB window;
    window.setDataFolder(appData.dataFolder());
    window.setSettings(&settings);
    window.setConnectDataModule([&](const DatabaseSettings& s) {
        return dataModule.connect(s.location, s.user, s.password);
    });
    window.setStoreConfiguration([&](const DatabaseSettings& s) {
        return storeDatabaseConfiguration(appData.dataFolder(), s);
    });
    window.show();
    {
        // Messages are captured only inside this block; quick create must show exactly one, an
        // information box.
        ScriptedMessages messages;
        window.findChild<QPushButton*>("SBQuickCreate")->click();
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Informacja"));
    }
    EXPECT_TRUE(dataModule.FBDataBase.isConnected());
    EXPECT_EQ(dataModule.readSystemValue("NRZLE", "FORMA"), QStringLiteral("[NR]/[MM]/[RRRR]"));
    // The first connection is closed before a second data module opens the stored settings.
    dataModule.closeAll();

    const StoredDatabaseConfiguration next =
        locateDatabaseConfiguration(appData.dataFolder(), registry);
    ASSERT_EQ(next.state, StoredDatabaseConfiguration::State::Found);
    EXPECT_EQ(next.settings.location, settings.location);
    // Quick create stores this user and password, which the next start must read back.
    EXPECT_EQ(next.settings.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(next.settings.password, QStringLiteral("lanternox"));
    TmyDataBase nextRun;
    EXPECT_TRUE(
        nextRun.connect(next.settings.location, next.settings.user, next.settings.password));
    errorlog::setDataFolder(QString());
}

}  // namespace
