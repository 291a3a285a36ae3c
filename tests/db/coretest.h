#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "fieldvalue.h"
#include "freshdatabase.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

// Each statement in one transaction of its own, committed.
inline void runCommitted(TFIBDatabase& database, const QStringList& statements) {
    for (const QString& statement : statements) {
        TFIBTransaction transaction(&database);
        transaction.start();
        TFIBQuery query(&database, &transaction);
        query.setSql({statement});
        query.execute();
        transaction.commit();
    }
}

// The first value of the first row, read in a transaction of its own: what
// another workstation would see.
inline FieldValue committedValue(TFIBDatabase& database, const QString& select) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({select});
    query.execute();
    const FieldValue value = query.field(0);
    transaction.commit();
    return value;
}

// A test with an empty dialect-1 database of its own, attached by the embedded engine.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { m_fresh.connect(database); }
    void run(const QStringList& statements) { runCommitted(database, statements); }
    FieldValue valueOf(const QString& select) { return committedValue(database, select); }

    // Cuts the attachment that query runs on from the server side, as a lost network
    // does; query must be able to run in its transaction.
    void cutConnectionOf(TFIBQuery& query) {
        query.setSql({"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"});
        query.execute();
        const qint64 attachment = query.field(0).asInteger();
        TFIBDatabase administrator;
        m_fresh.connect(administrator);
        runCommitted(administrator,
                     {QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1")
                          .arg(attachment)});
    }

    FreshDatabase m_fresh;
    TFIBDatabase database;
};

// The tests of a fixture share one database: committing new tables costs the
// embedded engine a good tenth of a second, rows cost next to nothing. The
// fixture creates its tables in SetUpTestSuite and empties them in SetUp.
class SharedDatabaseTest : public ::testing::Test {
protected:
    // All definitions in one transaction, then the rows every test starts from. Tests
    // whose tables bear the names of the program's own start from an empty database.
    static void createDatabase(const QStringList& definitions, const QStringList& rows = {},
                               FreshDatabase::Content content = FreshDatabase::Content::Program) {
        s_fresh = std::make_unique<FreshDatabase>(content);
        s_database = std::make_unique<TFIBDatabase>();
        s_fresh->connect(*s_database);
        TFIBTransaction transaction(s_database.get());
        transaction.start();
        TFIBQuery query(s_database.get(), &transaction);
        for (const QString& definition : definitions) {
            query.setSql({definition});
            query.execute();
        }
        transaction.commit();
        runCommitted(*s_database, rows);
    }
    static void TearDownTestSuite() {
        s_database.reset();
        s_fresh.reset();
    }

    void emptyTables(const QStringList& tables) {
        QStringList statements;
        for (const QString& table : tables) statements.append("DELETE FROM " + table);
        run(statements);
    }
    void run(const QStringList& statements) { runCommitted(database, statements); }
    FieldValue valueOf(const QString& select) { return committedValue(database, select); }

    inline static std::unique_ptr<FreshDatabase> s_fresh;
    inline static std::unique_ptr<TFIBDatabase> s_database;
    TFIBDatabase& database = *s_database;
};
