/*
 * Tests loading and saving the three extra-field settings, each a use flag and a caption kept as
 * CONFG rows of the database's SYSTEM table. SetUp connects a TmyDataBase to a FreshDatabase.
 * loadExtraFieldSettings fills a TconfigPP from the connected module, and saveExtraFieldSettings
 * writes it back as texts. Each test compares the record, the stored rows and the collected error
 * windows.
 */
#include "extrafieldsettings.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "errorlog.h"
#include "freshdatabase.h"
#include "optionsfile.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tmydatabase.h"

namespace {

class ExtraFieldSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed connection stops the test here, before any case runs.
        errorlog::setDataFolder(appData.dataFolder());
        ASSERT_TRUE(
            dataModule.connect(fresh.location(), FreshDatabase::kUser, FreshDatabase::kPassword));
    }
    void TearDown() override {
        // Connections are closed before the log folder is reset and before the fresh database goes
        // away.
        dataModule.closeAll();
        errorlog::setDataFolder(QString());
    }

    // Runs one statement in its own transaction on the working query and commits it, so later
    // reads see the change.
    void execute(const QString& sql) {
        dataModule.DBFTransaction.start();
        dataModule.DBFWorkingSQL.setSql({sql});
        dataModule.DBFWorkingSQL.execute();
        dataModule.DBFTransaction.commit();
    }

    TempAppData appData;
    ScriptedMessages messages;
    FreshDatabase fresh;
    // Declared after fresh, so it is destroyed before the database it is connected to.
    TmyDataBase dataModule;
};

TEST_F(ExtraFieldSettingsTest, LoadOptionsReadsTheFieldsOfANewDatabaseOnlyWhenConnected) {
    QTemporaryDir folder;
    const QString options = folder.filePath("Quilvane.ini");
    TconfigPP connected;
    // Options are loaded first, as at start-up; no options file exists in the temporary folder, so
    // they are all defaults.
    loadOptions(connected, options, folder.path());
    loadExtraFieldSettings(connected, dataModule);
    EXPECT_TRUE(connected.uzyjInne1 && connected.uzyjInne2 && connected.uzyjInne3);
    EXPECT_EQ(connected.nazwaInne1, QStringLiteral("Inne 1"));
    EXPECT_EQ(connected.nazwaInne2, QStringLiteral("Inne 2"));
    EXPECT_EQ(connected.nazwaInne3, QStringLiteral("Inne 3"));

    TmyDataBase notConnected;
    TconfigPP alone;
    loadOptions(alone, options, folder.path());
    // A module that never connected leaves every flag false and caption empty, without any error
    // window.
    loadExtraFieldSettings(alone, notConnected);
    EXPECT_FALSE(alone.uzyjInne1 || alone.uzyjInne2 || alone.uzyjInne3);
    EXPECT_TRUE(alone.nazwaInne1.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ExtraFieldSettingsTest, AFieldIsUsedExactlyWhenItsRowHoldsAnUpperCaseT) {
    // Only the exact text T counts: lower case t, N, empty text and a longer word starting with T
    // all mean unused.
    const struct {
        const char* stored;
        bool used;
    } cases[] = {{"T", true}, {"t", false}, {"N", false}, {"", false}, {"TAK", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Only uzyjInne2 changes; the other two rows keep the fresh database's values, which read
        // as used.
        ASSERT_TRUE(dataModule.writeSystemValue("CONFG", "uzyjInne2", c.stored));
        TconfigPP config;
        loadExtraFieldSettings(config, dataModule);
        EXPECT_EQ(config.uzyjInne2, c.used);
        EXPECT_TRUE(config.uzyjInne1);
        EXPECT_TRUE(config.uzyjInne3);
    }
}

TEST_F(ExtraFieldSettingsTest, MissingRowsAreFieldsNotUsedWithoutCaptions) {
    // Removes every CONFG row.
    execute(QStringLiteral("DELETE FROM SYSTEM WHERE RODZAJ = 'CONFG'"));
    TconfigPP config;
    // Preset values show that missing rows clear the fields rather than leave them as they were.
    config.uzyjInne1 = true;
    config.nazwaInne1 = QStringLiteral("stare");
    loadExtraFieldSettings(config, dataModule);
    EXPECT_FALSE(config.uzyjInne1 || config.uzyjInne2 || config.uzyjInne3);
    EXPECT_TRUE(config.nazwaInne1.isEmpty() && config.nazwaInne2.isEmpty() &&
                config.nazwaInne3.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ExtraFieldSettingsTest, SavedSettingsAreStoredAsTheFlagTextsAndReadBack) {
    TconfigPP saved;
    saved.uzyjInne1 = false;
    saved.uzyjInne2 = true;
    saved.uzyjInne3 = false;
    saved.nazwaInne1 = QStringLiteral("Numer rejestracyjny");
    saved.nazwaInne2 = QStringLiteral("Przebieg [km] – żółty");
    // An empty caption is saved and read back as empty.
    saved.nazwaInne3 = QString();
    ASSERT_TRUE(saveExtraFieldSettings(saved, dataModule));

    // Flags are stored as the texts N and T; a caption with Polish letters and a dash is stored as
    // given.
    EXPECT_EQ(dataModule.readSystemValue("CONFG", "uzyjInne1"), QStringLiteral("N"));
    EXPECT_EQ(dataModule.readSystemValue("CONFG", "uzyjInne2"), QStringLiteral("T"));
    EXPECT_EQ(dataModule.readSystemValue("CONFG", "nazwaInne2"), saved.nazwaInne2);
    TconfigPP loaded;
    loadExtraFieldSettings(loaded, dataModule);
    // The reloaded record must equal the saved one under TconfigPP's operator==.
    EXPECT_TRUE(loaded == saved);
    EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
