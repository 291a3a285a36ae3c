// What a position needs before its window closes confirmed: the checks in their order,
// their messages, and the fields rewritten as they were read.
#include <gtest/gtest.h>

#include "calendardatefield.h"
#include "positioncheck.h"
#include "qtprinters.h"

namespace {

using positioncheck::Field;

// One row of the table: the six texts plus the two date flags, whether the check passes, and on a
// refusal the field it names and its exact message.
struct CheckCase {
    const char* name;
    positioncheck::Texts texts;
    bool passed;
    // Compared only when passed is false, so passing cases leave this and message as {}.
    Field failedField;
    QString message;
    // The rewritten quantity, ordinal and netto; unchecked when empty.
    const char* ilosc;
    const char* lp;
    const char* netto;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// A position that passes: name, quantity, ordinal, netto + VAT = brutto.
positioncheck::Texts valid() {
    // 10,00 + 2,30 = 12,30, so the amounts agree in whole cents and every check passes.
    return {QStringLiteral("Projekt"), QStringLiteral("2"),    QStringLiteral("3"),
            QStringLiteral("10,00"),   QStringLiteral("2,30"), QStringLiteral("12,30")};
}
// Copies the valid position and applies one change, so each case differs from Valid in just the
// field it tests; only captureless lambdas convert to this function pointer.
positioncheck::Texts with(void (*change)(positioncheck::Texts&)) {
    positioncheck::Texts texts = valid();
    change(texts);
    return texts;
}

// Messages shared by several cases, each compared whole with result.message.
const QString kName = QStringLiteral("Niepodano nazwy pozycji. Popraw pole");
const QString kQuantity = QStringLiteral("Niepoprawna wartość ilości. Popraw pole");
const QString kLp = QStringLiteral("Niepoprawna wartość liczby porządkowej. Popraw pole");
const QString kMismatch = QStringLiteral("Wprowadzone kwoty nie zgadzają się. Popraw pola");

// Holds no state; each CheckCase becomes one test, named by the generator at the end of the table.
class PositionCheck : public ::testing::TestWithParam<CheckCase> {};

// One test per case; the expected rewrites are checked on refusals too, though refusals here
// mostly leave them empty.
TEST_P(PositionCheck, RefusesInTheOrderOfTheChecks) {
    const CheckCase& c = GetParam();
    // The separator "," is what makes "10,00" a number here; an amount with two separators, as in
    // VatNoNumber, is refused.
    const positioncheck::Result result = positioncheck::check(c.texts, QStringLiteral(","));
    // The check's own message is printed on a mismatch, to show which rule fired.
    EXPECT_EQ(result.passed, c.passed) << result.message.toStdString();
    // On a pass, the field and message are left unchecked, whatever the result holds.
    if (!c.passed) {
        EXPECT_EQ(result.failedField, c.failedField);
        EXPECT_EQ(result.message, c.message);
    }
    // An empty expectation starts with the terminator, so "" skips the comparison; Valid checks
    // all three rewrites, most refusals none.
    if (*c.ilosc) {
        EXPECT_EQ(result.rewritten.ilosc, QString::fromUtf8(c.ilosc));
    }
    if (*c.lp) {
        EXPECT_EQ(result.rewritten.lp, QString::fromUtf8(c.lp));
    }
    // Netto is checked only in Valid ("10,00") and BlankAmountsAreZero, where a blank netto
    // becomes "0".
    if (*c.netto) {
        EXPECT_EQ(result.rewritten.netto, QString::fromUtf8(c.netto));
    }
}

// Refusals name the earliest failing check, in the order name, quantity, ordinal, amounts, DataOd,
// Termin; cases with several bad fields prove that order. Rewrites show the normal form: quantity
// "2,50" becomes "2,5", ordinal " 007 " becomes "7", "0,00" becomes "0". The ordinal must fit a
// 32-bit int: 2147483647 and -2147483648 pass, and one beyond either fails. Amounts are compared
// in whole cents, so 0,1 + 0,2 matches 0,3 and 10,004 + 0 matches 10; a mismatch is reported on
// Netto.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionCheck,
    ::testing::Values(
        CheckCase{"Valid", valid(), true, {}, {}, "2", "3", "10,00"},
        CheckCase{"NameOfBlanks", with([](auto& t) { t.nazwa = "   "; }), false, Field::Nazwa,
                  kName, "", "", ""},
        // Nothing but a name: quantity and amounts 0 are a position all the same.
        CheckCase{"NameAndZeros",
                  {"Projekt", "0,00", "0", "0,00", "0,00", "0,00"},
                  true,
                  {},
                  {},
                  "0",
                  "0",
                  ""},
        CheckCase{
            "BlankAmountsAreZero", {"Projekt", "1", "0", " ", "", ""}, true, {}, {}, "", "", "0"},
        CheckCase{"EmptyQuantity", with([](auto& t) { t.ilosc = ""; }), false, Field::Ilosc,
                  kQuantity, "", "", ""},
        CheckCase{"QuantityNoNumber", with([](auto& t) { t.ilosc = "dwa"; }), false, Field::Ilosc,
                  kQuantity, "", "", ""},
        CheckCase{"QuantityShortest",
                  with([](auto& t) { t.ilosc = "2,50"; }),
                  true,
                  {},
                  {},
                  "2,5",
                  "",
                  ""},
        CheckCase{"LpText", with([](auto& t) { t.lp = "trzy"; }), false, Field::Lp, kLp, "2", "",
                  ""},
        CheckCase{"LpPastInteger", with([](auto& t) { t.lp = "2147483648"; }), false, Field::Lp,
                  kLp, "", "", ""},
        CheckCase{"LpBelowInteger", with([](auto& t) { t.lp = "-2147483649"; }), false, Field::Lp,
                  kLp, "", "", ""},
        CheckCase{"LpFraction", with([](auto& t) { t.lp = "1.5"; }), false, Field::Lp, kLp, "", "",
                  ""},
        CheckCase{"LpFractionWithComma", with([](auto& t) { t.lp = "1,5"; }), false, Field::Lp, kLp,
                  "", "", ""},
        CheckCase{"LpEmpty", with([](auto& t) { t.lp = ""; }), false, Field::Lp, kLp, "", "", ""},
        CheckCase{"LpLargest",
                  with([](auto& t) { t.lp = "2147483647"; }),
                  true,
                  {},
                  {},
                  "",
                  "2147483647",
                  ""},
        CheckCase{"LpSmallest",
                  with([](auto& t) { t.lp = "-2147483648"; }),
                  true,
                  {},
                  {},
                  "",
                  "-2147483648",
                  ""},
        CheckCase{"LpWithBlanksAndZeros",
                  with([](auto& t) { t.lp = " 007 "; }),
                  true,
                  {},
                  {},
                  "",
                  "7",
                  ""},
        CheckCase{"NettoNoNumber", with([](auto& t) { t.netto = "dziesięć"; }), false, Field::Netto,
                  "Niepoprawna wartość netto. Popraw pole", "", "", ""},
        CheckCase{"VatNoNumber", with([](auto& t) { t.vat = "2,3,0"; }), false, Field::Vat,
                  "Niepoprawna kwota VAT. Popraw pole", "", "", ""},
        CheckCase{"BruttoNoNumber", with([](auto& t) { t.brutto = "x"; }), false, Field::Brutto,
                  "Niepoprawna wartość brutto. Popraw pole", "", "", ""},
        CheckCase{"OneCentOff", with([](auto& t) { t.brutto = "12,31"; }), false, Field::Netto,
                  kMismatch, "", "", ""},
        // 0.1 + 0.2 is no 0.3 in floating point; in whole cents it is.
        CheckCase{"CentsNotFloatingPoint",
                  {"Projekt", "1", "1", "0,1", "0,2", "0,3"},
                  true,
                  {},
                  {},
                  "",
                  "",
                  ""},
        CheckCase{"FractionsOfACentRounded",
                  {"Projekt", "1", "1", "10,004", "0", "10"},
                  true,
                  {},
                  {},
                  "",
                  "",
                  ""},
        CheckCase{"NameBeforeQuantity",
                  {"", "x", "x", "x", "x", "x"},
                  false,
                  Field::Nazwa,
                  kName,
                  "",
                  "",
                  ""},
        CheckCase{"QuantityBeforeLp",
                  {"Projekt", "x", "x", "x", "x", "x"},
                  false,
                  Field::Ilosc,
                  kQuantity,
                  "",
                  "",
                  ""},
        CheckCase{"LpBeforeAmounts",
                  {"Projekt", "1", "x", "x", "x", "x"},
                  false,
                  Field::Lp,
                  kLp,
                  "",
                  "",
                  ""},
        CheckCase{"IncompleteDataOd", with([](auto& t) { t.dataOdIncomplete = true; }), false,
                  Field::DataOd, CalendarDateField::incompleteMessage("Data pozycji"), "", "", ""},
        CheckCase{"IncompleteTermin", with([](auto& t) { t.terminIncomplete = true; }), false,
                  Field::Termin, CalendarDateField::incompleteMessage("Termin realizacji"), "", "",
                  ""},
        // The dates come after the checks of the other fields.
        CheckCase{"AmountsBeforeDates",
                  {"Projekt", "1", "1", "1", "1", "1", true, true},
                  false,
                  Field::Netto,
                  kMismatch,
                  "",
                  "",
                  ""},
        CheckCase{"DataOdBeforeTermin", with([](auto& t) {
                      // With both dates incomplete, DataOd is the one reported, since it is
                      // checked before Termin.
                      t.dataOdIncomplete = true;
                      t.terminIncomplete = true;
                  }),
                  false, Field::DataOd, CalendarDateField::incompleteMessage("Data pozycji"), "",
                  "", ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
