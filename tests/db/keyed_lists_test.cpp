/*
 * Checks how the data module reads its long lists. For some sort columns a list reads by key, and
 * what the grid then shows must match a plain data set that reads the same text whole. tiedRows
 * adds rows with many equal values so that only the key decides their order, and filtersOf gives
 * each list its filter fragments. plainRows rebuilds the list's select text from its
 * ListDefinition and state, and gridRows reads every shown text through a DataSetTableModel.
 * ManyKeyedOrders adds 2000 orders to check the memory held and a refresh after another connection
 * changes rows.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "datamoduletest.h"
#include "datasettablemodel.h"
#include "displayhooks.h"
#include "listdefinitions.h"
#include "listsfixture.h"

namespace {

// Rows that give every sort column repeated values (amounts, dates, contractors,
// statuses, NULLs from joins that find nothing), Polish letters in both cases, and keys
// written from the highest down, so that the order the server reads them in is not the
// order of their keys.
QStringList tiedRows() {
    QStringList rows;
    const QStringList names = {"Łódź plakaty", "łódź plakaty", "Ulotki", "ulotki", "Żółty"};
    // Keys run from 30 down to 10, giving 21 rows per table. Key 12, for example, gives
    // ZLECENIODAWCA 3, IDUSLUGI 0, number "5/05/2010", RDZLE 107 and name "Ulotki". It has no
    // DATAZLECENIA, since 12 is divisible by 4, and zero amounts.
    for (int key = 30; key >= 10; --key) {
        rows << QStringLiteral(
                    "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, "
                    "NRZLECENIA, RDZLE, NAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, STATU, "
                    "CZYZAPLACONO, DOZAPLATY, TERMINPLAT, NETTO, VAT, BRUTTO) VALUES (%1, %2, %3, "
                    "%4, %5, '%6/05/2010', %7, '%8', %9, %10, 0, %11, '%12', %13, 0, %14, %15, %16)")
                    .arg(key)
                    .arg(key % 3)
                    .arg(3 + key % 4)  // 6 is no contractor
                    .arg(key % 5 == 0 ? QStringLiteral("NULL") : QStringLiteral("'E1'"))
                    .arg(key % 2)
                    .arg(key % 7)  // numbers repeat
                    .arg(key % 2 == 0 ? 107 : 108)
                    .arg(names[key % names.size()])
                    .arg(key % 4 == 0 ? QStringLiteral("NULL") : QString::number(20100501 + key % 3))
                    .arg(20100601 + key % 2)
                    .arg(4 + key % 4)
                    .arg(key % 3 == 0 ? QStringLiteral("T") : QStringLiteral("N"))
                    .arg(key % 3 * 10)
                    .arg(key % 2 * 50)
                    .arg(key % 2 * 11.5)
                    .arg(key % 2 * 61.5);
        // The second value is the key mod 5, so keys divisible by 5 give 0.
        rows << QStringLiteral(
                    "INSERT INTO TERMINY VALUES (%1, %2, %3, %4, '%5', NULL, '%6')")
                    .arg(key)
                    .arg(key % 5)  // 0 is no order
                    .arg(20100401 + key % 3)
                    .arg(key % 2 == 0 ? 103 : 104)
                    .arg(names[key % names.size()])
                    .arg(key % 3 == 0 ? QStringLiteral("N") : QStringLiteral("T"));
        // Contractor keys are the order key plus 10, from 20 to 40. Even keys get RDKON 101 and
        // odd ones -1, and keys divisible by 4 get NIEUCZCIWY "T".
        rows << QStringLiteral(
                    "INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, MIASTO, NIP, NIEUCZCIWY) VALUES "
                    "(%1, %2, '%3', '%4', NULL, '%5')")
                    .arg(key + 10)
                    .arg(key % 2 == 0 ? 101 : -1)
                    .arg(names[key % names.size()])
                    .arg(key % 3 == 0 ? QStringLiteral("Kraków") : QStringLiteral("kraków"))
                    .arg(key % 4 == 0 ? QStringLiteral("T") : QStringLiteral("N"));
    }
    return rows;
}

// Fragments are matched by index to the list's fragment lines, and a missing one leaves its line
// empty.
struct FilterCase {
    const char* name;
    QStringList fragments;
    bool onlyActive = false;
};

QList<FilterCase> filtersOf(ListId list) {
    switch (list) {
        case ListId::Zlecenia:
            // The Zlecenia date range sits in fragment 1, and kind, status and payment sit in
            // fragments 2 to 4.
            return {{"none", {}},
                    {"date range",
                     {"", "AND DATAZLECENIA >= 20100301 AND DATAZLECENIA <= 20100502"}},
                    {"kind, status and unpaid",
                     {"", "", "AND RDZLE=107", "AND STATU=5",
                      "AND CZYZAPLACONO<>\"T\" AND DOZAPLATY>0"}}};
        case ListId::TerminarzGlobalny:
            return {{"none", {}},
                    {"date range and active",
                     {"", "AND DATATERMINU >= 20100305 AND DATATERMINU <= 20100402"},
                     true}};
        default:
            return {{"none", {}}};
    }
}

// Every shown text of every row, as the grid shows it, after reading to the end.
QList<QStringList> gridRows(DataSetTableModel& model) {
    while (model.canFetchMore()) model.fetchMore();
    // Each cell is read in the display role, so the texts are those the display hooks produce.
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.data(model.index(row, column)).toString();
        rows << texts;
    }
    return rows;
}

class KeyedLists : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        run(listRows() + tiedRows());
    }

    // The list's own text with the state written in, sorted by the column and then by
    // the key, read whole by one plain data set.
    QList<QStringList> plainRows(const ListDefinition& definition, const TqueryParam& state,
                                 bool onlyActive) {
        QStringList lines = definition.selectSql;
        // Fragment lines past the end of the state's list become empty, since QStringList::value
        // returns an empty string there.
        for (int i = 0; i < definition.fragmentLines.size(); ++i)
            lines[definition.fragmentLines[i]] = state.fragments.value(i);
        // A list whose onlyActiveLine is negative has no such line and keeps its text.
        if (definition.onlyActiveLine >= 0)
            lines[definition.onlyActiveLine] = onlyActive ? "AND AKT=\"T\"" : "";
        const QString direction = state.ascending ? "ASC" : "DESC";
        lines[definition.sortLine] = state.sortColumn;
        // The key sorts ties in the same direction as the column, giving one definite order to
        // compare against. A descending sort, for example, writes "DESC, " followed by the key
        // field and " DESC".
        lines[definition.directionLine] = direction + ", " + definition.keyField + " " + direction;
        // The plain data set uses the module's own connection and transaction, the same hooks and
        // the separators DataModuleTest set, so equal rows give equal texts.
        TFIBDataSet plain(&dataModule.FBDataBase, &dataModule.FBTransaction);
        plain.setSelectSql(lines);
        installDisplayHooks(plain, definition.displayHooks, {QLatin1Char('-'), ","});
        plain.open();
        DataSetTableModel model(&plain);
        return gridRows(model);
    }
};

TEST_F(KeyedLists, EverySortOfTheLongListsShowsThePlainListsRowsInItsOrder) {
    for (ListId id : {ListId::Zlecenia, ListId::TerminarzGlobalny, ListId::Firms}) {
        const ListDefinition& definition = listDefinition(id);
        TFIBDataSet& list = dataModule.listDataSet(id);
        ASSERT_TRUE(dataModule.refreshList(id));
        QStringList columns;
        // The sort columns are the list's field names as the first refresh opened it.
        for (int i = 0; i < list.fieldCount(); ++i) columns << list.fieldName(i);
        for (const FilterCase& filter : filtersOf(id)) {
            for (const QString& column : columns) {
                for (bool ascending : {true, false}) {
                    SCOPED_TRACE(QStringLiteral("%1 by %2 %3, filter %4")
                                     .arg(definition.dataSetName, column,
                                          ascending ? "ASC" : "DESC", filter.name)
                                     .toStdString());
                    TqueryParam& state = dataModule.queryParam(id);
                    state.fragments = filter.fragments;
                    state.sortColumn = column;
                    state.ascending = ascending;
                    dataModule.setOnlyActive(filter.onlyActive);
                    DataSetTableModel model(&list);
                    // The refresh applies the filter, sort and only-active state written just
                    // above.
                    ASSERT_TRUE(dataModule.refreshList(id))
                        << messages.texts().join(" | ").toStdString();
                    const QList<QStringList> shown = gridRows(model);
                    const QList<QStringList> plain =
                        plainRows(definition, state, filter.onlyActive);
                    // An empty plain list would let an empty grid pass, so it must have rows.
                    ASSERT_FALSE(plain.isEmpty());
                    EXPECT_EQ(shown, plain);
                }
            }
        }
        // Only-active is switched off again before the next list.
        dataModule.setOnlyActive(false);
        expectNoReport();
    }
}

TEST_F(KeyedLists, ASortByAnAmountOrAJoinedTextReadsByKeyAndAnAmbiguousNameAsAPlainList) {
    struct Case {
        ListId list;
        const char* column;
        bool byKey;
    };
    const QList<Case> cases = {{ListId::Zlecenia, "ZBRUTTO", true},
                               {ListId::Zlecenia, "O_ZLECENIODAWCA", true},
                               {ListId::Zlecenia, "O_OPIEKUN", true},
                               {ListId::Firms, "NAZWA", true},
                               {ListId::TerminarzGlobalny, "NRZLECENIA", true},
                               // Both TERMINY and ZLECENIA have it.
                               {ListId::TerminarzGlobalny, "IDZLECENIA", false},
                               // A grid column that is no column of the select list.
                               {ListId::Zlecenia, "VAT", false},
                               {ListId::Uslugi, "NAZWA", false}};
    // Only the sort column is set, so the filter and direction stay as the fixture left them.
    // readsByKey tells whether the refresh chose reading by key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        dataModule.queryParam(c.list).sortColumn = c.column;
        ASSERT_TRUE(dataModule.refreshList(c.list)) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(dataModule.listDataSet(c.list).readsByKey(), c.byKey);
    }
}

// Many orders of equal amounts, so that only the keys put them in order.
class ManyKeyedOrders : public DataModuleTest {
protected:
    static constexpr int kOrders = 2000;
    void SetUp() override {
        DataModuleTest::SetUp();
        run(listRows());
        // The block inserts keys 2100 down to 101, each with BRUTTO equal to the key mod 7.
        // Amounts 0 to 6 therefore each repeat about 286 times.
        run({QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN "
                            "WHILE (I > 100) DO BEGIN "
                            "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, NAZWA, "
                            "UWAGI, STATU, CZYZAPLACONO, NETTO, VAT, BRUTTO) VALUES (:I, 1, 3, :I || '/01/2011', "
                            "'Zlecenie ' || :I, 'Uwagi do zlecenia ' || :I, 4, 'N', 10, 2.3, "
                            "MOD(:I, 7)); I = I - 1; END END")
                 .arg(100 + kOrders)});
    }
};

TEST_F(ManyKeyedOrders, RowsNotShownAreNotHeldAndEveryRowReadsBack) {
    TqueryParam& state = dataModule.queryParam(ListId::Zlecenia);
    state.sortColumn = "ZBRUTTO";
    state.ascending = false;
    TFIBDataSet& list = dataModule.listDataSet(ListId::Zlecenia);
    ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    ASSERT_TRUE(list.readsByKey());
    // The first screen and the rest of its run of equal amounts, not the whole list.
    EXPECT_LT(list.recordCount(), kOrders / 4);

    DataSetTableModel model(&list);
    const QList<QStringList> shown = gridRows(model);
    // 2000 added orders plus the fixture's four.
    ASSERT_EQ(shown.size(), kOrders + 4);
    // The keys of every row and a few chunks of rows, not every order's texts.
    TFIBDataSet whole(&dataModule.FBDataBase, &dataModule.FBTransaction);
    whole.setSelectSql(list.selectSql());
    whole.open();
    whole.fetchAll();
    ASSERT_EQ(whole.recordCount(), kOrders + 4);
    // The keyed list must hold under a third of the bytes a whole read holds for the same rows.
    EXPECT_LT(list.rowBytes(), whole.rowBytes() / 3);
    const int number = list.fieldIndex("NRZLECENIA");
    const int amount = list.fieldIndex("ZBRUTTO");
    // The four orders of the fixture come first (123.00 to 12.30), then 6.00 from the
    // highest key down, and 0.00 ends with the lowest key.
    EXPECT_EQ(shown.first()[number], "2/03/2010");
    // 2100 is divisible by 7, so the highest key with amount 6 is 2099.
    EXPECT_EQ(shown[4][number], "2099/01/2011");
    EXPECT_EQ(shown[4][amount], "6,00");
    // The next key with remainder 6 is 2099 − 7 = 2092, so ties run from the highest key down in
    // this descending sort.
    EXPECT_EQ(shown[5][number], "2092/01/2011");
    // 105 is the lowest multiple of 7 above 100, so the last row has amount 0 and the lowest such
    // key.
    EXPECT_EQ(shown.last()[number], "105/01/2011");
}

TEST_F(ManyKeyedOrders, AnOrderAddedOrDeletedOnAnotherWorkstationShowsAfterARefresh) {
    dataModule.queryParam(ListId::Zlecenia).sortColumn = "ZBRUTTO";
    TFIBDataSet& list = dataModule.listDataSet(ListId::Zlecenia);
    ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    DataSetTableModel model(&list);
    ASSERT_EQ(gridRows(model).size(), kOrders + 4);

    // A second connection stands for another workstation, and its changes are committed before the
    // refresh.
    TFIBDatabase other;
    fresh.connect(other);
    runCommitted(other, {"DELETE FROM ZLECENIA WHERE IDZLECENIA = 150",
                         "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, "
                         "NAZWA, STATU, CZYZAPLACONO, NETTO, VAT, BRUTTO) VALUES (5000, 1, 4, '1/02/2011', "
                         "'Nowe', 4, 'N', 0, 0, -1)"});
    // One order is gone and one added, so the count stays 2004. The new order's amount of -1 is
    // below every other, so it comes first in this sort.
    ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    const QList<QStringList> shown = gridRows(model);
    ASSERT_EQ(shown.size(), kOrders + 4);
    const int key = list.fieldIndex("IDZLECENIA");
    EXPECT_EQ(shown.first()[key], "5000");
    // No row may still show the deleted key 150.
    for (const QStringList& row : shown) EXPECT_NE(row[key], "150");
}

}  // namespace
