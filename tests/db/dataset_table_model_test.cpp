/*
 * Tests DataSetTableModel, which shows a TFIBDataSet in a Qt grid. The fixture creates table T
 * with 100 rows and opens the data set over it, ordered by ID. A model made on it first shows 32
 * rows and grows as the grid or the data set asks for more. bindToView ties the view's current
 * index to the data set's current row in both directions, and closing or reopening the data set
 * resets the model.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>

#include "datasettablemodel.h"
#include "datasetview.h"
#include "freshdatabase.h"
#include "tfibdatabase.h"
#include "tfibdataset.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// A list of 100 rows, as a grid shows it.
class DataSetTableModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh.connect(database);
        TFIBTransaction write(&database);
        write.start();
        TFIBQuery query(&database, &write);
        query.setSql(
            {"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(40), "
             "KWOTA FLOAT)"});
        query.execute();
        write.commit();
        write.start();
        query.setSql({"INSERT INTO T (ID, NAZWA, KWOTA) VALUES (:ID, :NAZWA, :KWOTA)"});
        // Row i gets ID i, name "Wiersz i" and amount i × 1.5, so row 3 holds 4.5.
        for (int i = 0; i < 100; ++i) {
            query.setParamInteger("ID", i);
            query.setParamText("NAZWA", QStringLiteral("Wiersz %1").arg(i));
            query.setParamFloat("KWOTA", i * 1.5);
            query.execute();
        }
        // The rows are committed before the reading transaction starts, so the data set sees all
        // 100.
        write.commit();
        read.start();
        dataSet.setSelectSql({"SELECT ID, NAZWA, KWOTA FROM T", "ORDER BY ID"});
        dataSet.open();
    }

    FreshDatabase fresh;
    TFIBDatabase database;
    TFIBTransaction read{&database, {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"}};
    TFIBDataSet dataSet{&database, &read};
};

TEST_F(DataSetTableModelTest, ShowsTheFirstChunkAndFetchesMoreAsTheGridAsks) {
    DataSetTableModel model(&dataSet);
    // Only the first chunk of 32 is shown, and with 100 rows in the table there is more to fetch.
    EXPECT_EQ(model.rowCount(), 32);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_TRUE(model.canFetchMore());

    QTableView view;
    view.resize(300, 200);
    bindToView(model, view);
    view.show();
    // Scrolling to the end of what is there makes the grid ask for more.
    view.scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_GE(model.rowCount(), 64);

    while (model.canFetchMore()) model.fetchMore();
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(model.data(model.index(99, 1)).toString(), QStringLiteral("Wiersz 99"));
}

// What Qt's views rely on of any model (row and column counts, indexes, the signals
// around inserted and reset rows) holds while the list is fetched, laid out, sorted,
// scrolled, closed, reopened and emptied.
TEST_F(DataSetTableModelTest, KeepsTheRulesOfAQtModelThroughTheListsLife) {
    // The list is static because a lambda can serve as the plain handler function only if it
    // captures nothing.
    static QStringList complaints;
    complaints.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Debug output is ignored. Every other message is collected, including each broken
            // rule the tester reports as a warning.
            if (type != QtDebugMsg) complaints << message;
        });
    {
        // The block destroys the view, the tester and the model before the old handler returns, so
        // complaints made while they are torn down are caught too.
        DataSetTableModel model(&dataSet);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        QTableView view;
        view.resize(300, 200);
        bindToView(model, view);
        view.show();
        view.scrollToBottom();
        QCoreApplication::processEvents();
        // After this, column 1 is ID, captioned "Nr". That is why the first cell checked below
        // reads "99" once the list is reopened in descending order.
        model.setColumns({{"NAZWA", QStringLiteral("Nazwa")}, {"ID", QStringLiteral("Nr")}});
        model.setSortMark("NAZWA");
        while (model.canFetchMore()) model.fetchMore();
        // The list is closed while row 70 is current, then reopened with no rows, closed again and
        // reopened in the other order.
        dataSet.setRecNo(70);
        dataSet.close();
        dataSet.setSelectSql({"SELECT ID, NAZWA, KWOTA FROM T WHERE ID < 0", "ORDER BY ID"});
        dataSet.open();
        dataSet.close();
        dataSet.setSelectSql({"SELECT ID, NAZWA, KWOTA FROM T", "ORDER BY ID DESC"});
        dataSet.open();
        QCoreApplication::processEvents();
        EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("99"));
    }
    // The previous handler is restored before the check, so a failing expectation prints normally.
    qInstallMessageHandler(previous);
    EXPECT_EQ(complaints, QStringList{});
}

TEST_F(DataSetTableModelTest, CellsShowTheDisplayText) {
    // The hook formats KWOTA with two decimals, so row 3's 4.5 shows as "4.50".
    dataSet.setDisplayHook(
        "KWOTA", [](const FieldValue& v) { return QString::number(v.asFloat(), 'f', 2); });
    DataSetTableModel model(&dataSet);
    // Only NAZWA gets a caption, and KWOTA's header falls back to its field name.
    model.setColumnCaption("NAZWA", QStringLiteral("Nazwa"));
    // Only KWOTA is right-aligned. Other cells are left-aligned, and both kinds are centred
    // vertically.
    model.setRightAligned("KWOTA");
    EXPECT_EQ(model.data(model.index(3, 2)).toString(), QStringLiteral("4.50"));
    EXPECT_EQ(model.data(model.index(3, 1)).toString(), QStringLiteral("Wiersz 3"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("KWOTA"));
    EXPECT_EQ(model.data(model.index(3, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(model.data(model.index(3, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(DataSetTableModelTest, TheGridAndTheDataSetShareTheCurrentRow) {
    DataSetTableModel model(&dataSet);
    QTableView view;
    bindToView(model, view);
    EXPECT_EQ(view.currentIndex().row(), 0);

    view.setCurrentIndex(model.index(5, 1));
    EXPECT_EQ(dataSet.recNo(), 5);

    // Moving the data set from row 5 by 10 moves the grid to row 15 and keeps column 1.
    dataSet.moveBy(10);
    EXPECT_EQ(view.currentIndex().row(), 15);
    EXPECT_EQ(view.currentIndex().column(), 1);

    // A row beyond what the grid has seen is fetched and shown.
    ASSERT_TRUE(dataSet.setRecNo(70));
    EXPECT_GE(model.rowCount(), 71);
    EXPECT_EQ(view.currentIndex().row(), 70);
}

TEST_F(DataSetTableModelTest, AScanWithTheListSwitchedOffMovesTheGridOnceAtTheEnd) {
    DataSetTableModel model(&dataSet);
    QTableView view;
    bindToView(model, view);
    QSignalSpy moves(view.selectionModel(), &QItemSelectionModel::currentRowChanged);

    // While controls are off, the scan to ID 80 neither moves the grid nor grows the model past
    // its first 32 rows.
    dataSet.disableControls();
    dataSet.first();
    while (!dataSet.eof() && dataSet.field("ID").asInteger() != 80) dataSet.next();
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(model.rowCount(), 32);
    dataSet.enableControls();

    // Switching controls back on moves the grid once, to row 80, fetching the model up to it.
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(view.currentIndex().row(), 80);
    EXPECT_GE(model.rowCount(), 81);
}

TEST_F(DataSetTableModelTest, ClosingEmptiesTheGridAndReopeningRefillsIt) {
    DataSetTableModel model(&dataSet);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Closing resets the model once and reopening resets it again, hence the count of 2 at the
    // end.
    dataSet.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.canFetchMore());
    dataSet.setSelectLine(1, "ORDER BY ID DESC");
    dataSet.open();
    EXPECT_EQ(model.rowCount(), 32);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("99"));
    EXPECT_EQ(resets.count(), 2);
}

TEST_F(DataSetTableModelTest, AnEmptyListHasNoCurrentRow) {
    // The list is reopened with a condition no row meets. The model still has the select's three
    // columns but no rows, and the grid has no current index.
    dataSet.setSelectLine(1, "");
    dataSet.setSelectSql({"SELECT ID, NAZWA, KWOTA FROM T WHERE ID < 0"});
    dataSet.open();
    DataSetTableModel model(&dataSet);
    QTableView view;
    bindToView(model, view);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_FALSE(view.currentIndex().isValid());
}

}  // namespace
