/*
 * Tests TFIBDataSet, the buffered list whose rows arrive from the server in chunks of 32 as
 * navigation needs them. The current row moves with next, prior, first, last, setRecNo and moveBy.
 * Signals announce opening, closing, fetched rows and row changes unless controls are disabled.
 * The suite builds one database for all its tests, and each test starts the fixture's read-only
 * transaction and sets a four-line select. Further tests cover field lookup, display hooks,
 * replacing select lines by number, refused use and the memory that fetched rows take.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "coretest.h"
#include "databaseerror.h"
#include "databaseusageerror.h"
#include "qtprinters.h"
#include "tfibdataset.h"

namespace {

// kRows matches the WHILE (I <= 100) loop that fills POZYCJE.
constexpr int kRows = 100;

// Row i of POZYCJE has ID i, NAZWA 'Pozycja i', PNETTO i * 1.5 and DATAOD 20100300 + i, except
// that row 2 is renamed Łódź. For example, ID 10 gives 'Pozycja 10', 15.0 and 20100310.
class DataSetTest : public SharedDatabaseTest {
protected:
    // SetUpTestSuite runs once for the whole suite, so tests that add rows delete them again.
    static void SetUpTestSuite() {
        createDatabase(
            {"CREATE TABLE POZYCJE (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(40), "
             "PNETTO FLOAT, DATAOD INTEGER)",
             "CREATE TABLE NOTATKI (A VARCHAR(2000), B VARCHAR(2000), C VARCHAR(2000))"},
            {"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
             "  WHILE (I <= 100) DO BEGIN\n"
             "    INSERT INTO POZYCJE VALUES (:I, 'Pozycja ' || :I, :I * 1.5, 20100300 + :I);\n"
             "    I = I + 1;\n"
             "  END\n"
             "END",
             "UPDATE POZYCJE SET NAZWA = 'Łódź' WHERE ID = 2"},
            FreshDatabase::Content::Empty);
    }

    void SetUp() override {
        transaction.start();
        list.setSelectSql({"SELECT ID, NAZWA, PNETTO, DATAOD", "FROM POZYCJE", "", "ORDER BY ID"});
    }

    // Where the current row is, as the navigation left it.
    void expectAt(int row, bool bof, bool eof) {
        // recNo counts from zero, so row 31 must show ID 32.
        EXPECT_EQ(list.recNo(), row);
        EXPECT_EQ(list.field("ID").asInteger(), row + 1);
        EXPECT_EQ(list.bof(), bof);
        EXPECT_EQ(list.eof(), eof);
    }

    // Members are built in declaration order, so the transaction exists before the list that takes
    // it and is destroyed after it.
    TFIBTransaction transaction{&database,
                                {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"}};
    TFIBDataSet list{&database, &transaction};
};

// Opening fetches rows 0–31 and sends opened but no rowsFetched. Each later chunk sends its first
// and last index: 32–63, then 64–95, then 96–99 for the last 4 rows. Fetching never moves the
// current row.
TEST_F(DataSetTest, RowsComeInChunksOf32AsTheyAreNeeded) {
    QSignalSpy opened(&list, &TFIBDataSet::opened);
    QSignalSpy fetched(&list, &TFIBDataSet::rowsFetched);
    list.open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(list.recordCount(), 32);
    EXPECT_FALSE(list.allFetched());
    expectAt(0, true, false);

    EXPECT_TRUE(list.fetchNextChunk());
    EXPECT_EQ(list.recordCount(), 64);
    list.fetchAll();
    EXPECT_EQ(list.recordCount(), kRows);
    EXPECT_TRUE(list.allFetched());
    EXPECT_FALSE(list.fetchNextChunk());
    ASSERT_EQ(fetched.count(), 3);
    EXPECT_EQ(fetched.at(0), (QVariantList{32, 63}));
    EXPECT_EQ(fetched.at(1), (QVariantList{64, 95}));
    EXPECT_EQ(fetched.at(2), (QVariantList{96, 99}));
    expectAt(0, true, false);
}

TEST_F(DataSetTest, NavigationFetchesAsFarAsItGoes) {
    list.open();
    // Thirty-one next calls reach index 31, the last row fetched. One more needs row 32 and brings
    // in the second chunk, giving 64 rows.
    for (int i = 0; i < 31; ++i) list.next();
    expectAt(31, false, false);
    EXPECT_EQ(list.recordCount(), 32);
    list.next();
    expectAt(32, false, false);
    EXPECT_EQ(list.recordCount(), 64);

    // Index 70 lies in the chunk 64–95, so 96 rows are fetched. Indexes 100 and -1 are out of
    // range, return false and leave row 70 current.
    EXPECT_TRUE(list.setRecNo(70));
    expectAt(70, false, false);
    EXPECT_EQ(list.recordCount(), 96);
    EXPECT_FALSE(list.setRecNo(kRows));
    EXPECT_FALSE(list.setRecNo(-1));
    expectAt(70, false, false);

    // moveBy returns the distance actually moved, clipped at the ends. From 60, moving -100 stops
    // at 0 and returns -60. From 0, moving 1000 fetches all rows and stops at 99, returning 99.
    EXPECT_EQ(list.moveBy(-10), -10);
    expectAt(60, false, false);
    EXPECT_EQ(list.moveBy(0), 0);
    EXPECT_EQ(list.moveBy(-100), -60);
    expectAt(0, true, false);
    list.prior();
    expectAt(0, true, false);
    EXPECT_EQ(list.moveBy(1000), 99);
    expectAt(99, false, true);

    // Past the last row the last row stays current.
    list.next();
    expectAt(99, false, true);
    list.prior();
    expectAt(98, false, false);
    list.last();
    expectAt(99, false, true);
    list.first();
    expectAt(0, true, false);
}

// The program's scan (locate, sums): first, then next until eof, visits every row once.
TEST_F(DataSetTest, ScanFromFirstToEofVisitsEveryRowOnce) {
    // Disabling controls keeps the scan's moves from sending signals. Rows 1 to 100 sum to 100 *
    // 101 / 2 = 5050. The final next sets eof while row 99 stays current.
    list.open();
    list.disableControls();
    qint64 sum = 0;
    int rows = 0;
    for (list.first(); !list.eof(); list.next()) {
        sum += list.field("ID").asInteger();
        ++rows;
    }
    list.enableControls();
    EXPECT_EQ(rows, kRows);
    EXPECT_EQ(sum, kRows * (kRows + 1) / 2);
    EXPECT_EQ(list.recNo(), 99);
}

TEST_F(DataSetTest, EmptyAndClosedDataSetsHaveNoCurrentRow) {
    // WHERE ID > 1000 matches nothing. The loop runs the same checks on the empty open list and
    // then on the closed one. Both have recNo -1 and both bof and eof true, every move does
    // nothing, and moveBy returns 0.
    list.setSelectLine(2, "WHERE ID > 1000");
    list.open();
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "empty" : "closed");
        EXPECT_TRUE(list.isEmpty());
        EXPECT_EQ(list.recordCount(), 0);
        EXPECT_EQ(list.recNo(), -1);
        EXPECT_TRUE(list.eof());
        EXPECT_TRUE(list.bof());
        list.next();
        list.last();
        list.first();
        list.prior();
        EXPECT_EQ(list.moveBy(5), 0);
        EXPECT_FALSE(list.setRecNo(0));
        EXPECT_EQ(list.recNo(), -1);
        EXPECT_TRUE(list.eof());
        list.close();
    }
    list.setSelectLine(2, "");
    list.open();
    EXPECT_FALSE(list.isEmpty());
}

TEST_F(DataSetTest, FieldsOfTheCurrentRowAndValuesOfAnyFetchedRow) {
    // fieldCount is 0 until the statement is prepared. fieldIndex ignores case and returns -1 for
    // an unknown name.
    EXPECT_EQ(list.fieldCount(), 0) << "not prepared yet";
    list.open();
    ASSERT_EQ(list.fieldCount(), 4);
    EXPECT_EQ(list.fieldName(3), "DATAOD");
    EXPECT_EQ(list.fieldIndex("pnetto"), 2);
    EXPECT_EQ(list.fieldIndex("BRAK"), -1);
    list.next();
    EXPECT_EQ(list.field("nazwa").asString(), "Łódź");
    EXPECT_EQ(list.field(2).asFloat(), 3.0);
    // value(row, column) reads any fetched row without moving. Row 9 is ID 10, and row 31 is ID 32
    // with DATAOD 20100332.
    EXPECT_EQ(list.value(9, 1).asString(), "Pozycja 10");
    EXPECT_EQ(list.value(9, 2).asFloat(), 15.0);
    EXPECT_EQ(list.value(31, 3).asInteger(), 20100332);
    EXPECT_THROW(list.field("BRAK"), DatabaseUsageError);
    EXPECT_THROW(list.field(4), DatabaseUsageError);
    // After open only rows 0–31 are fetched, so row 32 throws instead of being fetched.
    EXPECT_THROW(list.value(32, 0), DatabaseUsageError) << "not fetched yet";
    EXPECT_THROW(list.value(0, -1), DatabaseUsageError);
}

// Hooks are found by column name in any case. At row 2 (ID 3), PNETTO 4.5 becomes "4,50", and
// DATAOD 20100303 is split by mid(6,2), mid(4,2) and left(4) into "03-03-2010". The DATAOD hook
// returns empty text for anything not 8 characters long.
TEST_F(DataSetTest, DisplayTextUsesTheColumnsHookElseTheText) {
    list.open();
    list.setDisplayHook("pnetto", [](const FieldValue& v) {
        return QString::number(v.asFloat(), 'f', 2).replace('.', ',');
    });
    list.setDisplayHook("DATAOD", [](const FieldValue& v) {
        const QString s = v.asString();
        return s.size() == 8 ? s.mid(6, 2) + '-' + s.mid(4, 2) + '-' + s.left(4) : QString();
    });
    EXPECT_EQ(list.displayText(2, 0), "3");
    EXPECT_EQ(list.displayText(2, 1), "Pozycja 3");
    EXPECT_EQ(list.displayText(2, 2), "4,50");
    EXPECT_EQ(list.displayText(2, 3), "03-03-2010");

    // Hooks belong to the columns, not to one opening of the list.
    list.close();
    list.open();
    EXPECT_EQ(list.displayText(0, 2), "1,50");
    list.clearDisplayHooks();
    // Without hooks the display text is the plain text form: 1.5 and 20100301.
    EXPECT_EQ(list.displayText(0, 2), "1.5");
    EXPECT_EQ(list.displayText(0, 3), "20100301");
}

// aboutToClose comes while the list is still open and closed comes after it has closed.
TEST_F(DataSetTest, OpenAndCloseAreAnnounced) {
    QSignalSpy opened(&list, &TFIBDataSet::opened);
    QSignalSpy aboutToClose(&list, &TFIBDataSet::aboutToClose);
    QSignalSpy closed(&list, &TFIBDataSet::closed);
    QStringList order;
    QObject::connect(&list, &TFIBDataSet::aboutToClose,
                     [&] { order << (list.isOpen() ? "about, open" : "about, closed"); });
    QObject::connect(&list, &TFIBDataSet::closed,
                     [&] { order << (list.isOpen() ? "closed, open" : "closed"); });

    list.close();
    EXPECT_EQ(closed.count(), 0) << "closing a closed data set says nothing";
    list.open();
    // Opening an open list closes it first, so this second open sends closed once and opened a
    // second time.
    list.open();
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(closed.count(), 1) << "opening an open data set reopens it";
    list.close();
    EXPECT_EQ(aboutToClose.count(), 2);
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(order, (QStringList{"about, open", "closed", "about, open", "closed"}));
}

// disableControls nests. Two disables need two enables, controlsEnabled fires only when the count
// returns to zero, and a surplus enable sends nothing. While disabled, last() fetches every row
// and the moves end at row 50, yet no rowsFetched or currentRowChanged is sent.
TEST_F(DataSetTest, DisabledControlsHearNothingUntilEnabledAgain) {
    list.open();
    QSignalSpy fetched(&list, &TFIBDataSet::rowsFetched);
    QSignalSpy moved(&list, &TFIBDataSet::currentRowChanged);
    QSignalSpy enabled(&list, &TFIBDataSet::controlsEnabled);

    list.next();
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);

    list.disableControls();
    list.disableControls();
    EXPECT_TRUE(list.controlsDisabled());
    list.last();
    list.first();
    list.setRecNo(50);
    list.enableControls();
    EXPECT_TRUE(list.controlsDisabled()) << "calls nest";
    EXPECT_EQ(fetched.count(), 0);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(enabled.count(), 0);
    list.enableControls();
    EXPECT_FALSE(list.controlsDisabled());
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(list.recordCount(), kRows) << "the rows are there for the list to take";
    list.enableControls();
    EXPECT_EQ(enabled.count(), 1);

    list.next();
    EXPECT_EQ(moved.count(), 2);
    // The next move after enabling signals again, from row 50 to 51.
    EXPECT_EQ(moved.at(1).at(0).toInt(), 51);
}

// The data module writes filters and the sort order into fixed lines and reopens.
TEST_F(DataSetTest, SelectLinesAreReplacedByNumber) {
    list.open();
    list.setSelectLine(2, "WHERE ID <= :DO");
    EXPECT_FALSE(list.isOpen()) << "a new text closes the data set";
    EXPECT_EQ(list.paramNames(), QStringList{"DO"});
    list.setParamInteger("DO", 5);
    list.setSelectLine(5, "DESC");
    EXPECT_EQ(list.selectSql(), (QStringList{"SELECT ID, NAZWA, PNETTO, DATAOD", "FROM POZYCJE",
                                             "WHERE ID <= :DO", "ORDER BY ID", "", "DESC"}));
    list.open();
    // DO = 5 gives 5 rows, all in the first chunk. DESC puts ID 5 first, and its parameter value
    // survived the later line change.
    EXPECT_EQ(list.recordCount(), 5);
    EXPECT_TRUE(list.allFetched());
    EXPECT_EQ(list.field("ID").asInteger(), 5) << "the value set before the last change stays";
    EXPECT_THROW(list.setSelectLine(-1, ""), DatabaseUsageError);
}

// open needs an active transaction. With a transaction started, it still refuses a statement that
// is not a select.
TEST_F(DataSetTest, OpeningOutsideAnActiveTransactionThrows) {
    transaction.commit();
    EXPECT_THROW(list.open(), DatabaseUsageError);
    EXPECT_FALSE(list.isOpen());
    list.setSelectSql({"DELETE FROM POZYCJE"});
    transaction.start();
    EXPECT_THROW(list.open(), DatabaseUsageError) << "a data set only selects";
}

// A TFIBDataSet made without a connection only holds insertSql, updateSql and deleteSql; opening
// it throws. A TFIBQuery runs the texts instead, with first-row reading off because they are not
// selects. Deleting one row proves the insert went in within the same transaction.
TEST_F(DataSetTest, UpdateHolderOnlyCarriesTexts) {
    TFIBDataSet holder;
    holder.insertSql = {"INSERT INTO POZYCJE (ID, NAZWA)", "VALUES (:ID, :NAZWA)"};
    holder.updateSql = {"UPDATE POZYCJE SET NAZWA = :NAZWA", "WHERE ID = :KEYID"};
    holder.deleteSql = {"DELETE FROM POZYCJE WHERE ID = :KEYID"};
    EXPECT_THROW(holder.open(), DatabaseUsageError);

    TFIBTransaction write(&database);
    write.start();
    TFIBQuery working(&database, &write);
    working.setGoToFirstRecordOnExecute(false);
    working.setSql(holder.insertSql);
    working.setParamInteger("ID", 101);
    working.setParamText("NAZWA", "Nowa");
    working.execute();
    working.setSql(holder.deleteSql);
    working.setParamInteger("KEYID", 101);
    working.execute();
    EXPECT_EQ(working.rowsAffected(), 1);
}

// Lists of wide, mostly empty VARCHAR columns must not cost their declared width.
TEST_F(DataSetTest, RowsCostTheBytesTheyHoldNotTheirDeclaredWidth) {
    // 1000 rows of 'abc', an empty string and NULL are declared as three VARCHAR(2000) columns,
    // 6000 bytes a row. They must take under 40 bytes a row on average.
    run(
        {"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
         "  WHILE (I < 1000) DO BEGIN\n"
         "    INSERT INTO NOTATKI VALUES ('abc', '', NULL);\n"
         "    I = I + 1;\n"
         "  END\n"
         "END"});
    list.setSelectSql({"SELECT A, B, C FROM NOTATKI"});
    list.open();
    list.fetchAll();
    ASSERT_EQ(list.recordCount(), 1000);
    EXPECT_LT(list.rowBytes(), 1000 * 40) << "declared: 6000 bytes a row";
    EXPECT_EQ(list.value(999, 0).asString(), "abc");
    // An empty string stays text and is not read as NULL.
    EXPECT_EQ(list.value(999, 1).kind(), FieldValue::Kind::Text);
    EXPECT_TRUE(list.value(999, 2).isNull());
    list.close();
    // Closing frees the fetched rows. Deleting them again keeps the shared database as the other
    // tests expect it.
    EXPECT_EQ(list.rowBytes(), 0);
    run({"DELETE FROM NOTATKI"});
}

}  // namespace
