/*
 * Tests locateAndOpenDatabase, which finds the stored settings in the data folder or registry,
 * copies them into the caller's DatabaseSettings and connects the TmyDataBase with them. Each
 * outcome is checked together with its fixed numeric value, the settings left behind, the module's
 * connection and any window or log line. The settings start out as leftovers of an earlier
 * attempt, so each test also shows they are replaced.
 */
#include "opendatabase.h"

#include <gtest/gtest.h>
#include <QFile>

#include "databaseconfiguration.h"
#include "databasesettings.h"
#include "errorlog.h"
#include "freshdatabase.h"
#include "registrystore.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tmydatabase.h"

namespace {

class OpenDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { errorlog::setDataFolder(appData.dataFolder()); }
    // Connections are closed before the log folder is reset.
    void TearDown() override {
        dataModule.closeAll();
        errorlog::setDataFolder(QString());
    }

    // The fixture's settings are passed by reference and overwritten by the call.
    OpenDatabaseResult open() {
        return locateAndOpenDatabase(appData.dataFolder(), platform::RegistryStore::localMachine(),
                                     dataModule, settings);
    }

    TempAppData appData;
    ScriptedMessages messages;
    TmyDataBase dataModule;
    // What an earlier attempt of the run left behind.
    DatabaseSettings settings{"/bazy/poprzednia.fdb", "POPRZEDNI", "poprzednie"};
};

TEST_F(OpenDatabaseTest, AFreshInstallationHasNoConfigurationAndSaysNothing) {
    EXPECT_EQ(open(), OpenDatabaseResult::NoConfiguration);
    // The enum numbers are pinned: Connected 0, NoConfiguration 1, ConnectionFailed 2,
    // ConfigurationUnreadable 3.
    EXPECT_EQ(static_cast<int>(OpenDatabaseResult::NoConfiguration), 1);
    // With no configuration the earlier leftovers are cleared, not kept.
    EXPECT_TRUE(settings.location.isEmpty() && settings.user.isEmpty() &&
                settings.password.isEmpty());
    EXPECT_FALSE(dataModule.FBDataBase.isConnected());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(appData.errorLogPath()));
}

TEST_F(OpenDatabaseTest, ALocationWithoutConfigDatIsReportedOnceAndNotTried) {
    // Only the options file is written; config.dat is absent.
    QFile options(appData.dataFolder() + "/Quilvane.ini");
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("[DATABASE]\r\nlokalizacja=/bazy/a.fdb\r\nuzytkownik=JANEK\r\n");
    options.close();

    EXPECT_EQ(open(), OpenDatabaseResult::ConfigurationUnreadable);
    EXPECT_EQ(static_cast<int>(OpenDatabaseResult::ConfigurationUnreadable), 3);
    EXPECT_EQ(settings.location, QStringLiteral("/bazy/a.fdb"));
    EXPECT_EQ(settings.user, QStringLiteral("JANEK"));
    // No password could be read, so it is empty while location and user come from the options
    // file.
    EXPECT_TRUE(settings.password.isEmpty());
    EXPECT_FALSE(dataModule.FBDataBase.isConnected());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    const QStringList log = appData.errorLogLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].mid(21, 14), QStringLiteral("[0000101749]  "));
}

TEST_F(OpenDatabaseTest, AStoredDatabaseThatIsNotThereFailsToConnect) {
    // A path in the data folder where no database file exists.
    const DatabaseSettings stored{appData.dataFolder() + "/database/brak.fdb", "SYSDBA", "x"};
    ASSERT_TRUE(storeDatabaseConfiguration(appData.dataFolder(), stored));

    EXPECT_EQ(open(), OpenDatabaseResult::ConnectionFailed);
    EXPECT_EQ(static_cast<int>(OpenDatabaseResult::ConnectionFailed), 2);
    // The settings are filled even though the connection fails.
    EXPECT_EQ(settings.location, stored.location);
    EXPECT_EQ(settings.password, stored.password);
    EXPECT_FALSE(dataModule.FBDataBase.isConnected());
}

TEST_F(OpenDatabaseTest, TheStoredDatabaseIsConnected) {
    const FreshDatabase fresh;
    const DatabaseSettings stored{fresh.location(), FreshDatabase::kUser, FreshDatabase::kPassword};
    ASSERT_TRUE(storeDatabaseConfiguration(appData.dataFolder(), stored));

    EXPECT_EQ(open(), OpenDatabaseResult::Connected);
    EXPECT_EQ(static_cast<int>(OpenDatabaseResult::Connected), 0);
    EXPECT_EQ(settings.location, stored.location);
    EXPECT_EQ(settings.user, stored.user);
    EXPECT_EQ(settings.password, stored.password);
    EXPECT_TRUE(dataModule.FBDataBase.isConnected());
    // Reading an extra-field row shows the connection reaches the fresh database's data.
    EXPECT_EQ(dataModule.readSystemValue("CONFG", "nazwaInne1"), QStringLiteral("Inne 1"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
