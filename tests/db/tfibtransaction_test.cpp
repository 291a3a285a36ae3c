/*
 * Exercises TFIBTransaction against a shared test database that holds the single table ZAPIS. The
 * tests cover start, commit and rollback, rejected parameters, a read transaction refusing writes,
 * and how every end closes the queries, data sets and registered statements tied to the
 * transaction. They also cover read-committed visibility, the idle timeout, and forget() after a
 * lost connection. SetUp empties ZAPIS before each test. The insert helper writes rows inside the
 * given transaction, and committedRows counts them, with every expectation assuming it sees only
 * committed rows. WatchingUser joins the connection's registry to record, at each end, whether the
 * transaction still reported itself active.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "coretest.h"
#include "databaseerror.h"
#include "databaseusageerror.h"
#include "qtprinters.h"
#include "tfibdataset.h"

namespace {

// A read-only, waiting, read-committed parameter set. The tests rely on it refusing writes and on
// a reopened data set seeing rows that other transactions committed.
const QStringList kListParameters{"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"};

class TransactionTest : public SharedDatabaseTest {
protected:
    // Runs once for the whole suite, so every test shares one database with one table.
    static void SetUpTestSuite() {
        createDatabase({"CREATE TABLE ZAPIS (ID INTEGER NOT NULL PRIMARY KEY)"});
    }
    // The database is shared, so rows left by an earlier test must go before each test.
    void SetUp() override { emptyTables({"ZAPIS"}); }

    // The row stays uncommitted until that transaction commits. In a read transaction the execute
    // throws DatabaseError.
    void insert(TFIBTransaction& transaction, int id) {
        TFIBQuery query(&database, &transaction);
        query.setSql({"INSERT INTO ZAPIS (ID) VALUES (:ID)"});
        query.setParamInteger("ID", id);
        query.execute();
    }
    qint64 committedRows() { return valueOf("SELECT COUNT(*) FROM ZAPIS").asInteger(); }
};

TEST_F(TransactionTest, StartCommitRollbackAndSetActive) {
    TFIBTransaction transaction(&database);
    EXPECT_FALSE(transaction.isActive());
    transaction.start();
    EXPECT_TRUE(transaction.isActive());
    // A second start is refused with a usage error instead of opening a new transaction, and the
    // running one is kept.
    EXPECT_THROW(transaction.start(), DatabaseUsageError);
    EXPECT_TRUE(transaction.isActive()) << "the failed start left it running";
    insert(transaction, 1);
    transaction.commit();
    EXPECT_FALSE(transaction.isActive());
    EXPECT_EQ(committedRows(), 1);

    // Catching the error by hand lets the test check its text, which EXPECT_THROW cannot do.
    try {
        transaction.commit();
        FAIL() << "no error";
    } catch (const DatabaseUsageError& error) {
        EXPECT_TRUE(error.text().contains("Transaction is not active"));
    }
    // Unlike commit, rolling back a transaction that is not active is accepted silently.
    EXPECT_NO_THROW(transaction.rollback());

    transaction.setActive(true);
    EXPECT_TRUE(transaction.isActive());
    // setActive(true) on a running transaction does nothing and does not throw, unlike a second
    // start().
    transaction.setActive(true);
    insert(transaction, 2);
    transaction.setActive(false);
    EXPECT_FALSE(transaction.isActive());
    EXPECT_EQ(committedRows(), 1) << "setActive(false) rolls back";
}

// A name the code does not know among the parameters makes start() fail before anything is opened.
TEST_F(TransactionTest, UnknownParameterKeepsItFromStarting) {
    TFIBTransaction transaction(&database, {"isc_tpb_read", "isc_tpb_readonly"});
    EXPECT_THROW(transaction.start(), DatabaseUsageError);
    EXPECT_FALSE(transaction.isActive());
}

TEST_F(TransactionTest, ReadTransactionRefusesWrites) {
    TFIBTransaction transaction(&database, kListParameters);
    transaction.start();
    EXPECT_THROW(insert(transaction, 1), DatabaseError);
}

// Stands in the connection's registry as a statement does, and records what its
// transaction looked like when it was told of the end.
class WatchingUser : public RegisteredStatement {
public:
    // Registering makes the connection tell this object about each end of the transaction, just as
    // it tells a statement. The destructor undoes the registration.
    explicit WatchingUser(TFIBTransaction& transaction) : m_transaction(transaction) {
        transaction.database()->registerStatement(this);
    }
    ~WatchingUser() override { m_transaction.database()->unregisterStatement(this); }
    TFIBTransaction* transaction() const override { return &m_transaction; }
    // The expected sequence "ending, active" then "ended" shows that users are told before the
    // transaction is inactive and again after.
    void transactionEnding() override {
        events.append(m_transaction.isActive() ? "ending, active" : "ending, ended");
    }
    void transactionEnded() override {
        events.append(m_transaction.isActive() ? "ended, active" : "ended");
    }

    QStringList events;

private:
    TFIBTransaction& m_transaction;
};

TEST_F(TransactionTest, EveryEndClosesTheAttachedStatementsAndDataSetsFirst) {
    // Both branches use fresh objects. SetUp runs only once per test, so the loop empties ZAPIS
    // itself at the end of each pass.
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        TFIBTransaction transaction(&database);
        transaction.start();
        insert(transaction, 1);
        TFIBQuery query(&database, &transaction);
        query.setSql({"SELECT ID FROM ZAPIS"});
        query.execute();
        TFIBDataSet list(&database, &transaction);
        list.setSelectSql({"SELECT ID FROM ZAPIS"});
        list.open();
        // The spies are attached after open, so they count only the close caused by the end.
        QSignalSpy aboutToClose(&list, &TFIBDataSet::aboutToClose);
        QSignalSpy closed(&list, &TFIBDataSet::closed);
        WatchingUser watcher(transaction);

        commit ? transaction.commit() : transaction.rollback();

        EXPECT_FALSE(query.isOpen());
        EXPECT_FALSE(list.isOpen());
        EXPECT_EQ(aboutToClose.count(), 1);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(watcher.events, (QStringList{"ending, active", "ended"}));
        EXPECT_EQ(committedRows(), commit ? 1 : 0);
        emptyTables({"ZAPIS"});
    }
}

// The lists run in a read-committed transaction that stays open: a reopened list
// shows what other transactions committed meanwhile. A snapshot transaction (the
// server default) would not, which shows the parameters reach the server.
TEST_F(TransactionTest, ReadCommittedListShowsOtherCommitsOnlyWhenReopened) {
    // Row 1 is committed before either transaction starts, so both data sets first show one row.
    run({"INSERT INTO ZAPIS (ID) VALUES (1)"});
    TFIBTransaction listTransaction(&database, kListParameters);
    TFIBTransaction snapshotTransaction(&database);
    listTransaction.start();
    snapshotTransaction.start();
    TFIBDataSet list(&database, &listTransaction);
    TFIBDataSet snapshot(&database, &snapshotTransaction);
    for (TFIBDataSet* dataSet : {&list, &snapshot}) {
        dataSet->setSelectSql({"SELECT ID FROM ZAPIS ORDER BY ID"});
        dataSet->open();
        ASSERT_EQ(dataSet->recordCount(), 1);
    }

    TFIBTransaction write(&database);
    write.start();
    insert(write, 2);
    write.commit();

    // last() fetches the rest of the open cursor, and it still holds one row after row 2 was
    // committed elsewhere.
    list.last();
    EXPECT_EQ(list.recordCount(), 1) << "an open list keeps its rows";
    list.close();
    list.open();
    // After reopening, the read-committed list has 2 rows. The default snapshot, reopened inside
    // its still-running transaction, stays at 1.
    list.fetchAll();
    EXPECT_EQ(list.recordCount(), 2);
    snapshot.close();
    snapshot.open();
    snapshot.fetchAll();
    EXPECT_EQ(snapshot.recordCount(), 1);
}

TEST_F(TransactionTest, IdleWriteTransactionIsRolledBackByTheTimeout) {
    TFIBTransaction transaction(&database);
    // Idle timeout in milliseconds, read back unchanged.
    transaction.setTimeout(50);
    EXPECT_EQ(transaction.timeout(), 50);
    QSignalSpy timedOut(&transaction, &TFIBTransaction::timedOut);
    transaction.start();
    insert(transaction, 1);
    TFIBQuery query(&database, &transaction);
    query.setSql({"SELECT ID FROM ZAPIS"});
    query.execute();
    QElapsedTimer clock;
    clock.start();

    // Waits up to 2000 ms for the signal, which leaves slow machines plenty of margin over the 50
    // ms timeout.
    ASSERT_TRUE(timedOut.wait(2000));
    // One tick marks it idle, the next ends it.
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_EQ(timedOut.count(), 1);
    EXPECT_FALSE(transaction.isActive());
    EXPECT_FALSE(query.isOpen());
    // The timeout rolls back: the inserted row is gone and the open query was closed.
    EXPECT_EQ(committedRows(), 0);

    // The timer goes on and leaves an ended transaction alone.
    QTest::qWait(150);
    EXPECT_EQ(timedOut.count(), 1);
}

TEST_F(TransactionTest, TransactionInUseOutlivesManyIntervals) {
    TFIBTransaction transaction(&database);
    transaction.setTimeout(50);
    QSignalSpy timedOut(&transaction, &TFIBTransaction::timedOut);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({"SELECT COUNT(*) FROM ZAPIS"});
    // A tick is handled only between two uses, and the timer fires at most once
    // each time events are handled: however slow the machine, no tick finds the
    // transaction idle twice.
    QElapsedTimer clock;
    clock.start();
    // Runs the query and handles events in turn for 300 ms, about six intervals of 50 ms.
    while (clock.elapsed() < 300) {
        query.execute();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(transaction.isActive());
    EXPECT_EQ(timedOut.count(), 0);

    // A timeout of 0 turns the check off, so 200 ms idle keeps the transaction running.
    transaction.setTimeout(0);
    QTest::qWait(200);
    EXPECT_TRUE(transaction.isActive()) << "no timeout, no end";
}

// Derives from DatabaseTest rather than SharedDatabaseTest, because the test below cuts and
// force-closes its connection.
class LostConnection : public DatabaseTest {};

// A connection cut on the server side, as by a lost network: its transaction can
// no longer be ended there; forget() ends it for the program and closes its users.
TEST_F(LostConnection, ForgetEndsTheTransactionWithoutTheServer) {
    TFIBTransaction transaction(&database, kListParameters);
    transaction.start();
    TFIBDataSet list(&database, &transaction);
    list.setSelectSql({"SELECT RDB$FIELD_NAME FROM RDB$FIELDS"});
    list.open();
    ASSERT_FALSE(list.allFetched());
    TFIBQuery query(&database, &transaction);
    cutConnectionOf(query);
    // The cut shows on the next use of the connection as a DatabaseError.
    EXPECT_THROW(query.execute(), DatabaseError);

    WatchingUser watcher(transaction);
    QSignalSpy closed(&list, &TFIBDataSet::closed);
    // forget() does not reach the server: it only marks the transaction ended and closes the list
    // and the registered users.
    transaction.forget();
    EXPECT_FALSE(transaction.isActive());
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(watcher.events, (QStringList{"ending, active", "ended"}));

    // After the forced close the same objects can reconnect, start again and read a first chunk of
    // kChunkSize rows.
    EXPECT_NO_THROW(database.closeByForce());
    EXPECT_FALSE(database.isConnected());
    m_fresh.connect(database);
    transaction.start();
    list.open();
    EXPECT_EQ(list.recordCount(), TFIBDataSet::kChunkSize);
}

}  // namespace
