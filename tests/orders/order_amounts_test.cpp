/*
 * Checks the amount rules without any window: amounts::check over the four typed texts, and
 * amounts::formatted, read and readOrZero on single values. Each check row gives the texts as
 * typed, whether saving may go on, the field and message of a refusal, and what all four fields
 * hold afterwards. One table therefore fixes both which field is refused first and how amounts are
 * rewritten into their shortest form. Every call except two reads or writes with a comma; those
 * two pass a point, to show that the separator comes from the caller.
 */
#include <gtest/gtest.h>

#include "amounts.h"
#include "qtprinters.h"

namespace {

using amounts::Field;

// Passed as the separator to every call below except the two reads that pass a point.
const QString kComma = QStringLiteral(",");

// One row of the check table; failedField is compared only for rows where passes is false, so
// passing rows carry DoZaplaty without it being checked.
struct CheckCase {
    const char* name;
    amounts::Texts typed;  // do zapłaty, netto, VAT, brutto
    bool passes;
    Field failedField;
    const char* message;
    amounts::Texts shown;  // the fields after the checks
};

// Lets gtest print a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class SavingCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SavingCheck, RefusesAtTheFirstFailureAndRewritesWhatPassed) {
    const CheckCase& c = GetParam();
    // One call gives the whole outcome: the pass flag, the message (empty on every passing row),
    // the failing field and the rewritten texts.
    const amounts::Check check = amounts::check(c.typed, kComma);
    EXPECT_EQ(check.passed, c.passes);
    EXPECT_EQ(check.message, QString::fromUtf8(c.message));
    if (!c.passes) {
        EXPECT_EQ(check.failedField, c.failedField);
    }
    // All four rewritten texts are compared on refusals too, so 12,50 in do zapłaty before a bad
    // netto must already read 12,5: fields that passed are rewritten even when a later one fails.
    EXPECT_EQ(check.rewritten.doZaplaty, c.shown.doZaplaty);
    EXPECT_EQ(check.rewritten.netto, c.shown.netto);
    EXPECT_EQ(check.rewritten.vat, c.shown.vat);
    EXPECT_EQ(check.rewritten.brutto, c.shown.brutto);
}

// Worked sums: 100,00 + 23,00 = 123,00 passes and is shown as 100, 23, 123; 100 + 50 = 150 against
// 150,01 fails by one cent, with netto named; 0,101 counts as 10 cents, so 10 + 2 = 12 cents
// agrees with 0,12. Blank netto, VAT or brutto count as 0, but an empty amount to pay is refused,
// and negatives add like any others: -10 + -2,3 = -12,3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavingCheck,
    ::testing::Values(CheckCase{"ConsistentInShortestForm",
                                {"123,00", "100,00", "23,00", "123,00"},
                                true,
                                Field::DoZaplaty,
                                "",
                                {"123", "100", "23", "123"}},
                      CheckCase{"EmptyAmountToPayIsRefused",
                                {"", "", "", ""},
                                false,
                                Field::DoZaplaty,
                                "Niepoprawna wartość kwoty do zapłaty. Popraw pole",
                                {"", "", "", ""}},
                      CheckCase{"EmptyNettoVatAndBruttoAreZero",
                                {"0", " ", "", ""},
                                true,
                                Field::DoZaplaty,
                                "",
                                {"0", "0", "0", "0"}},
                      CheckCase{"NettoNoNumber",
                                {"12,50", "12a", "0", "0"},
                                false,
                                Field::Netto,
                                "Niepoprawna wartość netto. Popraw pole",
                                {"12,5", "12a", "0", "0"}},
                      CheckCase{"VatNoNumber",
                                {"1", "1", "--1", "0"},
                                false,
                                Field::Vat,
                                "Niepoprawna kwota VAT. Popraw pole",
                                {"1", "1", "--1", "0"}},
                      CheckCase{"BruttoNoNumber",
                                {"1", "1", "0", "1,0,0"},
                                false,
                                Field::Brutto,
                                "Niepoprawna wartość brutto. Popraw pole",
                                {"1", "1", "0", "1,0,0"}},
                      // A point is no decimal separator where the separator is a comma.
                      CheckCase{"PointWhereCommaIsTheSeparator",
                                {"1.5", "1", "0", "1"},
                                false,
                                Field::DoZaplaty,
                                "Niepoprawna wartość kwoty do zapłaty. Popraw pole",
                                {"1.5", "1", "0", "1"}},
                      CheckCase{"OneCentOff",
                                {"0", "100", "50", "150,01"},
                                false,
                                Field::Netto,
                                "Wprowadzone kwoty nie zgadzają się. Popraw pola",
                                {"0", "100", "50", "150,01"}},
                      CheckCase{"BruttoTypedBelowNettoAndVat",
                                {"0", "100,00", "50,00", "30"},
                                false,
                                Field::Netto,
                                "Wprowadzone kwoty nie zgadzają się. Popraw pola",
                                {"0", "100", "50", "30"}},
                      // Whole cents are compared, so fractions of a cent that round alike agree.
                      CheckCase{"FractionsOfACentRoundedAway",
                                {"0", "0,101", "0,02", "0,12"},
                                true,
                                Field::DoZaplaty,
                                "",
                                {"0", "0,101", "0,02", "0,12"}},
                      CheckCase{"NegativeAmounts",
                                {"-5", "-10", "-2,3", "-12,3"},
                                true,
                                Field::DoZaplaty,
                                "",
                                {"-5", "-10", "-2,3", "-12,3"}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(AmountText, IsShownWithTwoDecimalsAndTheSeparatorGiven) {
    EXPECT_EQ(amounts::formatted(123, kComma), QStringLiteral("123,00"));
    // Nothing is shown as "-0,00".
    EXPECT_EQ(amounts::formatted(-0.001, kComma), QStringLiteral("0,00"));
    EXPECT_EQ(amounts::formatted(-12.5, kComma), QStringLiteral("-12,50"));
}

TEST(AmountText, ReadsWithTheSeparatorOnly) {
    // Spaces around the amount are ignored.
    EXPECT_EQ(amounts::read(QStringLiteral(" 12,5 "), kComma), 12.5);
    // No digit is needed before the separator.
    EXPECT_EQ(amounts::read(QStringLiteral(",5"), kComma), 0.5);
    // Exponent notation is read too: 1e3 is 1000.
    EXPECT_EQ(amounts::read(QStringLiteral("1e3"), kComma), 1000.0);
    EXPECT_EQ(amounts::read(QStringLiteral("12.5"), QStringLiteral(".")), 12.5);
    // With a point as the separator a comma is refused, so read accepts only the separator it is
    // given.
    EXPECT_EQ(amounts::read(QStringLiteral("12,5"), QStringLiteral(".")), std::nullopt);
    // A space inside the number, such as a thousands group, makes it unreadable.
    EXPECT_EQ(amounts::read(QStringLiteral("1 000"), kComma), std::nullopt);
    // A null text gives no value rather than zero.
    EXPECT_EQ(amounts::read(QString(), kComma), std::nullopt);
    // readOrZero turns a text that read refuses into 0.
    EXPECT_EQ(amounts::readOrZero(QStringLiteral("abc"), kComma), 0.0);
}

}  // namespace
