/*
 * Checks how the data module opens and filters its lists, lookups, dictionaries and check data
 * sets. A list refresh takes a definition whose select SQL is a fixed array of lines. It writes
 * the list's state into given lines (filter fragments, the only-active condition, the sort column
 * and its direction) and then reopens the data set in the read transaction. Display hooks turn
 * stored values into shown text. Each test seeds rows with run(), refreshes, and reads column
 * values or display texts over all rows.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "datamoduletest.h"
#include "lookups.h"
#include "updateholders.h"

namespace {

// The values of one column over all rows, in the list's order.
QStringList columnTexts(TFIBDataSet& dataSet, const QString& column) {
    QStringList values;
    // fetchAll comes first, so recordCount covers every row and not only the rows fetched so far.
    dataSet.fetchAll();
    const int index = dataSet.fieldIndex(column);
    for (int row = 0; row < dataSet.recordCount(); ++row)
        values.append(dataSet.value(row, index).asString());
    return values;
}

QStringList displayTexts(TFIBDataSet& dataSet, const QString& column) {
    // Like columnTexts, but reads the data set's display text, which the display hooks format.
    QStringList values;
    dataSet.fetchAll();
    const int index = dataSet.fieldIndex(column);
    for (int row = 0; row < dataSet.recordCount(); ++row)
        values.append(dataSet.displayText(row, index));
    return values;
}

using DataModuleLists = DataModuleTest;

// A list of the test's own: the refresh writes the state into lines 2-4 and 6-7.
class RefreshMechanism : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        run(
            {"CREATE TABLE LISTA (ID INTEGER, NAZWA VARCHAR(20), DATA INTEGER, KWOTA FLOAT, "
             "AKT CHAR(1))"});
        run({"INSERT INTO LISTA VALUES (1, 'Alfa', 20100305, 12.5, 'T')",
             "INSERT INTO LISTA VALUES (2, 'Beta', 0, 100, 'N')",
             "INSERT INTO LISTA VALUES (3, 'Akacja', 20091231, 7.126, 'T')",
             "INSERT INTO LISTA VALUES (4, 'Delta', NULL, NULL, 'N')"});
        definition.id = ListId::Uslugi;
        definition.dataSetName = "DBFLista";
        // Eight select lines: 0 the select, 1 WHERE 1=1 so that every fragment can start with AND,
        // 2 and 3 the fragments, 4 the only-active condition, 5 ORDER BY, 6 the sort column and 7
        // the direction.
        definition.selectSql = {"SELECT ID, NAZWA, DATA, KWOTA, AKT FROM LISTA",
                                "WHERE 1=1",
                                "",
                                "",
                                "",
                                "ORDER BY",
                                "",
                                ""};
        definition.fragmentLines = {2, 3};
        definition.onlyActiveLine = 4;
        definition.sortLine = 6;
        definition.directionLine = 7;
        definition.initialSortColumn = "ID";
        // DATA is shown as a date, KWOTA as an amount.
        definition.displayHooks = {{"DATA", DisplayKind::Date}, {"KWOTA", DisplayKind::Amount}};
        // The code the refresh reports with when it fails.
        definition.errorCode = 424242;
        dataSet.setSelectSql(definition.selectSql);
    }

    ListDefinition definition;
    // Reads through the module's database and read transaction, as the module's own lists do.
    TFIBDataSet dataSet{&dataModule.FBDataBase, &dataModule.FBTransaction};
};

TEST_F(RefreshMechanism, WritesTheStateIntoItsLinesAndReopens) {
    struct Case {
        QStringList fragments;
        bool onlyActive;
        QString sortColumn;
        bool ascending;
        QStringList ids;
    };
    // KWOTA > 10 keeps rows 1 (12.5) and 2 (100), and NAZWA descending gives Beta before Alfa, so
    // 2, 1. Names starting with A are rows 1 and 3, and by DATA 20091231 comes first, so 3, 1.
    // Only-active keeps the T rows 1 and 3, which descending gives 3, 1. IDs between 1 and 4 that
    // are also active leave only 3.
    const QList<Case> cases = {
        {{"AND KWOTA > 10", ""}, false, "NAZWA", false, {"2", "1"}},
        {{"", "AND NAZWA STARTING WITH 'A'"}, false, "DATA", true, {"3", "1"}},
        {{"", ""}, true, "ID", false, {"3", "1"}},
        {{"AND ID > 1", "AND ID < 4"}, true, "ID", true, {"3"}},
        // Nothing of the earlier states stays behind.
        {{"", ""}, false, "ID", true, {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        // The only-active flag is module state that the refresh reads; it is not part of the state
        // passed with the call.
        dataModule.setOnlyActive(c.onlyActive);
        ASSERT_TRUE(
            dataModule.refreshList(dataSet, definition, {c.fragments, c.sortColumn, c.ascending}));
        EXPECT_EQ(columnTexts(dataSet, "ID"), c.ids) << c.fragments.join(" ").toStdString();
        const QStringList lines = dataSet.selectSql();
        EXPECT_EQ(lines.mid(2, 3), c.fragments + QStringList{c.onlyActive ? "AND AKT=\"T\"" : ""});
        EXPECT_EQ(lines.mid(6), QStringList({c.sortColumn, c.ascending ? "ASC" : "DESC"}));
    }
    // The rows are now in ID order. The date hook turns 20100305 into 05-03-2010, and both 0 and
    // NULL show as empty.
    EXPECT_EQ(displayTexts(dataSet, "DATA"), QStringList({"05-03-2010", "", "31-12-2009", ""}));
    // The amount hook gives two decimals with a comma: 7.126 becomes 7,13, and NULL shows as 0,00.
    EXPECT_EQ(displayTexts(dataSet, "KWOTA"), QStringList({"12,50", "100,00", "7,13", "0,00"}));
    expectNoReport();
}

TEST_F(RefreshMechanism, AnErrorIsReportedWithTheListsCodeAndLeavesTheListClosed) {
    // A good refresh comes first, so the failing one starts from an open list.
    ASSERT_TRUE(dataModule.refreshList(dataSet, definition, {{"", ""}, "ID", true}));
    // NIEMA is no column of LISTA, so the server refuses the select.
    EXPECT_FALSE(dataModule.refreshList(dataSet, definition, {{"AND NIEMA=1", ""}, "ID", true}));
    EXPECT_FALSE(dataSet.isOpen());
    // The failure is reported with the definition's own code.
    expectOneReport(424242);
}

TEST_F(DataModuleLists, EveryListOpensOnANewDatabase) {
    for (ListId id : allLists()) {
        // Each list opens on a new database, and its data set's object name is the definition's
        // name.
        EXPECT_TRUE(dataModule.refreshList(id)) << listDefinition(id).dataSetName.toStdString();
        EXPECT_TRUE(dataModule.listDataSet(id).isOpen());
        EXPECT_EQ(dataModule.listDataSet(id).objectName(), listDefinition(id).dataSetName);
    }
    expectNoReport();
}

TEST_F(DataModuleLists, EveryLookupIsADataSetOfTheModuleAndOpens) {
    for (const LookupDefinition& lookup : allLookups()) {
        // Lookups are found by name among the module's data sets; each one keeps the lookup's
        // select and reads in FBTransaction.
        TFIBDataSet* dataSet = dataModule.dataSet(lookup.dataSetName);
        ASSERT_NE(dataSet, nullptr) << lookup.dataSetName.toStdString();
        EXPECT_EQ(dataSet->selectSql(), lookup.selectSql);
        EXPECT_EQ(dataSet->transaction(), &dataModule.FBTransaction);
        EXPECT_TRUE(dataModule.refreshDataSet(*dataSet)) << lookup.dataSetName.toStdString();
    }
    expectNoReport();
}

TEST_F(DataModuleLists, EveryUpdateHolderCarriesItsTexts) {
    for (const UpdateHolderDefinition& holder : allUpdateHolders()) {
        TFIBDataSet* dataSet = dataModule.dataSet(holder.dataSetName);
        ASSERT_NE(dataSet, nullptr) << holder.dataSetName.toStdString();
        // The data set carries the holder's insert, update and delete texts.
        EXPECT_EQ(dataSet->insertSql, holder.insertSql);
        EXPECT_EQ(dataSet->updateSql, holder.updateSql);
        EXPECT_EQ(dataSet->deleteSql, holder.deleteSql);
    }
}

TEST_F(DataModuleLists, ListsShowTheirValuesThroughTheirHooks) {
    // One row per list: a firm flagged T, an order dated 20100305 with NETTO 12.5, and a service
    // of type 2.
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA, NIEUCZCIWY) VALUES (3, 'Alfa', 'T')",
         "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, DATAZLECENIA, "
         "CZYZAPLACONO, NETTO) VALUES (1, 1, 3, '1/03/2010', 20100305, 'N', 12.5)",
         "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, AKT) VALUES (1, 2, 'Papier', 'T')"});
    ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    EXPECT_EQ(displayTexts(dataModule.DBFZlecenia, "DATAZLECENIA"), QStringList{"05-03-2010"});
    EXPECT_EQ(displayTexts(dataModule.DBFZlecenia, "ZNETTO"), QStringList{"12,50"});
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    // A T in NIEUCZCIWY is shown as an exclamation mark.
    EXPECT_EQ(displayTexts(dataModule.DBFFirms, "NIEUCZCIWY"), QStringList{"!"});
    ASSERT_TRUE(dataModule.refreshList(ListId::Uslugi));
    // USLTO 2 shows as Towar.
    EXPECT_EQ(displayTexts(dataModule.DBFUslugi, "USLTO"), QStringList{"Towar"});
}

TEST_F(DataModuleLists, TheOnlyActiveFlagFiltersTheServicesAndBothDeadlineLists) {
    // One active and one inactive row in USLUGI and in TERMINY.
    run({"INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, AKT) VALUES (1, 1, 'Druk', 'T')",
         "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, AKT) VALUES (2, 1, 'Skład', 'N')",
         "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) VALUES (1, 1, 1, 'T')",
         "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) VALUES (2, 1, 2, 'N')"});
    for (bool onlyActive : {true, false}) {
        dataModule.setOnlyActive(onlyActive);
        // Both deadline lists see the same two TERMINY rows, so each counts 1 or 2 depending on
        // the flag.
        for (ListId id : {ListId::Uslugi, ListId::Terminy, ListId::TerminarzGlobalny}) {
            ASSERT_TRUE(dataModule.refreshList(id));
            TFIBDataSet& list = dataModule.listDataSet(id);
            list.fetchAll();
            EXPECT_EQ(list.recordCount(), onlyActive ? 1 : 2)
                << list.objectName().toStdString() << " " << onlyActive;
        }
    }
}

// The add operations write, commit, reopen the list and locate the new key: a list
// shows another transaction's rows only when reopened, and a filter may keep the new
// row out, which the caller must be told.
TEST_F(DataModuleLists, ANewRowShowsAfterTheRefreshAndIsLocatedUnlessFilteredOut) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (3, 'Alfa')",
         "INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (4, 'Alfabet')"});
    // The name filter alf matches Alfa and Alfabet.
    dataModule.firmsFilter.name = "alf";
    ASSERT_TRUE(dataModule.refreshFirmsWithFilters());

    dataModule.DBFTransaction.start();
    // The insert uses the firms' update holder's SQL, run in the write transaction.
    dataModule.DBFWorkingSQL.setSql(dataModule.DBFUFirms.insertSql);
    dataModule.DBFWorkingSQL.setParamInteger("IDFIRMY", 5);
    dataModule.DBFWorkingSQL.setParamText("NAZWA", "Beta");
    dataModule.DBFWorkingSQL.execute();
    dataModule.DBFTransaction.commit();
    // The open list still holds its two rows even though the insert is committed.
    dataModule.DBFFirms.fetchAll();
    EXPECT_EQ(dataModule.DBFFirms.recordCount(), 2) << "not reopened yet";

    ASSERT_TRUE(dataModule.refreshFirmsWithFilters());
    // The filter keeps Beta out, so locate fails and the current row is expected to be the last
    // one, Alfabet.
    EXPECT_FALSE(dataModule.locateInteger(dataModule.DBFFirms, "IDFIRMY", 5));
    EXPECT_EQ(dataModule.DBFFirms.field("NAZWA").asString(), "Alfabet") << "the last row";

    // Clearing the filter and refreshing the main list brings Beta in, and locate then moves to
    // it.
    dataModule.firmsFilter.clear();
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    EXPECT_TRUE(dataModule.locateInteger(dataModule.DBFFirms, "IDFIRMY", 5));
    EXPECT_EQ(dataModule.DBFFirms.field("NAZWA").asString(), "Beta");
    expectNoReport();
}

TEST_F(DataModuleLists, TheEmployeeListForOneEmployeeHoldsOnlyThatOne) {
    run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('E1', 'Nowak', 'Jan')",
         "INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('E2', 'Kowalska', 'Anna')"});
    ASSERT_TRUE(dataModule.refreshEmployeesFor("E2"));
    EXPECT_EQ(columnTexts(dataModule.DBFEmployees, "NAZWISKO"), QStringList{"Kowalska"});
    EXPECT_EQ(dataModule.DBFEmployees.selectSql().value(31), "AND NREWID=:NREWID");

    // The full list afterwards holds both employees again, so the condition does not stay.
    ASSERT_TRUE(dataModule.refreshList(ListId::Employees));
    EXPECT_EQ(columnTexts(dataModule.DBFEmployees, "NAZWISKO"), QStringList({"Kowalska", "Nowak"}));
}

TEST_F(DataModuleLists, TheChoosersFiltersMatchAsTheContractorsAreMeantToBeFound) {
    run(
        {"INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, MIASTO, NIP) "
         "VALUES (3, 101, 'Alfa Druk', 'Łódź', 'PL-123')",
         "INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, MIASTO, NIP) "
         "VALUES (4, 102, 'alfabet', 'Kraków', 'pl-999')",
         "INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, MIASTO, NIP) "
         "VALUES (5, 101, 'Beta', 'Łomża', '555')"});
    // The filter's fields are kind, name, NIP and town, in that order.
    struct Case {
        ContractorFilter filter;
        QStringList names;
    };
    // Kind 101 keeps the two firms of that kind, and the name matches in any case. The NIP matches
    // only in its own case: PL takes PL-123 but not pl-999. The town is a part match and its case
    // counts: ódź and Ł match, but ŁÓDŹ and łó do not. A filter made of spaces counts as empty.
    // With kind 101, name a and town Łomż, only Beta fits all three.
    const QList<Case> cases = {
        // Without a character set the server sorts by the bytes: capitals first.
        {{"", "", "", ""}, {"Alfa Druk", "Beta", "alfabet"}},
        {{"101", "", "", ""}, {"Alfa Druk", "Beta"}},
        {{"", "alf", "", ""}, {"Alfa Druk", "alfabet"}},
        {{"", "ALFAB", "", ""}, {"alfabet"}},
        {{"", "", "PL", ""}, {"Alfa Druk"}},
        {{"", "", "", "ódź"}, {"Alfa Druk"}},
        {{"", "", "", "ŁÓDŹ"}, {}},
        {{"", "", "", "łó"}, {}},
        {{"", "", "", "Ł"}, {"Alfa Druk", "Beta"}},
        {{"101", "a", "", "łomż"}, {}},
        {{"101", "a", "", "Łomż"}, {"Beta"}},
        {{" ", "  ", " ", " "}, {"Alfa Druk", "Beta", "alfabet"}},
    };
    for (const Case& c : cases) {
        dataModule.firmsFilter = c.filter;
        ASSERT_TRUE(dataModule.refreshFirmsWithFilters());
        EXPECT_EQ(columnTexts(dataModule.DBFFirms, "NAZWA"), c.names)
            << c.filter.kind.toStdString() << "|" << c.filter.name.toStdString() << "|"
            << c.filter.nip.toStdString() << "|" << c.filter.town.toStdString();
    }
    // Descending by bytes puts alfabet before Alfa Druk.
    dataModule.queryParam(ListId::Firms).ascending = false;
    dataModule.firmsFilter = {"", "alf", "", ""};
    ASSERT_TRUE(dataModule.refreshFirmsWithFilters());
    EXPECT_EQ(columnTexts(dataModule.DBFFirms, "NAZWA"), QStringList({"alfabet", "Alfa Druk"}));
    // An empty NIEUCZCIWY shows as an empty text.
    EXPECT_EQ(displayTexts(dataModule.DBFFirms, "NIEUCZCIWY"), QStringList({"", ""}));

    // Closing the chooser clears its filters: the main list then shows everyone.
    dataModule.firmsFilter.clear();
    // The descending sort set above stays, so the full list reads alfabet, Beta, Alfa Druk.
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    EXPECT_EQ(columnTexts(dataModule.DBFFirms, "NAZWA"),
              QStringList({"alfabet", "Beta", "Alfa Druk"}));
    expectNoReport();
}

TEST_F(DataModuleLists, RefreshingADataSetShowsTheCommittedRows) {
    // The class lookup is empty on a new database.
    ASSERT_TRUE(dataModule.refreshDataSet(dataModule.DBFFirmClass));
    EXPECT_TRUE(dataModule.DBFFirmClass.isEmpty());
    run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (101, 'RDKON', 'Hurtownia')"});
    // Refreshing reopens the data set, so the row that run() committed shows.
    ASSERT_TRUE(dataModule.refreshDataSet(dataModule.DBFFirmClass));
    EXPECT_EQ(columnTexts(dataModule.DBFFirmClass, "OPIS"), QStringList{"Hurtownia"});
}

TEST_F(DataModuleLists, TheDictionaryDataSetHoldsTheEntriesOfOneDictionaryByText) {
    // STATU entries come sorted by OPIS.
    ASSERT_TRUE(dataModule.openDictionary("STATU"));
    EXPECT_EQ(columnTexts(dataModule.DBFDictionary, "OPIS"),
              QStringList({"Anulowane", "W przygotowaniu", "W realizacji", "Zakończone"}));
    ASSERT_TRUE(dataModule.openDictionary("USLTO"));
    // USLTO entries also sort by their text, so the codes come out as 3, 2, 1.
    EXPECT_EQ(columnTexts(dataModule.DBFDictionary, "KOD"), QStringList({"3", "2", "1"}));
}

TEST_F(DataModuleLists, ACheckDataSetTakesItsUpperAndOptionalLowerBound) {
    run(
        {"INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) "
         "VALUES (1, 1, 20100301, 'T')",
         "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) "
         "VALUES (2, 1, 20100310, 'T')",
         "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) "
         "VALUES (3, 1, 20100320, 'T')"});
    TFIBDataSet& range = dataModule.DBFCheckTerminarz;
    // IDATAOD is the upper bound and IDATADO the lower one.
    range.setSelectSql(
        {"SELECT IDTERMINY FROM TERMINY WHERE DATATERMINU <= :IDATAOD "
         "AND DATATERMINU > :IDATADO ORDER BY DATATERMINU"});
    // Between 20100301, excluded, and 20100310, included, only row 2 falls.
    ASSERT_TRUE(dataModule.openCheckDataSet(range, 20100310, 20100301));
    EXPECT_EQ(columnTexts(range, "IDTERMINY"), QStringList{"2"});
    // A lower bound of 0 takes every deadline up to 20100320: rows 1, 2 and 3.
    ASSERT_TRUE(dataModule.openCheckDataSet(range, 20100320, 0));
    EXPECT_EQ(columnTexts(range, "IDTERMINY"), QStringList({"1", "2", "3"}));

    // The payment check has no lower bound at all.
    TFIBDataSet& upTo = dataModule.DBFCheckPlatnosciPrzeterminowane;
    upTo.setSelectSql({"SELECT IDTERMINY FROM TERMINY WHERE DATATERMINU <= :IDATAOD"});
    // Called with the upper bound alone; only 20100301 is not after it.
    ASSERT_TRUE(dataModule.openCheckDataSet(upTo, 20100301));
    EXPECT_EQ(columnTexts(upTo, "IDTERMINY"), QStringList{"1"});
    expectNoReport();
}

TEST_F(DataModuleLists, TheVatChoicesAreABlankThenTheRatesInTheLookupsOrder) {
    // A blank entry comes first, then the rates as the lookup orders them; 23 before 5 shows that
    // the order is not numeric.
    const QStringList rates{"", "0", "23", "5", "8"};
    EXPECT_EQ(dataModule.vatChoices(), rates);

    // A rate added with code 101 comes last.
    run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (101, 'VATST', 'zw')"});
    EXPECT_EQ(dataModule.vatChoices(), rates + QStringList{"zw"});
    expectNoReport();
}

}  // namespace
