/*
 * These tests check how the numbering settings window loads and saves the stored numbering
 * settings, with the fixture clock at 15 March 2010. Each test stores values with setStored, loads
 * the fields with loadNumberingFields and changes some of them. In some tests another workstation
 * then commits a counter, and the test saves with saveNumberingFields. The results are checked
 * through allStored, the outcome, a closed DBFTransaction and the error report. The cases cover
 * storing the counter only when typed, a counter changed between load and save, rollback of a
 * failed save, and rewriting the last period when switching between monthly and yearly reset.
 */
#include <gtest/gtest.h>

#include <optional>

#include "numberingoptions.h"
#include "numberingtest.h"

namespace {

class NumberingOptionsTest : public NumberingTest {
protected:
    // A number taken and committed by another workstation.
    void anotherWorkstationTakes(const QString& numer) {
        // NUMER and OSTMR are written committed, with OSTMR as the current period, for example
        // 201003 under monthly reset on 15 March 2010.
        setStored("NUMER", numer);
        setStored("OSTMR", QString::number(numbering.CurrentPeriod()));
    }
};

TEST_F(NumberingOptionsTest, TheWindowOpensWithTheStoredSettings) {
    setStored("AUTON", "N");
    setStored("ZERCO", "R");
    setStored("NUMER", "12");
    setStored("FORMA", "[NR]/[RR]");
    const NumberingFields fields = loadNumberingFields(numbering);
    EXPECT_FALSE(fields.enabled);
    EXPECT_TRUE(fields.resetEnabled);
    EXPECT_TRUE(fields.resetYearly);
    EXPECT_EQ(fields.numberFormat, "[NR]/[RR]");
    EXPECT_EQ(fields.lastNumber, "12");
    // Loading reads the settings without leaving a transaction open.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

struct CounterFieldCase {
    const char* name;
    std::optional<QString> typed;           // nullopt: the field as the window opened
    std::optional<QString> takenMeanwhile;  // NUMER committed elsewhere after opening
    QString numer, ostmr;                   // stored afterwards
};

void PrintTo(const CounterFieldCase& c, std::ostream* os) {
    *os << c.name;
}

class SavingTheCounterField : public NumberingOptionsTest,
                              public ::testing::WithParamInterface<CounterFieldCase> {};

// Worked through the cases: left untouched, NUMER stays 7 and OSTMR stays 201002. A typed 15 or 0
// is stored with the current period 201003. A number committed meanwhile (8) is kept, not
// overwritten. Text that is not a number leaves 7/201002 as they were.
TEST_P(SavingTheCounterField, StoresOnlyATypedNumber) {
    const CounterFieldCase& c = GetParam();
    setStored("OSTMR", "201002");
    setStored("NUMER", "7");
    NumberingFields fields = loadNumberingFields(numbering);
    fields.enabled = false;
    fields.resetEnabled = false;
    fields.numberFormat = "ZL/[NR]";
    if (c.typed) fields.lastNumber = *c.typed;
    if (c.takenMeanwhile) anotherWorkstationTakes(*c.takenMeanwhile);

    const NumberingSaveOutcome outcome = saveNumberingFields(numbering, fields);

    EXPECT_EQ(outcome.result, NumberingSaveResult::Saved);
    // ZERUJ is N because resetEnabled was cleared. ZERCO is M because resetYearly keeps its loaded
    // value.
    EXPECT_EQ(allStored(), QStringList({"AUTON=N", "ZERUJ=N", "ZERCO=M", "OSTMR=" + c.ostmr,
                                        "NUMER=" + c.numer, "FORMA=ZL/[NR]"}));
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavingTheCounterField,
    ::testing::Values(CounterFieldCase{"Untouched", std::nullopt, std::nullopt, "7", "201002"},
                      // Overwriting it with the number shown would hand out number 8 a second time.
                      CounterFieldCase{"UntouchedWhileAnotherWorkstationTookANumber", std::nullopt,
                                       QString("8"), "8", "201003"},
                      CounterFieldCase{"Typed", QString("15"), std::nullopt, "15", "201003"},
                      CounterFieldCase{"TypedZero", QString("0"), std::nullopt, "0", "201003"},
                      CounterFieldCase{"TypedNotANumber", QString("piętnaście"), std::nullopt, "7",
                                       "201002"}),
    [](const ::testing::TestParamInfo<CounterFieldCase>& info) { return info.param.name; });

// Records whether the write transaction was still open when a message appeared.
class MessagesWatchingTransaction : public ScriptedMessages {
public:
    explicit MessagesWatchingTransaction(const TFIBTransaction& transaction)
        : m_transaction(transaction) {}
    // Records whether the transaction is open when the message is answered, and then answers as
    // scripted.
    bool answer(const ShownMessage& message) override {
        openAtMessage = m_transaction.isActive();
        return ScriptedMessages::answer(message);
    }
    bool openAtMessage = false;

private:
    const TFIBTransaction& m_transaction;
};

// The window loaded 7, the user typed 3, and another workstation then committed 9. The save must
// not store 3 over 9.
TEST_F(NumberingOptionsTest, ACounterChangedMeanwhileIsShownAndNothingIsSaved) {
    setStored("NUMER", "7");
    NumberingFields fields = loadNumberingFields(numbering);
    fields.lastNumber = "3";
    fields.numberFormat = "ZL/[NR]";
    fields.enabled = false;
    anotherWorkstationTakes("9");
    const QStringList before = allStored();

    // The window puts the stored value into the field before the message appears, and
    // the transaction is not held open while the user reads it.
    MessagesWatchingTransaction watching(dataModule.DBFTransaction);
    std::optional<int> shownInField;
    qsizetype messagesBeforeField = -1;
    // The callback records the value placed in the field and the number of messages shown so far.
    // Zero messages at that moment means the field is updated before the message appears.
    const NumberingSaveOutcome outcome = saveNumberingFields(numbering, fields, [&](int value) {
        shownInField = value;
        messagesBeforeField = watching.shown().size();
    });

    EXPECT_EQ(outcome.result, NumberingSaveResult::CounterChanged);
    EXPECT_EQ(outcome.storedCounter, 9);
    EXPECT_EQ(shownInField, 9);
    EXPECT_EQ(messagesBeforeField, 0);
    ASSERT_EQ(watching.shown().size(), 1);
    // The transaction is already closed when the message is answered.
    EXPECT_FALSE(watching.openAtMessage);
    EXPECT_EQ(watching.shown()[0].kind, ShownMessage::Kind::Information);
    EXPECT_EQ(watching.shown()[0].title, "Uwaga");
    EXPECT_EQ(watching.shown()[0].text,
              "Ostatnio użyty numer został zmieniony w międzyczasie. Jeśli chcesz go nadal "
              "zmienić, wprowadź pożądaną wartość ponownie.");
    EXPECT_EQ(allStored(), before);
    // A changed counter is not an error, so nothing is logged.
    EXPECT_TRUE(logged().isEmpty());

    // Typing the wish again over the value now shown stores it.
    watching.clear();
    // Calling the save again with the same fields object stores 3 and shows no message.
    EXPECT_EQ(saveNumberingFields(numbering, fields).result, NumberingSaveResult::Saved);
    EXPECT_EQ(stored("NUMER"), "3");
    EXPECT_EQ(stored("FORMA"), "ZL/[NR]");
    EXPECT_TRUE(watching.shown().isEmpty());
}

struct SaveFailure {
    const char* name;
    QString storedNumer;
    QString refusedKey;  // empty: none
    QString reportStart;
};

void PrintTo(const SaveFailure& c, std::ostream* os) {
    *os << c.name;
}

class FailedSave : public NumberingOptionsTest,
                   public ::testing::WithParamInterface<SaveFailure> {};

// A check constraint from refuseWriting makes the write of that key fail. In the other case, a
// NUMER of "abc" is stored that cannot be read as an integer. Either failure must leave Failed, a
// closed transaction, all six values as before, and one report with kNumberingSaveErrorCode.
TEST_P(FailedSave, IsRolledBackAndReported) {
    const SaveFailure& c = GetParam();
    setStored("NUMER", c.storedNumer);
    NumberingFields fields = loadNumberingFields(numbering);
    fields.enabled = false;
    fields.lastNumber = "5";
    if (!c.refusedKey.isEmpty()) refuseWriting(c.refusedKey);
    const QStringList before = allStored();

    EXPECT_EQ(saveNumberingFields(numbering, fields).result, NumberingSaveResult::Failed);
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(allStored(), before);
    expectOneReport(kNumberingSaveErrorCode, c.reportStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(
        // FORMA is written last, after everything else was written in the transaction.
        SaveFailure{"DatabaseError", "7", "FORMA", "SQLCODE: "},
        SaveFailure{"StoredCounterNotANumber", "abc", "", "'abc' is not a valid integer value"}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return info.param.name; });

struct PeriodChange {
    const char* name;
    QString zerco, ostmr;  // stored before
    bool yearly;           // chosen in the window
    std::optional<QString> typed;
    QString storedOstmr, storedNumer;
    bool resetDue;
};

void PrintTo(const PeriodChange& c, std::ostream* os) {
    *os << c.name;
}

class ChangingThePeriod : public NumberingOptionsTest,
                          public ::testing::WithParamInterface<PeriodChange> {};

// The stored period takes the form of the new one, so that the change alone does not
// bring up the reset question, while a period that has really passed still does.
TEST_P(ChangingThePeriod, StoresTheLastPeriodInTheNewForm) {
    const PeriodChange& c = GetParam();
    setStored("ZERCO", c.zerco);
    setStored("OSTMR", c.ostmr);
    setStored("NUMER", "5");
    NumberingFields fields = loadNumberingFields(numbering);
    fields.resetYearly = c.yearly;
    if (c.typed) fields.lastNumber = *c.typed;

    ASSERT_EQ(saveNumberingFields(numbering, fields).result, NumberingSaveResult::Saved);
    // Worked through the cases: yearly from 201002 gives 2010, no reset due. Yearly from 200911
    // gives 2009, reset due. Monthly from 2010 gives 201003. Monthly from 2009 gives 200912, reset
    // due. A never-taken 0 stays 0. A typed counter takes the current period 2010. Keeping monthly
    // leaves 201002, and since March has come, the reset is due.
    EXPECT_EQ(stored("ZERCO"), c.yearly ? "R" : "M");
    EXPECT_EQ(stored("OSTMR"), c.storedOstmr);
    EXPECT_EQ(stored("NUMER"), c.storedNumer);
    EXPECT_EQ(numbering.IsResetDue(), c.resetDue);
    expectNoReport();
}

// The clock stands at 15 March 2010.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangingThePeriod,
    ::testing::Values(
        PeriodChange{"ToYearlyThisYear", "M", "201002", true, std::nullopt, "2010", "5", false},
        PeriodChange{"ToYearlyLastYear", "M", "200911", true, std::nullopt, "2009", "5", true},
        PeriodChange{"ToMonthlyThisYear", "R", "2010", false, std::nullopt, "201003", "5", false},
        PeriodChange{"ToMonthlyLastYear", "R", "2009", false, std::nullopt, "200912", "5", true},
        PeriodChange{"NeverTaken", "M", "0", true, std::nullopt, "0", "5", false},
        PeriodChange{"AlreadyInTheNewForm", "M", "2009", true, std::nullopt, "2009", "5", true},
        PeriodChange{"WithATypedCounter", "M", "200911", true, QString("1"), "2010", "1", false},
        PeriodChange{"UnchangedKeepsAnOldPeriod", "M", "201002", false, std::nullopt, "201002", "5",
                     true}),
    [](const ::testing::TestParamInfo<PeriodChange>& info) { return info.param.name; });

}  // namespace
