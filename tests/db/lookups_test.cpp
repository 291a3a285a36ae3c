/*
 * Opens each lookup text by its dataset name with the case's parameters and compares one column
 * with the expected values. It also checks which dataset names have a lookup text. Every case
 * reads through the fixture's read transaction. lookupSelect supplies the text, setParameters
 * binds the case's map, and columnTexts reads the column in returned order.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include "listsfixture.h"
#include "lookups.h"
#include "qtprinters.h"

namespace {

struct LookupCase {
    const char* name;
    const char* dataSet;
    QVariantMap parameters;
    const char* column;
    // The column's values in the order the data set returns them.
    QStringList values;
    // false: the text has no ORDER BY and only the set of values counts.
    bool ordered = true;
};

void PrintTo(const LookupCase& lookupCase, std::ostream* out) {
    *out << lookupCase.name;
}

class LookupTest : public ListsDatabaseTest, public ::testing::WithParamInterface<LookupCase> {};

// The text is set before parameters are bound and before the lookup opens, the same order refresh
// uses for the lists.
TEST_P(LookupTest, LookupOpensWithTheRowsItIsFor) {
    const LookupCase& lookupCase = GetParam();
    const QStringList select = lookupSelect(lookupCase.dataSet);
    // lookupSelect gives an empty list for a name with no lookup, as the last test shows for
    // DBFZlecenia.
    ASSERT_FALSE(select.isEmpty());
    TFIBDataSet lookup(&database, &transaction);
    lookup.setSelectSql(select);
    setParameters(lookup, lookupCase.parameters);
    lookup.open();
    QStringList values = columnTexts(lookup, lookupCase.column);
    QStringList expected = lookupCase.values;
    // Sorting both sides turns the check into one of equal contents. For example, rights 1, 2 and
    // 12 in any order both sort to 1, 12, 2.
    if (!lookupCase.ordered) {
        values.sort();
        expected.sort();
    }
    EXPECT_EQ(values, expected);
}

// VatRatesInTextOrder expects 5 after 23 because the values compare as text. The Login cases show
// that the name and HASLO must both match in case, so Admin or Tulip find nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryLookup, LookupTest,
    ::testing::Values(
        LookupCase{"DictionaryOfOrderKinds",
                   "DBFDictionary",
                   {{"IDSLOWNIK", "RDZLE"}},
                   "OPIS",
                   {"Pilne", "Zwykłe"}},
        LookupCase{"DictionaryKeepsItsSpareTexts",
                   "DBFDictionary",
                   {{"IDSLOWNIK", "RDZLE"}},
                   "UZUP1",
                   {"", "z"}},
        LookupCase{"ContractorKinds", "DBFFirmClass", {}, "OPIS", {"Detal", "Hurtownia"}},
        LookupCase{"DeadlineKinds", "DBFRodzajTerminu", {}, "OPIS", {"Odbiór", "Spotkanie"}},
        LookupCase{"ServiceKinds", "DBFRodzajUslugi", {}, "OPIS", {"Druk", "Oprawa"}},
        LookupCase{"ServiceTypes", "DBFTypUslugi", {}, "KOD", {"3", "2", "1"}},
        LookupCase{"OrderKinds", "DBFRodzajZlecenia", {}, "KOD", {"108", "107"}},
        LookupCase{"OrderNames", "DBFNazwyZlecen", {}, "OPIS", {"Plakaty", "Ulotki"}},
        LookupCase{"PositionNames", "DBFNazwyPozycji", {}, "OPIS", {"Korekta", "Projekt"}},
        LookupCase{"VatRatesInTextOrder", "DBFVat", {}, "OPIS", {"0", "23", "5", "8"}},
        LookupCase{"OrderStatusesInCodeOrder", "DBFStatZlec", {}, "KOD", {"4", "5", "6", "7"}},
        LookupCase{"PositionStatusesInCodeOrder", "DBFStatPoz", {}, "KOD", {"8", "9", "10", "11"}},
        LookupCase{"EmployeesToChoose",
                   "DBFEmployeesPrompt",
                   {},
                   "PRACOWNIK",
                   {"Kowalska Anna(A7)", "Nowak Jan(E1)", "Zieliński (Z3)"}},
        LookupCase{"ContractorsToChoose", "DBFFirmsPrompt", {}, "IDFIRMY", {"5", "3", "4"}},
        LookupCase{"ServicesToChoose", "DBFUslugiPrompt", {}, "IDUSLUGI", {"3", "2", "1"}},
        LookupCase{
            "ServicesToChooseCarryTheirPrices", "DBFUslugiPrompt", {}, "NETTO", {"1", "100", "10"}},
        LookupCase{"Users", "DBFUsers", {}, "NAZWA", {"admin", "jan"}},
        LookupCase{
            "RightsOfAUser", "DBFRights", {{"NAZWA", "jan"}}, "UPR", {"1", "12", "2"}, false},
        LookupCase{"RightsOfAUserWithout", "DBFRights", {{"NAZWA", "admin"}}, "UPR", {}},
        LookupCase{
            "OneRightHeld", "DBFFindRights", {{"NAZWA", "jan"}, {"UPR", "12"}}, "UPR", {"12"}},
        LookupCase{"OneRightNotHeld", "DBFFindRights", {{"NAZWA", "jan"}, {"UPR", "3"}}, "UPR", {}},
        LookupCase{"OneUser", "DBFUser", {{"NAZWA", "jan"}}, "SUPERVISOR", {"N"}},
        LookupCase{"Login",
                   "DBFLogin",
                   {{"NAZWA", "admin"}, {"HASLO", "tulip"}},
                   "OPIS",
                   {"Administrator"}},
        LookupCase{"LoginWithAWrongPassword",
                   "DBFLogin",
                   {{"NAZWA", "admin"}, {"HASLO", "Tulip"}},
                   "OPIS",
                   {}},
        LookupCase{"LoginWithTheNameInAnotherCase",
                   "DBFLogin",
                   {{"NAZWA", "Admin"}, {"HASLO", "tulip"}},
                   "OPIS",
                   {}},
        LookupCase{"OwnCompany", "DBFFirm", {}, "NAZWA", {"Właściciel"}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// The names must match in count and in order. A name without a lookup, such as DBFZlecenia, yields
// an empty text.
TEST(LookupsTest, EveryDataSetOfTheDataModuleHasOneText) {
    const QStringList names = {
        "DBFDictionary",  "DBFFirmClass",      "DBFRodzajTerminu", "DBFRodzajUslugi",
        "DBFTypUslugi",   "DBFRodzajZlecenia", "DBFNazwyZlecen",   "DBFNazwyPozycji",
        "DBFVat",         "DBFStatZlec",       "DBFStatPoz",       "DBFEmployeesPrompt",
        "DBFFirmsPrompt", "DBFUslugiPrompt",   "DBFUsers",         "DBFRights",
        "DBFFindRights",  "DBFUser",           "DBFLogin",         "DBFFirm"};
    QStringList defined;
    for (const LookupDefinition& lookup : allLookups()) defined.append(lookup.dataSetName);
    EXPECT_EQ(defined, names);
    EXPECT_TRUE(lookupSelect("DBFZlecenia").isEmpty());
}

}  // namespace
