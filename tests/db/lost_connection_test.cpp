/*
 * Checks that closing by force after a lost connection ends its transactions, data sets and
 * queries quickly and without an error, and that the same objects then work on a new connection.
 * The connection is lost either by killing the server through an outside script or by deleting the
 * attachment from a second connection. In some cases a fetch runs into the loss first.
 * ServerComesBack restarts a killed server even when the test stops early.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include "databaseerror.h"
#include "servertest.h"
#include "tfibdatabase.h"
#include "tfibdataset.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// Runs the server script with the action and the state path. It succeeds only if the script ends
// within 30 seconds with a normal exit and code 0.
bool serverScript(const QString& action) {
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(QUILVANE_FBSERVER_SCRIPT),
                 {action, QStringLiteral(QUILVANE_FBSERVER_STATE)});
    return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit &&
           script.exitCode() == 0;
}

// Brings back the server for the tests after this one, also when this one fails.
struct ServerComesBack {
    bool needed = false;
    // Runs as the test ends, also after a failed ASSERT returns from the body.
    ~ServerComesBack() {
        if (needed && !serverScript(QStringLiteral("start")))
            ADD_FAILURE() << "the Firebird server did not start again";
    }
};

// Reads the server's id for this connection, so a second connection can name it when cutting it.
qint64 attachmentId(TFIBDatabase& database) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"});
    query.execute();
    const qint64 id = query.field(0).asInteger();
    transaction.commit();
    return id;
}

enum class Loss { ServerKilled, AttachmentCut };

struct LostConnection {
    const char* name;
    Loss loss;
    bool noticedFirst;  // a fetch runs into the loss before the connection is closed
};

void PrintTo(const LostConnection& c, std::ostream* os) {
    *os << c.name;
}

class ConnectionLost : public ServerTest, public ::testing::WithParamInterface<LostConnection> {};

TEST_P(ConnectionLost, CloseByForceEndsEverythingWithoutError) {
    const LostConnection& c = GetParam();
    ServerDatabase fresh;
    TFIBDatabase database;
    fresh.connect(database);
    const qint64 id = attachmentId(database);

    // A list with rows still on the server, more than the client library fetches ahead,
    // and a write in progress, as the program has them.
    TFIBTransaction listTransaction(&database,
                                    {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"});
    listTransaction.start();
    TFIBDataSet list(&database, &listTransaction);
    // Pairing every row of RDB$FIELDS with every other gives more rows than are fetched on open,
    // so rows are still on the server when the loss happens.
    list.setSelectSql({"SELECT A.RDB$FIELD_NAME FROM RDB$FIELDS A, RDB$FIELDS B"});
    list.open();
    ASSERT_FALSE(list.allFetched());
    TFIBTransaction write(&database);
    write.start();
    TFIBQuery query(&database, &write);
    query.setSql({"SELECT RDB$RELATION_NAME FROM RDB$RELATIONS"});
    query.execute();
    ASSERT_TRUE(query.isOpen());

    ServerComesBack comesBack;
    if (c.loss == Loss::ServerKilled) {
        comesBack.needed = true;
        ASSERT_TRUE(serverScript(QStringLiteral("kill")));
    } else {
        TFIBDatabase administrator;
        fresh.connect(administrator);
        TFIBTransaction transaction(&administrator);
        transaction.start();
        TFIBQuery cut(&administrator, &transaction);
        // Deleting a row of MON$ATTACHMENTS makes the server end that attachment.
        cut.setSql({"DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"});
        cut.setParamInteger("ID", id);
        cut.execute();
        transaction.commit();
    }

    if (c.noticedFirst) {
        EXPECT_THROW(list.fetchAll(), DatabaseError);
    }

    QElapsedTimer clock;
    clock.start();
    EXPECT_NO_THROW(database.closeByForce());
    // Closing must not wait on a server that is gone; five seconds is the bound.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(database.isConnected());
    EXPECT_FALSE(listTransaction.isActive());
    EXPECT_FALSE(write.isActive());
    EXPECT_FALSE(list.isOpen());
    EXPECT_FALSE(query.isOpen());

    // The program closes by force before every new connect; the same objects work again.
    if (comesBack.needed) {
        // Cleared first, so the destructor does not start the server a second time.
        comesBack.needed = false;
        ASSERT_TRUE(serverScript(QStringLiteral("start")));
    }
    fresh.connect(database);
    ASSERT_TRUE(database.isConnected());
    listTransaction.start();
    list.open();
    EXPECT_GT(list.recordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionLost,
    ::testing::Values(LostConnection{"ServerKilled", Loss::ServerKilled, false},
                      LostConnection{"ServerKilledNoticedByAFetch", Loss::ServerKilled, true},
                      LostConnection{"AttachmentCutNoticedByAFetch", Loss::AttachmentCut, true}),
    [](const ::testing::TestParamInfo<LostConnection>& info) { return info.param.name; });

}  // namespace
