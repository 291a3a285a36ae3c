/*
 * Checks the list data sets against a database: the shape of each list's select text, the rows
 * each filter keeps, sorting by every grid column in both directions, display hooks naming real
 * columns, and two join-related details. The refresh helper fills a copy of a definition's text
 * the way the data module does and opens it, and every database test here goes through it. If the
 * way lines are filled changes, refresh must change with it. Expected keys are traced from the
 * rows the fixture inserts and read through keyColumn's column for each list.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

#include "listdefinitions.h"
#include "listsfixture.h"
#include "qtprinters.h"
#include "win1250.h"

namespace {

// What the data module keeps for a list between refreshes.
struct ListState {
    // Entry i fills the definition's i-th fragment line. A shorter list leaves the remaining
    // fragment lines empty, and extra entries beyond the fragment lines are ignored.
    QStringList fragments;
    bool onlyActive = false;
    // Empty means the definition's initial sort column is used.
    QString sortColumn;
    bool ascending = true;
    // Bound by name after the text is set, so the keys must match the :NAME markers in the
    // fragments.
    QVariantMap parameters;
};

// Refreshing a list as the data module does: the fragments, the only-active condition,
// the sort column and the direction go into their lines, then the list opens.
void refresh(TFIBDataSet& list, const ListDefinition& definition, const ListState& state) {
    // Closing first lets one data set be refreshed again with a new text, as the sort test does
    // for each column.
    list.close();
    // This is a copy, so the definition's own text keeps its empty lines for the next refresh.
    QStringList lines = definition.selectSql;
    // QStringList::value returns an empty string past the end, so missing fragments blank their
    // lines instead of failing.
    for (int i = 0; i < definition.fragmentLines.size(); ++i)
        lines[definition.fragmentLines[i]] = state.fragments.value(i);
    // A negative line marks a list without the only-active condition, and state.onlyActive is then
    // ignored. In dialect 1 the double quotes delimit a string literal.
    if (definition.onlyActiveLine >= 0)
        lines[definition.onlyActiveLine] = state.onlyActive ? "AND AKT=\"T\"" : "";
    lines[definition.sortLine] =
        state.sortColumn.isEmpty() ? definition.initialSortColumn : state.sortColumn;
    lines[definition.directionLine] = state.ascending ? "ASC" : "DESC";
    list.setSelectSql(lines);
    setParameters(list, state.parameters);
    list.open();
    // Fetching everything makes recordCount cover all rows, not only those fetched when the list
    // opened.
    list.fetchAll();
}

// Maps a list to the column whose texts identify its rows in the expectations. Both deadline lists
// share one. A value outside the listed cases falls through to the empty name.
const char* keyColumn(ListId id) {
    switch (id) {
        case ListId::Employees:
            return "NREWID";
        case ListId::Firms:
            return "IDFIRMY";
        case ListId::Terminy:
        case ListId::TerminarzGlobalny:
            return "IDTERMINY";
        case ListId::Uslugi:
            return "IDUSLUGI";
        case ListId::Zlecenia:
            return "IDZLECENIA";
        case ListId::Pozycje:
            return "IDPOZYCJE";
        case ListId::Historia:
            return "IDHISTORIA";
    }
    return "";
}

// Each list's written lines must be distinct, lie inside the text and be empty there, so that
// filling one never overwrites SQL or another kind of content. Conditions lie between WHERE and
// ORDER BY, the direction directly follows the sort column, and dataset names are unique across
// all lists.
TEST(ListDefinitionsTest, LinesTheDataModuleWritesAreEmptyLinesOfTheText) {
    QSet<QString> names;
    for (ListId id : allLists()) {
        const ListDefinition& definition = listDefinition(id);
        SCOPED_TRACE(definition.dataSetName.toStdString());
        EXPECT_EQ(definition.id, id);
        names.insert(definition.dataSetName);

        QList<int> written = definition.fragmentLines;
        if (definition.onlyActiveLine >= 0) written.append(definition.onlyActiveLine);
        written << definition.sortLine << definition.directionLine;
        // Comparing the set size with the list size catches a line listed twice, for example a
        // fragment line equal to the sort line.
        EXPECT_EQ(QSet<int>(written.cbegin(), written.cend()).size(), written.size())
            << "two kinds of content share a line";
        for (int line : written) {
            ASSERT_GE(line, 0);
            ASSERT_LT(line, definition.selectSql.size());
            EXPECT_TRUE(definition.selectSql[line].isEmpty()) << "line " << line;
        }
        // Conditions go between WHERE and ORDER BY; only empty lines separate ORDER BY, the
        // sort column and the direction, and nothing follows them.
        const int where = definition.selectSql.indexOf(QRegularExpression("WHERE .*"));
        // indexOf with a regular expression needs the whole line to match. So WHERE must start its
        // line, and ORDER BY must stand alone with at most one trailing blank.
        const int orderBy = definition.selectSql.indexOf(QRegularExpression("ORDER BY ?"));
        ASSERT_GE(where, 0);
        ASSERT_GT(orderBy, where);
        QList<int> conditions = definition.fragmentLines;
        if (definition.onlyActiveLine >= 0) conditions.append(definition.onlyActiveLine);
        for (int line : conditions) {
            EXPECT_GT(line, where);
            EXPECT_LT(line, orderBy);
        }
        EXPECT_GT(definition.sortLine, orderBy);
        // The text therefore reads ORDER BY, then the column, then ASC or DESC on consecutive
        // written lines.
        EXPECT_EQ(definition.directionLine, definition.sortLine + 1);
        for (int line = orderBy + 1; line < definition.selectSql.size(); ++line) {
            if (line != definition.sortLine && line != definition.directionLine) {
                EXPECT_TRUE(definition.selectSql[line].isEmpty()) << "line " << line;
            }
        }
    }
    // names is a set, so equal counts mean no two lists share a dataset name.
    EXPECT_EQ(names.size(), allLists().size());
}

// One filtered refresh and the keys it must yield. name also becomes the generated test name, so
// it must be unique and made only of letters, digits or underscores.
struct FilterCase {
    const char* name;
    ListId list;
    QStringList fragments;
    bool onlyActive;
    QVariantMap parameters;
    // The keys of the rows, in the order of the list's initial sort column.
    QStringList keys;
};

// Lets failure messages show the case name instead of the struct's bytes.
void PrintTo(const FilterCase& filterCase, std::ostream* out) {
    *out << filterCase.name;
}

class ListFilterTest : public ListsDatabaseTest,
                       public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ListFilterTest, ListOpensWithTheRowsItsFragmentsKeep) {
    const FilterCase& filterCase = GetParam();
    const ListDefinition& definition = listDefinition(filterCase.list);
    TFIBDataSet list(&database, &transaction);
    refresh(list, definition,
            {filterCase.fragments, filterCase.onlyActive, {}, true, filterCase.parameters});
    EXPECT_EQ(columnTexts(list, keyColumn(filterCase.list)), filterCase.keys);
}

// Orders 1 ('N', 100) and 3 ('N', 40) pass this condition. Order 2 is 'T' and order 4 has 0 in
// DOZAPLATY, so both drop.
const QString kUnpaid = "AND CZYZAPLACONO<>\"T\" AND DOZAPLATY>0";

// Each fragment list gives one entry per fragment line, in order; empty strings keep earlier
// filters off. For example, ContractorsByTaxNumber fills only the third line, and NIP LIKE '%123%'
// keeps firms 5 ('5551234') and 3 ('1234567890') but not 4. The empty date range for orders drops
// order 3 because its DATAZLECENIA is NULL and no comparison with NULL holds. AllGlobalDeadlines
// still lists deadline 5, whose order is missing. PositionsOfAnOrderWithout expects no rows.
INSTANTIATE_TEST_SUITE_P(
    EveryList, ListFilterTest,
    ::testing::Values(
        FilterCase{"AllEmployees", ListId::Employees, {}, false, {}, {"A7", "E1", "Z3"}},
        FilterCase{"OneEmployeeForAReport",
                   ListId::Employees,
                   {"AND NREWID=:NREWID"},
                   false,
                   {{"NREWID", "E1"}},
                   {"E1"}},
        FilterCase{"AllContractorsButTheOwnCompany", ListId::Firms, {}, false, {}, {"5", "3", "4"}},
        FilterCase{"ContractorsOfAKind",
                   ListId::Firms,
                   {"AND RDKON LIKE :RDKON "},
                   false,
                   {{"RDKON", 101}},
                   {"4"}},
        FilterCase{"ContractorsByNameInAnyCase",
                   ListId::Firms,
                   {"", "AND UPPER(NAZWA) LIKE :NAZWA "},
                   false,
                   {{"NAZWA", "%ALFA%"}},
                   {"4"}},
        FilterCase{"ContractorsByTaxNumber",
                   ListId::Firms,
                   {"", "", "AND NIP LIKE :NIP "},
                   false,
                   {{"NIP", "%123%"}},
                   {"5", "3"}},
        FilterCase{"ContractorsByTownInAnyCase",
                   ListId::Firms,
                   {"", "", "", "AND UPPER(MIASTO) LIKE :MIASTO "},
                   false,
                   {{"MIASTO", "%KR%"}},
                   {"5", "3"}},
        FilterCase{"ContractorsByAllFourFilters",
                   ListId::Firms,
                   {"AND RDKON LIKE :RDKON ", "AND UPPER(NAZWA) LIKE :NAZWA ", "AND NIP LIKE :NIP ",
                    "AND UPPER(MIASTO) LIKE :MIASTO "},
                   false,
                   {{"RDKON", 102}, {"NAZWA", "%SERWIS%"}, {"NIP", "%1234%"}, {"MIASTO", "%KRA%"}},
                   {"3"}},
        FilterCase{"AllDeadlines", ListId::Terminy, {}, false, {}, {"4", "1", "2", "3", "5"}},
        FilterCase{
            "DeadlinesOfAnOrder", ListId::Terminy, {"AND IDZLECENIA=1"}, false, {}, {"1", "2"}},
        FilterCase{
            "ActiveDeadlinesOfAnOrder", ListId::Terminy, {"AND IDZLECENIA=1"}, true, {}, {"1"}},
        FilterCase{"ActiveDeadlines", ListId::Terminy, {}, true, {}, {"4", "1", "3"}},
        FilterCase{"AllGlobalDeadlines",
                   ListId::TerminarzGlobalny,
                   {},
                   false,
                   {},
                   {"4", "1", "2", "3", "5"}},
        FilterCase{"GlobalDeadlinesInADateRange",
                   ListId::TerminarzGlobalny,
                   {"", "AND DATATERMINU >= 20100301 AND DATATERMINU <= 20100331"},
                   false,
                   {},
                   {"1", "2"}},
        FilterCase{"GlobalDeadlinesInAnEmptyDateRange",
                   ListId::TerminarzGlobalny,
                   {"", "AND DATATERMINU >= 0 AND DATATERMINU <= 99999999"},
                   false,
                   {},
                   {"4", "1", "2", "3", "5"}},
        FilterCase{
            "ActiveGlobalDeadlines", ListId::TerminarzGlobalny, {}, true, {}, {"4", "1", "3"}},
        FilterCase{"ActiveGlobalDeadlinesInADateRange",
                   ListId::TerminarzGlobalny,
                   {"", "AND DATATERMINU >= 20100301 AND DATATERMINU <= 20100331"},
                   true,
                   {},
                   {"1"}},
        FilterCase{"AllServices", ListId::Uslugi, {}, false, {}, {"3", "1", "2"}},
        FilterCase{"ActiveServices", ListId::Uslugi, {}, true, {}, {"1", "2"}},
        FilterCase{"AllOrders", ListId::Zlecenia, {}, false, {}, {"2", "1", "4", "3"}},
        FilterCase{"OrdersInADateRange",
                   ListId::Zlecenia,
                   {"", "AND DATAZLECENIA >= 20100301 AND DATAZLECENIA <= 20100331"},
                   false,
                   {},
                   {"2", "1"}},
        FilterCase{"OrdersInAnEmptyDateRangeLoseThoseWithoutADate",
                   ListId::Zlecenia,
                   {"", "AND DATAZLECENIA >= 0 AND DATAZLECENIA <= 99999999"},
                   false,
                   {},
                   {"2", "1", "4"}},
        FilterCase{
            "OrdersOfAKind", ListId::Zlecenia, {"", "", "AND RDZLE=107"}, false, {}, {"1", "3"}},
        FilterCase{
            "OrdersOfAStatus", ListId::Zlecenia, {"", "", "", "AND STATU=5"}, false, {}, {"3"}},
        FilterCase{
            "UnpaidOrders", ListId::Zlecenia, {"", "", "", "", kUnpaid}, false, {}, {"1", "3"}},
        FilterCase{"OrdersByAllFilters",
                   ListId::Zlecenia,
                   {"", "AND DATAZLECENIA >= 0 AND DATAZLECENIA <= 99999999", "AND RDZLE=107",
                    "AND STATU=4", kUnpaid},
                   false,
                   {},
                   {"1"}},
        FilterCase{"AllPositions", ListId::Pozycje, {}, false, {}, {"2", "1", "4", "3"}},
        FilterCase{"PositionsOfAnOrder",
                   ListId::Pozycje,
                   {"AND IDZLECENIA=1"},
                   false,
                   {},
                   {"2", "1", "4"}},
        FilterCase{
            "PositionsOfAnOrderWithout", ListId::Pozycje, {"AND IDZLECENIA=4"}, false, {}, {}},
        FilterCase{"AllHistory", ListId::Historia, {}, false, {}, {"2", "4", "1", "3"}},
        FilterCase{
            "HistoryOfAnOrder", ListId::Historia, {"AND IDZLECENIA=1"}, false, {}, {"2", "4", "1"}},
        FilterCase{
            "HistoryOfAnotherOrder", ListId::Historia, {"AND IDZLECENIA=2"}, false, {}, {"3"}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// The server's order: NULL first when ascending; text by its bytes (no character
// set), trailing blanks not counting.
int compareAsTheServer(const FieldValue& a, const FieldValue& b) {
    // Both NULL gives 0, a NULL a gives -1 and a NULL b gives 1, so NULLs sort first.
    if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
    // The kind of a alone picks the comparison. The bool from the second test becomes 0 or 1,
    // completing the -1/0/1 result.
    if (a.kind() == FieldValue::Kind::Integer)
        return a.asInteger() < b.asInteger() ? -1 : a.asInteger() > b.asInteger();
    if (a.kind() == FieldValue::Kind::Float)
        return a.asFloat() < b.asFloat() ? -1 : a.asFloat() > b.asFloat();
    // For example, 'AB ' and 'AB' encode to the same bytes once trailing blanks are chopped, so
    // they compare equal. 'Z' sorts before 'a' because only byte values count.
    const auto bytes = [](const FieldValue& value) {
        QByteArray text = win1250::encode(value.asString());
        while (text.endsWith(' ')) text.chop(1);
        return text;
    };
    return bytes(a).compare(bytes(b));
}

// One list and the grid columns to sort it by, one refresh pair per column.
struct SortCase {
    ListId list;
    // The grid's columns, each of which a click on its title sorts by.
    QStringList columns;
};

void PrintTo(const SortCase& sortCase, std::ostream* out) {
    *out << listDefinition(sortCase.list).dataSetName.toStdString();
}

class ListSortTest : public ListsDatabaseTest, public ::testing::WithParamInterface<SortCase> {};

// For each column the test refreshes ascending and checks the values never step backwards by
// compareAsTheServer. It then refreshes descending and checks the texts are the ascending texts
// reversed. Only texts are compared there, so rows tied on the column may swap without failing.
TEST_P(ListSortTest, EveryGridColumnSortsAscendingAndDescendingReversesIt) {
    const ListDefinition& definition = listDefinition(GetParam().list);
    TFIBDataSet list(&database, &transaction);
    for (const QString& column : GetParam().columns) {
        SCOPED_TRACE(column.toStdString());
        // Apart from the column the state is empty, with no fragments, so every row of the list
        // takes part in the sort.
        refresh(list, definition, {{}, false, column, true, {}});
        const int index = list.fieldIndex(column);
        ASSERT_GE(index, 0);
        QList<FieldValue> ascending;
        for (int row = 0; row < list.recordCount(); ++row) ascending.append(list.value(row, index));
        // At least three rows are required, so the sortedness check is not met trivially.
        ASSERT_GE(ascending.size(), 3);
        EXPECT_TRUE(std::is_sorted(
            ascending.cbegin(), ascending.cend(),
            [](const FieldValue& a, const FieldValue& b) { return compareAsTheServer(a, b) < 0; }));

        refresh(list, definition, {{}, false, column, false, {}});
        QStringList descending;
        // Prepending reverses the descending rows, so equal lists mean DESC is exactly ASC turned
        // round.
        for (int row = 0; row < list.recordCount(); ++row)
            descending.prepend(list.value(row, index).asString());
        QStringList ascendingTexts;
        for (const FieldValue& value : ascending) ascendingTexts.append(value.asString());
        EXPECT_EQ(descending, ascendingTexts);
    }
}

// Every column listed here must be a field of the refreshed data set, as the ASSERT on fieldIndex
// requires.
INSTANTIATE_TEST_SUITE_P(
    EveryList, ListSortTest,
    ::testing::Values(
        SortCase{ListId::Employees,
                 {"NAZWISKO", "NREWID", "PRACOWNIK", "NIP", "TELEFON", "EMAIL", "KONTAKT"}},
        SortCase{ListId::Firms,
                 {"NIEUCZCIWY", "NAZWA", "O_RDKON", "KODPOCZT", "MIASTO", "NIP", "NIPUE", "TELEFON",
                  "WWW"}},
        SortCase{ListId::Terminy, {"AKT", "DATATERMINU", "O_RDTER", "OPISTERMINU", "INNE"}},
        SortCase{ListId::TerminarzGlobalny,
                 {"AKT", "DATATERMINU", "NRZLECENIA", "O_RDTER", "OPISTERMINU", "NAZWA", "INNE"}},
        SortCase{ListId::Uslugi,
                 {"AKT", "USLTO", "O_RDUSL", "NAZWA", "OPISUSLUGI", "NETTO", "VAT", "BRUTTO",
                  "ILOSC", "PRZYPOMNIJ"}},
        SortCase{ListId::Zlecenia,
                 {"NRZLECENIA", "LP", "DATAZLECENIA", "O_STATU", "ZNAZWA", "O_RDZLE",
                  "O_ZLECENIODAWCA", "O_OPIEKUN", "O_IDUSLUGI", "TERMIN", "DATAREALIZACJI",
                  "ZNETTO", "ZVAT", "ZBRUTTO", "CZYZAPLACONO", "TERMINPLAT", "DOZAPLATY"}},
        SortCase{ListId::Pozycje,
                 {"LP", "DATAOD", "PNAZWA", "O_STATP", "TERMIN", "O_IDUSLUGI", "O_WYKONAWCA",
                  "PNETTO", "PVAT", "PBRUTTO", "PILOSC"}},
        SortCase{ListId::Historia, {"DATACZYNNOSCI", "NAZWA", "O_WYKONAWCA", "OPISHISTORII"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) {
        // The dataset name becomes the test name suffix, which works because the first test proves
        // these names unique.
        return listDefinition(info.param.list).dataSetName.toStdString();
    });

using ListDataSetTest = ListsDatabaseTest;

// Opens each list with the default state and checks that each display hook's field is among the
// result columns.
TEST_F(ListDataSetTest, EveryDisplayHookNamesAColumnOfItsList) {
    for (ListId id : allLists()) {
        const ListDefinition& definition = listDefinition(id);
        SCOPED_TRACE(definition.dataSetName.toStdString());
        TFIBDataSet list(&database, &transaction);
        refresh(list, definition, {});
        for (const DisplayHookDefinition& hook : definition.displayHooks)
            EXPECT_GE(list.fieldIndex(hook.field), 0) << hook.field.toStdString();
    }
}

// Dialect 1 accepts a column name that two joined tables have and takes one of them;
// the join makes them equal, so the lists see the listed row's own key.
TEST_F(ListDataSetTest, AmbiguousColumnsHoldTheListedRowsKey) {
    // key selects the row through keyColumn; column is the ambiguous column and value what it must
    // read on that row.
    struct Case {
        ListId list;
        qint64 key;
        const char* column;
        qint64 value;
    };
    const Case cases[] = {
        {ListId::TerminarzGlobalny, 3, "IDZLECENIA", 2},
        {ListId::Zlecenia, 1, "IDUSLUGI", 2},
        {ListId::Pozycje, 2, "IDUSLUGI", 1},
    };
    // For example, deadline 3 reads IDZLECENIA 2, the order its own TERMINY row holds, not another
    // joined row's value.
    for (const Case& c : cases) {
        const ListDefinition& definition = listDefinition(c.list);
        SCOPED_TRACE(definition.dataSetName.toStdString());
        TFIBDataSet list(&database, &transaction);
        refresh(list, definition, {});
        // Walks to the row with the wanted key. The ASSERT then checks that the walk stopped there
        // and not at the end.
        list.first();
        while (!list.eof() && list.field(keyColumn(c.list)).asInteger() != c.key) list.next();
        ASSERT_EQ(list.field(keyColumn(c.list)).asInteger(), c.key);
        EXPECT_EQ(list.field(c.column).asInteger(), c.value);
    }
}

// The own company is read through the contractor list with its key condition turned round.
TEST_F(ListDataSetTest, OwnCompanyIsTheContractorListWithItsKeyConditionTurned) {
    // A copy, so changing its text leaves the shared definition as the other tests see it.
    ListDefinition definition = listDefinition(ListId::Firms);
    // The regular expression must match the whole line, hence .* on both sides.
    const int keyLine = definition.selectSql.indexOf(QRegularExpression(".*IDFIRMY<>1.*"));
    ASSERT_GE(keyLine, 0);
    definition.selectSql[keyLine].replace("IDFIRMY<>1", "IDFIRMY=1");
    TFIBDataSet list(&database, &transaction);
    refresh(list, definition, {});
    // Only key 1 passes the turned condition; the firms listRows inserts have keys 3 to 5.
    EXPECT_EQ(columnTexts(list, "IDFIRMY"), QStringList{"1"});
    EXPECT_EQ(list.field("NAZWA").asString(), "Właściciel");
}

}  // namespace
