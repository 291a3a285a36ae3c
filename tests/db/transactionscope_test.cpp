/*
 * Checks that a TransactionScope starts the transaction it is given, keeps the work only when
 * commit is called, and rolls it back however else the scope is left. Every ScopeTest shares one
 * database whose table is created once per suite and emptied before each test. Its insert helper
 * writes through the fixture's own transaction, so what a scope does to that transaction shows in
 * committedRows. The lost-connection case runs on a plain DatabaseTest rather than the shared
 * database.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "coretest.h"
#include "databaseerror.h"
#include "databaseusageerror.h"
#include "qtprinters.h"
#include "transactionscope.h"

namespace {

class ScopeTest : public SharedDatabaseTest {
protected:
    static void SetUpTestSuite() {
        createDatabase({"CREATE TABLE ZAPIS (ID INTEGER NOT NULL PRIMARY KEY)"});
    }
    // Rows left by an earlier test would upset the counts and make a second insert of ID 1 clash
    // with the primary key, so the table starts empty each time.
    void SetUp() override { emptyTables({"ZAPIS"}); }

    void insert(int id) {
        query.setSql({"INSERT INTO ZAPIS (ID) VALUES (:ID)"});
        query.setParamInteger("ID", id);
        query.execute();
    }
    qint64 committedRows() { return valueOf("SELECT COUNT(*) FROM ZAPIS").asInteger(); }

    TFIBTransaction transaction{&database};
    TFIBQuery query{&database, &transaction};
};

TEST_F(ScopeTest, CommitKeepsTheWork) {
    {
        TransactionScope scope(transaction);
        EXPECT_TRUE(transaction.isActive());
        insert(1);
        scope.commit();
        EXPECT_FALSE(transaction.isActive());
    }
    EXPECT_EQ(committedRows(), 1);
}

// However the work leaves its scope before the commit, nothing of it stays.
TEST_F(ScopeTest, LeavingWithoutACommitUndoesTheWork) {
    struct Case {
        const char* way;
        std::function<void()> leave;
    };
    const QList<Case> cases = {
        {"early return", [] {}},
        {"database error", [] { throw DatabaseError(QStringLiteral("SQLCODE: -803"), -803, 1); }},
        {"fault of the program", [] { throw DatabaseUsageError(QStringLiteral("Nieznane pole")); }},
        {"any other error", [] { throw std::runtime_error("brak pamięci"); }},
    };
    // Every case reuses the one fixture transaction and inserts ID 1 again, which only works
    // because the previous case left the transaction inactive and nothing committed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        try {
            TransactionScope scope(transaction);
            insert(1);
            // The empty lambda lets the scope end normally, as an early return would; the others
            // leave by an exception, which the catch swallows so the checks still run.
            c.leave();
        } catch (const std::exception&) {
        }
        EXPECT_FALSE(transaction.isActive());
        EXPECT_EQ(committedRows(), 0);
    }
}

TEST_F(ScopeTest, AnEarlyRollbackEndsTheWorkBeforeTheScope) {
    TransactionScope scope(transaction);
    insert(1);
    scope.rollback();
    EXPECT_FALSE(transaction.isActive());
    EXPECT_EQ(committedRows(), 0);
    // The same transaction serves the next piece of work while this scope is still open.
    transaction.start();
    insert(2);
    transaction.commit();
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(ScopeTest, AWriteMeetingAnActiveTransactionIsRefusedAndLeavesItAlone) {
    transaction.start();
    insert(1);
    // With the default leftover mode, an active transaction makes the constructor throw rather
    // than take the transaction over.
    EXPECT_THROW(TransactionScope{transaction}, DatabaseUsageError);
    EXPECT_TRUE(transaction.isActive()) << "another piece of work still owns it";
    transaction.commit();
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(ScopeTest, TheAuxiliaryTransactionLeftActiveIsRolledBackFirst) {
    transaction.start();
    insert(1);
    {
        // RolledBack makes the scope first roll back the transaction it finds active, so ID 1 is
        // discarded: the table ends with ID 2 alone, which MAX and COUNT both confirm.
        TransactionScope scope(transaction, TransactionScope::Leftover::RolledBack);
        insert(2);
        scope.commit();
    }
    EXPECT_EQ(valueOf("SELECT MAX(ID) FROM ZAPIS").asInteger(), 2);
    EXPECT_EQ(committedRows(), 1);
}

class ScopeOnALostConnection : public DatabaseTest {};

// The server has cut the connection under the work: leaving the scope cannot roll back
// on the server, and must neither throw nor leave the transaction active.
TEST_F(ScopeOnALostConnection, LeavingForgetsTheTransactionWithoutAnError) {
    TFIBTransaction transaction(&database);
    TFIBQuery query(&database, &transaction);
    try {
        TransactionScope scope(transaction);
        cutConnectionOf(query);
        // The scope's destructor runs while this DatabaseError unwinds the stack, and an exception
        // escaping it then would call std::terminate, so the failed server rollback must be
        // absorbed there.
        query.execute();
        FAIL() << "the connection answered after it was cut";
    } catch (const DatabaseError&) {
    }
    EXPECT_FALSE(transaction.isActive());
}

}  // namespace
