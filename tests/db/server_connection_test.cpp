/*
 * Checks that TFIBDatabase attaches to a database held by a running server over the network, with
 * ServerDatabase providing a new database on that server. One test counts the server's attachments
 * while two TFIBDatabase objects attach, detach and attach again. The parameterised test gives
 * wrong credentials or a missing file and expects a DatabaseError whose text begins with the
 * SQLCODE, a detached object afterwards, and a normal attach right after on that same object.
 */
#include <gtest/gtest.h>

#include "databaseerror.h"
#include "servertest.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// The attachments of other users than the engine itself, as the server counts them.
int userAttachments(TFIBDatabase& database) {
    // Every call starts its own read-only, read committed transaction, so each count is read
    // afresh rather than carried over from an earlier call.
    TFIBTransaction transaction(
        &database, {QStringLiteral("isc_tpb_read"), QStringLiteral("isc_tpb_read_committed")});
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql(
        {QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0")});
    query.execute();
    const int count = static_cast<int>(query.field(0).asInteger());
    transaction.commit();
    return count;
}

class ServerConnection : public ServerTest {};

TEST_F(ServerConnection, AttachesThroughTheServerAndDetaches) {
    ServerDatabase fresh;
    // The location has the form host, colon, path, which sends the client through the server.
    ASSERT_TRUE(fresh.location().startsWith(ServerDatabase::serverHost() + ":/"));
    TFIBDatabase first;
    fresh.connect(first);
    ASSERT_TRUE(first.isConnected());

    // The network protocol shows that the server, not the embedded engine, holds the file.
    TFIBTransaction transaction(&first);
    transaction.start();
    TFIBQuery query(&first, &transaction);
    // The two strings form one statement; CURRENT_CONNECTION picks the row of this attachment.
    query.setSql({QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS"),
                  QStringLiteral("WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")});
    query.execute();
    EXPECT_TRUE(query.field(0).asString().trimmed().startsWith("TCP"))
        << query.field(0).asString().toStdString();
    transaction.commit();

    TFIBDatabase second;
    fresh.connect(second);
    // Both first and second are attached now, so the server counts two.
    EXPECT_EQ(userAttachments(second), 2);

    first.setConnected(false);
    EXPECT_FALSE(first.isConnected());
    // Detaching really let go of the server's attachment.
    EXPECT_EQ(userAttachments(second), 1);

    // The same object attaches again after detaching.
    fresh.connect(first);
    EXPECT_TRUE(first.isConnected());
    EXPECT_EQ(userAttachments(second), 2);
}

struct RefusedAttach {
    const char* name;
    QString location;  // with %1 for the fresh database's location
    QStringList parameters;
    // Text the server's message must contain.
    const char* expectedText;
};

void PrintTo(const RefusedAttach& c, std::ostream* os) {
    *os << c.name;
}

class RefusedServerAttach : public ServerTest,
                            public ::testing::WithParamInterface<RefusedAttach> {};

// Unlike the embedded engine, the server checks the password.
TEST_P(RefusedServerAttach, ThrowsAndStaysDetached) {
    const RefusedAttach& c = GetParam();
    ServerDatabase fresh;
    TFIBDatabase database;
    // "%1.missing" appends a suffix to the real path, naming a file that does not exist on the
    // server.
    database.setLocation(c.location.arg(fresh.location()));
    database.parameters() = c.parameters;
    try {
        database.setConnected(true);
        FAIL() << "attached although it should have been refused";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(c.expectedText)) << e.text().toStdString();
        // The message must also begin with "SQLCODE: ", whatever the cause.
        EXPECT_TRUE(e.text().startsWith("SQLCODE: ")) << e.text().toStdString();
    }
    EXPECT_FALSE(database.isConnected());

    // The failed attempt leaves nothing behind that blocks the right one.
    fresh.connect(database);
    EXPECT_TRUE(database.isConnected());
}

// Both credential cases expect the same message, so the server tells a wrong password and an
// unknown user apart in no way these tests can see.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedServerAttach,
    ::testing::Values(RefusedAttach{"WrongPassword",
                                    "%1",
                                    {"user_name=SYSDBA", "password=wrong"},
                                    "Your user name and password are not defined"},
                      RefusedAttach{"UnknownUser",
                                    "%1",
                                    {"user_name=NIKT", "password=lanternox"},
                                    "Your user name and password are not defined"},
                      RefusedAttach{"MissingFile",
                                    "%1.missing",
                                    {"user_name=SYSDBA", "password=lanternox"},
                                    "I/O error during \"open\" operation"}),
    [](const ::testing::TestParamInfo<RefusedAttach>& info) { return info.param.name; });

}  // namespace
