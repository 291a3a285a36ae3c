#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "databaseerror.h"
#include "servertest.h"
#include "tfibdatabase.h"
#include "tfibdataset.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

using Clock = std::chrono::steady_clock;

// The parameters of the transaction the program's lists stay open in.
const QStringList kListTransaction = {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"};

// Runs statements in a transaction of their own and commits them.
void runCommitted(TFIBDatabase& database, const QStringList& statements) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    for (const QString& statement : statements) {
        query.setSql({statement});
        query.execute();
    }
    transaction.commit();
}

void createTable(TFIBDatabase& database) {
    runCommitted(database, {"CREATE TABLE PROBA (ID INTEGER NOT NULL PRIMARY KEY, "
                            "NAZWA VARCHAR(40), WARTOSC INTEGER)"});
    runCommitted(database, {"INSERT INTO PROBA VALUES (1, 'Alfa', 0)",
                            "INSERT INTO PROBA VALUES (2, 'Beta', 0)"});
}

QStringList listRows(TFIBDataSet& list) {
    QStringList rows;
    list.fetchAll();
    for (int row = 0; row < list.recordCount(); ++row)
        rows << list.value(row, 0).asString() + ' ' + list.value(row, 1).asString();
    return rows;
}

qint64 committedValue(TFIBDatabase& database) {
    TFIBTransaction transaction(&database, kListTransaction);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({"SELECT WARTOSC FROM PROBA WHERE ID = 1"});
    query.execute();
    const qint64 value = query.field(0).asInteger();
    transaction.commit();
    return value;
}

struct CommittedChange {
    const char* name;
    const char* statement;
    QStringList rowsAfterReopen;
};

void PrintTo(const CommittedChange& c, std::ostream* os) {
    *os << c.name;
}

class OtherWorkstationsChange : public ServerTest,
                                public ::testing::WithParamInterface<CommittedChange> {};

// Lists stay open in one read-committed transaction for the whole session; what another
// workstation commits shows when a list is reopened, not before, and without a new
// transaction.
TEST_P(OtherWorkstationsChange, ShowInAnOpenListOnlyAfterReopening) {
    const CommittedChange& c = GetParam();
    ServerDatabase fresh;
    TFIBDatabase writer, reader;
    fresh.connect(writer);
    fresh.connect(reader);
    createTable(writer);

    TFIBTransaction listTransaction(&reader, kListTransaction);
    listTransaction.start();
    TFIBDataSet list(&reader, &listTransaction);
    list.setSelectSql({"SELECT ID, NAZWA FROM PROBA", "ORDER BY ID"});
    list.open();
    const QStringList before = {"1 Alfa", "2 Beta"};
    ASSERT_EQ(listRows(list), before);

    runCommitted(writer, {c.statement});
    EXPECT_EQ(listRows(list), before);

    list.close();
    list.open();
    EXPECT_EQ(listRows(list), c.rowsAfterReopen);
    EXPECT_TRUE(listTransaction.isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherWorkstationsChange,
    ::testing::Values(CommittedChange{"Insert",
                                      "INSERT INTO PROBA VALUES (3, 'Gamma', 0)",
                                      {"1 Alfa", "2 Beta", "3 Gamma"}},
                      CommittedChange{"Update",
                                      "UPDATE PROBA SET NAZWA = 'Delta' WHERE ID = 2",
                                      {"1 Alfa", "2 Delta"}},
                      CommittedChange{"Delete", "DELETE FROM PROBA WHERE ID = 1", {"2 Beta"}}),
    [](const ::testing::TestParamInfo<CommittedChange>& info) { return info.param.name; });

struct LockConflict {
    const char* name;
    QStringList secondTransaction;  // parameters of the waiting writer's transaction
    bool firstCommits;              // else the first writer rolls back
    const char* secondError;        // nullptr when the second writer succeeds
    qint64 finalValue;
};

void PrintTo(const LockConflict& c, std::ostream* os) {
    *os << c.name;
}

class ConcurrentWriters : public ServerTest, public ::testing::WithParamInterface<LockConflict> {};

// Two workstations change one row. The second one's update must wait until the first
// ends its transaction instead of failing at once; what it then gets depends on its
// isolation: a snapshot (the server default of the program's writes) cannot overwrite
// a change committed since it began.
TEST_P(ConcurrentWriters, SecondWaitsUntilTheFirstEnds) {
    const LockConflict& c = GetParam();
    ServerDatabase fresh;
    TFIBDatabase first;
    fresh.connect(first);
    createTable(first);

    TFIBTransaction firstWrite(&first);
    firstWrite.start();
    TFIBQuery firstUpdate(&first, &firstWrite);
    firstUpdate.setSql({"UPDATE PROBA SET WARTOSC = 1 WHERE ID = 1"});
    firstUpdate.execute();

    // The second workstation blocks inside execute(), so it runs on a thread of its own
    // while this thread ends the first one's transaction from a timer.
    std::atomic<bool> executing = false;
    std::atomic<bool> done = false;
    QString secondError;
    Clock::time_point secondFinished;
    std::thread second([&] {
        try {
            TFIBDatabase database;
            fresh.connect(database);
            TFIBTransaction write(&database, c.secondTransaction);
            write.start();
            TFIBQuery update(&database, &write);
            update.setSql({"UPDATE PROBA SET WARTOSC = 2 WHERE ID = 1"});
            update.prepare();
            executing = true;
            update.execute();
            write.commit();
        } catch (const DatabaseError& e) {
            secondError = e.text();
        }
        secondFinished = Clock::now();
        done = true;
    });
    // Whatever fails below, the first transaction ends and so frees the second.
    struct Join {
        TFIBTransaction& firstWrite;
        std::thread& second;
        ~Join() {
            if (firstWrite.isActive()) firstWrite.rollback();
            if (second.joinable()) second.join();
        }
    } join{firstWrite, second};

    ASSERT_TRUE(QTest::qWaitFor([&] { return executing || done; }, 10000));
    ASSERT_FALSE(done) << secondError.toStdString();

    Clock::time_point firstEnded;
    QTimer endFirst;
    endFirst.setSingleShot(true);
    QObject::connect(&endFirst, &QTimer::timeout, [&] {
        firstEnded = Clock::now();
        if (c.firstCommits)
            firstWrite.commit();
        else
            firstWrite.rollback();
    });
    endFirst.start(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000))
        << "the second writer still waits after the first ended";
    second.join();
    ASSERT_NE(firstEnded, Clock::time_point()) << "the second writer did not wait";
    EXPECT_GT(secondFinished, firstEnded) << "the second writer did not wait";

    if (c.secondError)
        EXPECT_TRUE(secondError.contains(c.secondError)) << secondError.toStdString();
    else
        EXPECT_EQ(secondError, QString());
    EXPECT_EQ(committedValue(first), c.finalValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConcurrentWriters,
    ::testing::Values(
        LockConflict{"SnapshotAfterCommit", {}, true, "update conflicts with concurrent update", 1},
        LockConflict{"SnapshotAfterRollback", {}, false, nullptr, 2},
        LockConflict{"ReadCommittedAfterCommit",
                     {"isc_tpb_wait", "isc_tpb_read_committed"},
                     true,
                     nullptr,
                     2}),
    [](const ::testing::TestParamInfo<LockConflict>& info) { return info.param.name; });

}  // namespace
