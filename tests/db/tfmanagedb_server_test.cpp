/*
 * Runs the database management window against a real database server. The tests create a program
 * database at a server location and read its rows back through the server, refuse to create it a
 * second time, point another workstation at it, and refuse a wrong password. ServerTest may skip
 * these tests, so SetUp builds the wired window only when they run. fill types a location, the
 * fixed user and a password into the three line edits whose object names begin with the given
 * prefix, and each test pairs that prefix with the action it calls next.
 */
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLineEdit>
#include <memory>

#include "errorlog.h"
#include "freshdatabase.h"
#include "scriptedmessages.h"
#include "servertest.h"
#include "tempappdata.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tfmanagedb.h"
#include "wiredmanagedb.h"

namespace {

// The advanced tab on a computer that works with a database server.
class ManageDbOnServer : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // A skipped test must not build the window, so it stops here, before wired is set.
        if (IsSkipped()) return;
        wired = std::make_unique<WiredManageDB>();
    }

    void fill(const char* prefix, const QString& location, const QString& password) {
        wired->window.findChild<QLineEdit*>(QString("%1Name").arg(prefix))->setText(location);
        wired->window.findChild<QLineEdit*>(QString("%1User").arg(prefix))->setText("SYSDBA");
        wired->window.findChild<QLineEdit*>(QString("%1Password").arg(prefix))->setText(password);
    }

    std::unique_ptr<WiredManageDB> wired;
};

TEST_F(ManageDbOnServer, CreatesAProgramDatabaseOnTheServerAndOpensItAgain) {
    // A folder the server may write to, beside a database the server already serves.
    ServerDatabase neighbour;
    // The new file goes in the folder of a database the server already serves, so the server can
    // write there. The location is then built as host, colon, path.
    const QString path = QFileInfo(neighbour.path()).absolutePath() + QStringLiteral("/nowa.fdb");
    const QString location = ServerDatabase::serverHost() + QLatin1Char(':') + path;

    wired->window.show();
    ScriptedMessages messages;
    fill("cr", location, "lanternox");
    wired->window.create();
    ASSERT_EQ(messages.shown().size(), 1);
    // One message, the whole created-database text, and the settings now point at the server
    // location.
    EXPECT_EQ(
        messages.shown()[0].text,
        QStringLiteral("Baza danych została utworzona. Możesz rozpocząć już pracę z programem."));
    EXPECT_EQ(wired->settings.location, location);
    EXPECT_TRUE(QFileInfo::exists(path));

    // The new database holds the program's rows, read through the server.
    EXPECT_EQ(firstValue(location, "SELECT NAZWA FROM FIRMY WHERE IDFIRMY=1"),
              QStringLiteral("Właściciel"));

    // Creating it again is refused as a database that probably exists.
    messages.clear();
    wired->window.show();
    fill("cr", location, "lanternox");
    wired->window.create();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(
        messages.shown()[0].text.contains(QStringLiteral("Baza prawdopodobnie już istnieje")));

    // Another workstation points its program at it.
    messages.clear();
    // Clearing the settings and the stored list stands for a second workstation with nothing
    // configured yet.
    wired->settings = {};
    wired->stored.clear();
    wired->window.show();
    fill("op", location, "lanternox");
    wired->window.openExisting();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(wired->settings.location, location);
    ASSERT_EQ(wired->stored.size(), 1);
}

TEST_F(ManageDbOnServer, AWrongPasswordDoesNotCreateADatabase) {
    ServerDatabase neighbour;
    const QString path = QFileInfo(neighbour.path()).absolutePath() + QStringLiteral("/zla.fdb");
    wired->window.show();
    ScriptedMessages messages;
    fill("cr", ServerDatabase::serverHost() + QLatin1Char(':') + path, "zle-haslo");
    wired->window.create();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    // The failed create leaves no file behind and stores no configuration.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(wired->stored.isEmpty());
}

}  // namespace
