/*
 * Tests TFIBDatabase's connection life cycle against a running server: creating, attaching,
 * detaching, dropping and forced closing. It also tests how transactions, data sets and queries
 * made on a connection react when it closes or when objects are destroyed in either order. Tests
 * that need an existing database get it from FreshDatabase, either directly or through the
 * DatabaseTest fixture's database and m_fresh members. QSignalSpy on connectedChanged checks that
 * each real change of state is signalled once and that a call changing nothing signals nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "coretest.h"
#include "databaseerror.h"
#include "databaseusageerror.h"
#include "qtprinters.h"
#include "tfibdataset.h"

namespace {

// folder is made under a temporary root, and file is the database file name inside it.
struct LocationCase {
    const char* name;
    QString folder;
    QString file;
};

// Test names in ctest show the case's name, not the bytes of its value.
void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

class CreateDatabase : public ::testing::TestWithParam<LocationCase> {};

// The database window creates databases where the user points, and user folders
// have blanks and Polish letters in their names.
TEST_P(CreateDatabase, MakesADialectOneDatabaseWithoutCharacterSetAndAttachesIt) {
    // QTemporaryDir deletes the root and everything under it when it goes out of scope, so a
    // failed test leaves no database file behind.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(GetParam().folder));
    // For example, Blanks gives <root>/Moje dokumenty/baza firmy/dane firmy.fdb.
    const QString location = root.filePath(GetParam().folder + '/' + GetParam().file);
    {
        // The first object lives in its own block so that it is destroyed before the second object
        // attaches the same file.
        TFIBDatabase database;
        QSignalSpy connected(&database, &TFIBDatabase::connectedChanged);
        database.setLocation(location);
        // createDatabase gets its parameters in the quoted form, while the later attach uses the
        // name=value form.
        database.parameters() = {"user \"SYSDBA\"", "password \"masterkey\""};
        database.createDatabase();
        EXPECT_TRUE(database.isConnected());
        // createDatabase also attaches, so exactly one connectedChanged arrives, carrying true.
        ASSERT_EQ(connected.count(), 1);
        EXPECT_EQ(connected.at(0).at(0).toBool(), true);
        EXPECT_TRUE(QFile::exists(location));
        EXPECT_EQ(committedValue(database, "SELECT MON$SQL_DIALECT FROM MON$DATABASE").asInteger(),
                  1);
        // RDB$CHARACTER_SET_NAME is a CHAR column that the server pads with blanks, hence the trim
        // before comparing with NONE.
        EXPECT_EQ(committedValue(database, "SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")
                      .asString()
                      .trimmed(),
                  "NONE");
        // Detaching signals false, which makes two changes in all.
        database.setConnected(false);
        EXPECT_FALSE(database.isConnected());
        EXPECT_EQ(connected.count(), 2);
    }

    TFIBDatabase database;
    database.setLocation(location);
    database.parameters() = {"user_name=SYSDBA", "password=masterkey"};
    database.setConnected(true);
    EXPECT_TRUE(database.isConnected());
    // dropDatabase works on the attached connection, leaves it detached and removes the file.
    database.dropDatabase();
    EXPECT_FALSE(database.isConnected());
    EXPECT_FALSE(QFile::exists(location));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateDatabase,
    ::testing::Values(LocationCase{"Plain", "baza", "quilvane.fdb"},
                      LocationCase{"Blanks", "Moje dokumenty/baza firmy", "dane firmy.fdb"},
                      LocationCase{"PolishLetters", "Zażółć", "łódź.fdb"}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

// FreshDatabase has already created a file at this location, so createDatabase throws
// DatabaseError and the object stays detached.
TEST(CreateDatabaseFailure, ExistingFileIsNotOverwritten) {
    FreshDatabase fresh;
    TFIBDatabase database;
    database.setLocation(fresh.location());
    database.parameters() = {"user \"SYSDBA\"", "password \"x\""};
    EXPECT_THROW(database.createDatabase(), DatabaseError);
    EXPECT_FALSE(database.isConnected());
}

// The two failures differ in kind. A missing file is a server error: a DatabaseError whose text
// starts with the SQLCODE line (-902) and names the path. A parameter list the class rejects is a
// DatabaseUsageError.
TEST(Attach, FailureThrowsAndLeavesTheConnectionClosed) {
    QTemporaryDir folder;
    TFIBDatabase database;
    QSignalSpy connected(&database, &TFIBDatabase::connectedChanged);
    database.setLocation(folder.filePath("brak.fdb"));
    database.parameters() = FreshDatabase::connectionParameters();
    try {
        database.setConnected(true);
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().startsWith("SQLCODE: -902\n")) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(folder.filePath("brak.fdb")));
    }
    EXPECT_FALSE(database.isConnected());
    // A failed attach never changed the state, so no connectedChanged was sent.
    EXPECT_EQ(connected.count(), 0);

    FreshDatabase fresh;
    database.setLocation(fresh.location());
    database.parameters() = {"user_name=SYSDBA", "role=ADMIN"};
    EXPECT_THROW(database.setConnected(true), DatabaseUsageError);
    EXPECT_FALSE(database.isConnected());
}

class Connection : public DatabaseTest {};

// Detaching rolls back the active transaction and closes the data set open in it. A second detach
// on a closed connection is accepted without error.
TEST_F(Connection, DetachRollsBackAndClosesEverythingOnIt) {
    runCommitted(database, {"CREATE TABLE ZAPIS (ID INTEGER)"});
    TFIBTransaction write(&database);
    write.start();
    TFIBQuery insert(&database, &write);
    insert.setSql({"INSERT INTO ZAPIS VALUES (1)"});
    insert.execute();
    TFIBDataSet list(&database, &write);
    list.setSelectSql({"SELECT ID FROM ZAPIS"});
    list.open();

    database.setConnected(false);
    EXPECT_FALSE(write.isActive());
    EXPECT_FALSE(list.isOpen());
    database.setConnected(false);

    // The same objects work on the new connection; their statements are prepared anew.
    database.setConnected(true);
    // After reconnecting, the same transaction and data set objects start and open again. The
    // empty list proves the earlier insert was rolled back, not committed.
    write.start();
    list.open();
    EXPECT_TRUE(list.isEmpty()) << "the insert was rolled back";
}

// Used before every new connect: whatever is open on the connection ends, and
// nothing that fails on the way escapes.
TEST_F(Connection, CloseByForceEndsTransactionsAndClosesDataSets) {
    runCommitted(database, {"CREATE TABLE ZAPIS (ID INTEGER)"});
    // The list's transaction is read-only read-committed with wait, given as TPB item names.
    TFIBTransaction listTransaction(&database,
                                    {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"});
    TFIBTransaction write(&database);
    TFIBTransaction idle(&database);
    listTransaction.start();
    write.start();
    TFIBDataSet list(&database, &listTransaction);
    list.setSelectSql({"SELECT RDB$FIELD_NAME FROM RDB$FIELDS"});
    list.open();
    // The list has more rows than its first fetch took, so an open server cursor remains for
    // closeByForce to end.
    ASSERT_FALSE(list.allFetched());
    TFIBQuery insert(&database, &write);
    insert.setSql({"INSERT INTO ZAPIS VALUES (1)"});
    insert.execute();
    TFIBQuery select(&database, &write);
    select.setSql({"SELECT ID FROM ZAPIS"});
    // select now holds an open cursor of its own in the write transaction.
    select.execute();
    QSignalSpy connected(&database, &TFIBDatabase::connectedChanged);
    QSignalSpy listClosed(&list, &TFIBDataSet::closed);

    // All three transactions end, including the idle one that never started. Both cursors close,
    // the list sends closed once, and connectedChanged sends false once. A second call changes
    // nothing and sends nothing.
    EXPECT_NO_THROW(database.closeByForce());
    EXPECT_FALSE(database.isConnected());
    EXPECT_FALSE(listTransaction.isActive());
    EXPECT_FALSE(write.isActive());
    EXPECT_FALSE(idle.isActive());
    EXPECT_FALSE(list.isOpen());
    EXPECT_FALSE(select.isOpen());
    EXPECT_EQ(listClosed.count(), 1);
    ASSERT_EQ(connected.count(), 1);
    EXPECT_EQ(connected.at(0).at(0).toBool(), false);
    EXPECT_NO_THROW(database.closeByForce()) << "twice";
    EXPECT_EQ(connected.count(), 1);

    // Reconnecting through m_fresh and counting zero rows proves the forced close rolled back the
    // insert.
    m_fresh.connect(database);
    EXPECT_EQ(committedValue(database, "SELECT COUNT(*) FROM ZAPIS").asInteger(), 0);
}

// Destroying the connection first ends its transaction, closes the list and clears
// list.database(). Destroying the transaction then clears both statements' transaction pointers.
// Using either statement afterwards throws DatabaseUsageError.
TEST_F(Connection, DataSetsAndStatementsOutliveTheirConnectionObject) {
    auto connection = std::make_unique<TFIBDatabase>();
    m_fresh.connect(*connection);
    auto transaction = std::make_unique<TFIBTransaction>(connection.get());
    transaction->start();
    TFIBDataSet list(connection.get(), transaction.get());
    list.setSelectSql({"SELECT RDB$RELATION_NAME FROM RDB$RELATIONS"});
    list.open();
    TFIBQuery query(connection.get(), transaction.get());
    query.setSql({"SELECT 1 FROM RDB$DATABASE"});
    query.execute();

    // The data module's objects go in the order they were made: the connection first.
    connection.reset();
    EXPECT_FALSE(transaction->isActive());
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.database(), nullptr);
    transaction.reset();
    EXPECT_EQ(list.transaction(), nullptr);
    EXPECT_EQ(query.transaction(), nullptr);
    EXPECT_THROW(list.open(), DatabaseUsageError);
    EXPECT_THROW(query.execute(), DatabaseUsageError);
}

// A list on one connection and a list on another, on the same database: detaching the
// first releases only its own statement, and the second one reads on.
TEST_F(Connection, DetachingReleasesOnlyTheStatementsOfThatConnection) {
    // Both connections attach the same fresh database through m_fresh.
    TFIBDatabase other;
    m_fresh.connect(other);
    TFIBTransaction mine(&database);
    TFIBTransaction theirs(&other);
    TFIBDataSet myList(&database, &mine);
    TFIBDataSet theirList(&other, &theirs);
    // Each list opens with rows still unfetched, so each holds a live cursor on its own
    // connection.
    for (TFIBDataSet* list : {&myList, &theirList}) {
        list->transaction()->start();
        list->setSelectSql({"SELECT RDB$FIELD_NAME FROM RDB$FIELDS"});
        list->open();
        ASSERT_FALSE(list->allFetched());
    }

    database.setConnected(false);
    EXPECT_FALSE(myList.isOpen());
    EXPECT_FALSE(myList.isPrepared());
    EXPECT_TRUE(theirList.isOpen());
    EXPECT_TRUE(theirList.isPrepared());
    // Fetching more rows after the first connection detached shows the second list's cursor is
    // still live.
    const int fetched = theirList.recordCount();
    theirList.fetchAll();
    EXPECT_GT(theirList.recordCount(), fetched);
}

// The connection releases what is in its registry; a statement on one connection in a
// transaction of another would be released by neither.
TEST_F(Connection, AStatementRunsOnlyInATransactionOfItsOwnConnection) {
    // The constructor and setTransaction both refuse a transaction of another connection, and the
    // failed setTransaction leaves the query with no transaction.
    TFIBDatabase other;
    m_fresh.connect(other);
    TFIBTransaction foreign(&other);
    EXPECT_THROW(TFIBQuery(&database, &foreign), DatabaseUsageError);
    TFIBQuery query(&database);
    EXPECT_THROW(query.setTransaction(&foreign), DatabaseUsageError);
    EXPECT_EQ(query.transaction(), nullptr);
}

// A query made without a transaction takes the connection's default. Destroying that transaction
// closes the query and clears both the query's pointer and the connection's default. A later
// setTransaction makes the query usable again.
TEST_F(Connection, StatementsAndTheConnectionOutliveATransactionObject) {
    auto transaction = std::make_unique<TFIBTransaction>(&database);
    database.setDefaultTransaction(transaction.get());
    TFIBQuery query(&database);
    ASSERT_EQ(query.transaction(), transaction.get()) << "the connection's default";
    transaction->start();
    query.setSql({"SELECT 1 FROM RDB$DATABASE"});
    query.execute();

    transaction.reset();
    EXPECT_FALSE(query.isOpen());
    EXPECT_EQ(query.transaction(), nullptr);
    EXPECT_EQ(database.defaultTransaction(), nullptr);
    EXPECT_THROW(query.execute(), DatabaseUsageError);

    TFIBTransaction next(&database);
    next.start();
    query.setTransaction(&next);
    query.execute();
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

}  // namespace
