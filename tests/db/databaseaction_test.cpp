/*
 * Tests runInTransaction and runDatabaseAction, which run a piece of database work, commit it or
 * roll it back, and report a failure. The fixture does the work on the data module's DBFWorkingSQL
 * and DBFTransaction, and reads FIRMY counts through a separate committed transaction to see what
 * really reached the database. Cleanup calls are recorded in events, so a test can tell whether
 * cleanup ran before or after the rollback and the report.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "databaseaction.h"
#include "databaseusageerror.h"
#include "datamoduletest.h"

namespace {

// The actions run on the data module's own write statement and transaction, as the
// operations' do; a table that does not exist makes the server fail them.
class DatabaseAction : public DataModuleTest {
protected:
    // Moves to the first row on execute so that field 0 holds the value of a COUNT query; the
    // query runs inside whatever transaction the action is in.
    FieldValue select(const QString& sql) {
        TFIBQuery& query = dataModule.DBFWorkingSQL;
        query.setGoToFirstRecordOnExecute(true);
        query.setSql({sql});
        query.execute();
        return query.field(0);
    }
    void execute(const QString& sql) {
        dataModule.DBFWorkingSQL.setSql({sql});
        dataModule.DBFWorkingSQL.execute();
    }
    // Counted in a transaction of its own, so only committed rows are seen; the tests expect one
    // firm before any insert.
    qint64 firms() { return valueOf("SELECT COUNT(*) FROM FIRMY").asInteger(); }

    TFIBTransaction& transaction = dataModule.DBFTransaction;
    // What happened, in order: the cleanup marks when it ran and what it saw.
    QStringList events;
    // Each call returns a fresh callback that records how many reports had been shown and whether
    // the transaction was still active. This is how the tests prove that cleanup comes after the
    // rollback and before the report.
    std::function<void()> cleanup() {
        return [this] {
            events << QStringLiteral("cleanup, %1 report(s) shown, transaction %2")
                          .arg(messages.shown().size())
                          .arg(transaction.isActive() ? "active" : "ended");
        };
    }
};

TEST_F(DatabaseAction, SuccessGivesTheActionsValueAndTellsNobody) {
    const std::optional<qint64> value =
        runInTransaction(transaction, {.code = 4711, .cleanup = cleanup()},
                         [&] { return select("SELECT COUNT(*) FROM FIRMY").asInteger(); });
    // The action's return value is passed through as the optional's value: one firm, since nothing
    // has been inserted yet.
    EXPECT_EQ(value, 1);
    // An action that returns nothing makes the call return a bool instead of an optional.
    const bool done = runInTransaction(transaction, {.code = 4711, .cleanup = cleanup()}, [&] {
        execute("INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (5, 'Nowa')");
    });
    EXPECT_TRUE(done);
    // Read in another transaction, so 2 proves the insert was committed rather than only visible
    // inside the action's transaction.
    EXPECT_EQ(firms(), 2) << "committed";
    EXPECT_FALSE(transaction.isActive());
    // Cleanup runs only on failure, so a success leaves events empty.
    EXPECT_TRUE(events.isEmpty());
    expectNoReport();
}

// Rolled back first, then cleaned up, then reported once with the operation's code.
TEST_F(DatabaseAction, AFailureIsUndoneReportedWithItsCodeAndGivesNothing) {
    const std::optional<qint64> value =
        runInTransaction(transaction, {.code = 4711, .cleanup = cleanup()}, [&] {
            execute("INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (5, 'Nowa')");
            return select("SELECT COUNT(*) FROM NIEMA").asInteger();
        });
    EXPECT_EQ(value, std::nullopt);
    expectOneReport(4711);
    EXPECT_EQ(events, QStringList{"cleanup, 0 report(s) shown, transaction ended"});
    // One firm again: the insert made before the failing select did not survive.
    EXPECT_EQ(firms(), 1) << "the insert went back";
}

TEST_F(DatabaseAction, AFailedActionWithoutAValueGivesFalse) {
    EXPECT_FALSE(runDatabaseAction({.code = 4711}, [&] {
        // runDatabaseAction takes no transaction, so the action opens its own TransactionScope;
        // the failure is still reported once with the given code.
        TransactionScope scope(transaction);
        execute("DELETE FROM NIEMA");
    }));
    expectOneReport(4711);
}

TEST_F(DatabaseAction, TheReportNamesTheObjectTheActionFailedOn) {
    EXPECT_FALSE(runInTransaction(transaction, {.code = 4711, .subject = "DBFNiema"},
                                  [&] { execute("DELETE FROM NIEMA"); }));
    expectOneReport(4711);
    // The log entry ends with a period and the subject, and the message shown ends with a space
    // and the subject.
    EXPECT_TRUE(logged().value(0).endsWith(". DBFNiema")) << logged().value(0).toStdString();
    EXPECT_TRUE(messages.shown().value(0).text.endsWith(" DBFNiema"));
}

TEST_F(DatabaseAction, AQuietFailureIsCleanedUpAndToldToNobody) {
    // quiet suppresses both the log entry and the message shown, but not the rollback or the
    // cleanup.
    EXPECT_FALSE(runInTransaction(transaction, {.code = 4711, .cleanup = cleanup(), .quiet = true},
                                  [&] { execute("DELETE FROM NIEMA"); }));
    EXPECT_EQ(events, QStringList{"cleanup, 0 report(s) shown, transaction ended"});
    expectNoReport();
}

// A fault of the program must reach the program's handler as what it is, not the user as
// a failure of the database; the work still goes back with its transaction.
TEST_F(DatabaseAction, AFaultOfTheProgramIsNotReportedButPassesOn) {
    // Three misuses that must throw DatabaseUsageError: reading a field the result lacks, setting
    // a parameter the statement lacks, and starting a transaction that is already active.
    const QList<std::pair<const char*, std::function<void()>>> faults = {
        {"unknown field",
         [&] {
             select("SELECT COUNT(*) FROM FIRMY");
             dataModule.DBFWorkingSQL.field("NIEMA");
         }},
        {"unknown parameter", [&] { dataModule.DBFWorkingSQL.setParamInteger("NIEMA", 1); }},
        {"transaction started twice", [&] { transaction.start(); }},
    };
    for (const auto& [fault, action] : faults) {
        SCOPED_TRACE(fault);
        EXPECT_THROW(runInTransaction(transaction, {.code = 4711, .cleanup = cleanup()},
                                      [&] {
                                          execute(
                                              "INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES "
                                              "(5, 'Nowa')");
                                          // Each fault comes after an insert, so a count of 1
                                          // below proves the rollback happened even though the
                                          // exception passed through.
                                          action();
                                      }),
                     DatabaseUsageError);
        EXPECT_FALSE(transaction.isActive());
        EXPECT_EQ(firms(), 1);
    }
    EXPECT_TRUE(events.isEmpty()) << "no cleanup of a failure that was not one";
    expectNoReport();
}

}  // namespace
