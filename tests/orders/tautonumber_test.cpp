/*
 * Tests the order-number routine of numbering against the settings rows AUTON, ZERUJ, ZERCO,
 * OSTMR, NUMER and FORMA that NumberingTest stores and reads back, with the day set through now.
 * PreviewNumber and TakeNumber run together inside committed, as a save runs them. LoadSettings
 * and SaveSettings move values between those rows and the fields Enabled, ResetEnabled,
 * ResetYearly, LastPeriod, Counter and NumberFormat. IsResetDue and ResetCounter are called on
 * their own, and the tests check that they leave no transaction open. Most groups are
 * parameterized over case tables, and each case's name becomes its test name.
 */
#include <gtest/gtest.h>

#include "databaseerror.h"
#include "numberingtest.h"

namespace {

// One pattern expansion: the stored FORMA and NUMER, the day, the number the preview must show,
// and the period expected afterwards.
struct NumberCase {
    const char* name;
    QString pattern;
    int counter;
    QDateTime now;
    QString expected;
    int storedPeriod;  // OSTMR after the number was taken
};

// Prints only the case name, so a failing case is reported by its name instead of as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberFromPattern : public NumberingTest, public ::testing::WithParamInterface<NumberCase> {};

// The number shown beforehand is the number consumed when both run in one
// transaction, as the order editor's save runs them.
TEST_P(NumberFromPattern, IsPreviewedAndTakenInOneTransaction) {
    const NumberCase& c = GetParam();
    setStored("FORMA", c.pattern);
    setStored("NUMER", QString::number(c.counter));
    now = c.now;

    // The preview is the value returned, and TakeNumber must then have raised the counter by one
    // and stored the period. For example, NUMER 2 on 15 March 2010 gives 3/03/2010, then NUMER 3
    // and OSTMR 201003.
    const QString number = committed([&] {
        const QString preview = numbering.PreviewNumber();
        numbering.TakeNumber();
        return preview;
    });

    EXPECT_EQ(number, c.expected);
    EXPECT_EQ(stored("NUMER"), QString::number(c.counter + 1));
    EXPECT_EQ(stored("OSTMR"), QString::number(c.storedPeriod));
    // Taking a number leaves the pattern as it was.
    EXPECT_EQ(stored("FORMA"), c.pattern);
    expectNoReport();
}

// [NR] becomes the counter plus one without padding (99 gives 100), while [MM] and [RR] are two
// digits (January 2009 gives 01 and 09) and [RRRR] is four. Every [NR] in a pattern gets the same
// number, and only upper-case tokens are replaced. Other text is copied, and a pattern without
// [NR], or an empty one, still consumes a number. Monthly periods are stored as year and month,
// e.g. 201012.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFromPattern,
    ::testing::Values(
        NumberCase{"DayMonthYear", "[NR]/[MM]/[RRRR]", 2, onDay(2010, 3, 15), "3/03/2010", 201003},
        NumberCase{"PrefixAndShortYearBeforeMonth", "ZL/[NR]/[RR][MM]", 9, onDay(2010, 12, 1),
                   "ZL/10/1012", 201012},
        NumberCase{"NumberTwice", "[NR]-[MM]-[NR]", 4, onDay(2010, 3, 15), "5-03-5", 201003},
        NumberCase{"LeadingZerosOfYearAndMonthOnly", "[NR]/[MM]/[RR]", 99, onDay(2009, 1, 31),
                   "100/01/09", 200901},
        NumberCase{"FreeText", "Twój dowolny napis - [NR]", 0, onDay(2010, 3, 15),
                   "Twój dowolny napis - 1", 201003},
        NumberCase{"TokensAreCaseSensitive", "[nr]/[mm]/[NR]", 0, onDay(2010, 3, 15), "[nr]/[mm]/1",
                   201003},
        NumberCase{"WithoutNumberTheSameEachTime", "ZLECENIE", 5, onDay(2010, 3, 15), "ZLECENIE",
                   201003},
        NumberCase{"EmptyPattern", "", 5, onDay(2010, 3, 15), "", 201003}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

// With ZERCO at R, the period stored is the year alone, 2011, not the year and month as in the
// monthly cases.
TEST_F(NumberingTest, AYearlyPeriodStoresTheYear) {
    setStored("ZERCO", "R");
    setStored("NUMER", "41");
    now = onDay(2011, 7, 4);
    committed([&] { numbering.TakeNumber(); });
    EXPECT_EQ(stored("NUMER"), "42");
    EXPECT_EQ(stored("OSTMR"), "2011");
}

// With OSTMR at 201002 and a March day, the counter still goes on from 2 to 3: a new month alone
// does not restart it.
TEST_F(NumberingTest, ARolledBackSaveGivesTheNumberBack) {
    setStored("NUMER", "2");
    setStored("OSTMR", "201002");
    const QStringList before = allStored();

    // An explicit start and rollback undoes the take. Every settings row must then read as before,
    // so the next preview shows 3/03/2010 again.
    dataModule.DBFTransaction.start();
    EXPECT_EQ(numbering.PreviewNumber(), "3/03/2010");
    numbering.TakeNumber();
    dataModule.DBFTransaction.rollback();

    EXPECT_EQ(allStored(), before);
    EXPECT_EQ(committed([&] { return numbering.PreviewNumber(); }), "3/03/2010");
}

// With AUTON at N, the preview is an empty string and TakeNumber writes nothing, not even the
// period.
TEST_F(NumberingTest, NumberingOffShowsNoNumberAndConsumesNone) {
    setStored("AUTON", "N");
    setStored("NUMER", "6");
    setStored("OSTMR", "201001");
    const QStringList before = allStored();

    committed([&] {
        EXPECT_EQ(numbering.PreviewNumber(), QString());
        numbering.TakeNumber();
    });
    EXPECT_EQ(allStored(), before);
}

// Another workstation's change counts at the next operation, not only after a restart.
TEST_F(NumberingTest, EveryNumberReadsTheSettingsAfresh) {
    // The first preview, 1/03/2010, is what the fixture's starting rows give on its March 2010
    // day. Each later preview must see the rows changed since, without any LoadSettings call.
    EXPECT_EQ(committed([&] { return numbering.PreviewNumber(); }), "1/03/2010");
    setStored("FORMA", "A-[NR]");
    setStored("NUMER", "20");
    EXPECT_EQ(committed([&] { return numbering.PreviewNumber(); }), "A-21");
    setStored("AUTON", "N");
    EXPECT_EQ(committed([&] { return numbering.PreviewNumber(); }), QString());
}

// Rows to write or remove before LoadSettings, and the field values the load must produce from
// them.
struct StoredSettingsCase {
    const char* name;
    std::vector<std::pair<QString, QString>> values;  // an empty value removes the row
    bool enabled, resetEnabled, resetYearly;
    int lastPeriod, counter;
    QString numberFormat;
};

void PrintTo(const StoredSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredSettings : public NumberingTest,
                       public ::testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(StoredSettings, LoadIntoTheWorkingCopy) {
    const StoredSettingsCase& c = GetParam();
    for (const auto& [key, value] : c.values) {
        // A null value, as kMissing is, removes the row; any other value is written.
        if (value.isNull())
            removeStored(key);
        else
            setStored(key, value);
    }
    // A copy left over from earlier must not survive a load.
    numbering.Enabled = !c.enabled;
    numbering.ResetEnabled = !c.resetEnabled;
    numbering.ResetYearly = !c.resetYearly;
    // 5 and stare match no expected value in any case, so a field the load leaves unassigned fails
    // the check.
    numbering.LastPeriod = 5;
    numbering.Counter = 5;
    numbering.NumberFormat = "stare";

    committed([&] { numbering.LoadSettings(); });

    EXPECT_EQ(numbering.Enabled, c.enabled);
    EXPECT_EQ(numbering.ResetEnabled, c.resetEnabled);
    EXPECT_EQ(numbering.ResetYearly, c.resetYearly);
    EXPECT_EQ(numbering.LastPeriod, c.lastPeriod);
    EXPECT_EQ(numbering.Counter, c.counter);
    EXPECT_EQ(numbering.NumberFormat, c.numberFormat);
    expectNoReport();
}

// A default QString is null, which LoadIntoTheWorkingCopy takes as removing the row.
const QString kMissing;

// InitialData shows the starting rows: numbering on, resets on, monthly, period and counter 0.
// Missing rows load as off, 0 and an empty pattern, not as those starting values. Only exact text
// counts: lower-case t or r and TAK load as false, and 2010/03 and 7.5 load as 0. Numbers past the
// int range, and even 2147483647, the largest int, also load as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSettings,
    ::testing::Values(
        StoredSettingsCase{"InitialData", {}, true, true, false, 0, 0, "[NR]/[MM]/[RRRR]"},
        StoredSettingsCase{"Stored",
                           {{"ZERUJ", "N"},
                            {"ZERCO", "R"},
                            {"OSTMR", "2009"},
                            {"NUMER", "123"},
                            {"FORMA", "Nr [NR]"}},
                           true,
                           false,
                           true,
                           2009,
                           123,
                           "Nr [NR]"},
        StoredSettingsCase{"MissingRows",
                           {{"AUTON", kMissing},
                            {"ZERUJ", kMissing},
                            {"ZERCO", kMissing},
                            {"OSTMR", kMissing},
                            {"NUMER", kMissing},
                            {"FORMA", kMissing}},
                           false,
                           false,
                           false,
                           0,
                           0,
                           ""},
        StoredSettingsCase{"Garbage",
                           {{"AUTON", "t"},
                            {"ZERUJ", "TAK"},
                            {"ZERCO", "r"},
                            {"OSTMR", "2010/03"},
                            {"NUMER", "7.5"}},
                           false,
                           false,
                           false,
                           0,
                           0,
                           "[NR]/[MM]/[RRRR]"},
        StoredSettingsCase{"NumbersTooLarge",
                           {{"OSTMR", "99999999999"}, {"NUMER", "2147483647"}},
                           true,
                           true,
                           false,
                           0,
                           0,
                           "[NR]/[MM]/[RRRR]"}),
    [](const ::testing::TestParamInfo<StoredSettingsCase>& info) { return info.param.name; });

// Numbering goes on from 0 when the stored counter is unreadable, and stores a
// readable one from then on.
TEST_F(NumberingTest, AnUnreadableCounterCountsAsZero) {
    // A NUMER of abc is taken as 0, so the preview shows 1/03/2010 and the readable 1 replaces the
    // text.
    setStored("NUMER", "abc");
    const QString number = committed([&] {
        const QString preview = numbering.PreviewNumber();
        numbering.TakeNumber();
        return preview;
    });
    EXPECT_EQ(number, "1/03/2010");
    EXPECT_EQ(stored("NUMER"), "1");
}

// SaveSettings(true) writes the flags and pattern, recreating the removed rows, yet keeps the
// stored OSTMR 201001 and NUMER 17 rather than the fields' 2010 and 3. SaveSettings(false) then
// writes the fields' period and counter too. Flags are stored as T or N, and ZERCO as R when
// ResetYearly is set and M when it is not.
TEST_F(NumberingTest, SaveWritesEveryKeyOrKeepsTheCounters) {
    setStored("OSTMR", "201001");
    setStored("NUMER", "17");
    for (const char* key : {"AUTON", "ZERUJ", "ZERCO", "FORMA"}) removeStored(key);
    numbering.Enabled = false;
    numbering.ResetEnabled = true;
    numbering.ResetYearly = true;
    numbering.LastPeriod = 2010;
    numbering.Counter = 3;
    numbering.NumberFormat = "[NR]/[RR]";

    committed([&] { numbering.SaveSettings(true); });
    EXPECT_EQ(allStored(), QStringList({"AUTON=N", "ZERUJ=T", "ZERCO=R", "OSTMR=201001", "NUMER=17",
                                        "FORMA=[NR]/[RR]"}));

    numbering.Enabled = true;
    numbering.ResetEnabled = false;
    numbering.ResetYearly = false;
    committed([&] { numbering.SaveSettings(false); });
    EXPECT_EQ(allStored(), QStringList({"AUTON=T", "ZERUJ=N", "ZERCO=M", "OSTMR=2010", "NUMER=3",
                                        "FORMA=[NR]/[RR]"}));
    expectNoReport();
}

// ReadCounter returns NUMER's value without putting it in Counter, which stays 3.
TEST_F(NumberingTest, ReadCounterGivesTheStoredCounterOrFails) {
    setStored("NUMER", "12");
    numbering.Counter = 3;
    EXPECT_EQ(committed([&] { return numbering.ReadCounter(); }), 12);
    EXPECT_EQ(numbering.Counter, 3);

    // 12a has trailing text, and the default QString removes the row; both must throw
    // NumberConversionError, unlike the take, which counted abc as 0.
    for (const QString& value : {QString("12a"), QString()}) {
        if (value.isNull())
            removeStored("NUMER");
        else
            setStored("NUMER", value);
        // Each failing read runs in its own transaction, rolled back after the throw so the next
        // value starts with none open.
        dataModule.DBFTransaction.start();
        EXPECT_THROW(numbering.ReadCounter(), NumberConversionError) << value.toStdString();
        dataModule.DBFTransaction.rollback();
    }
}

// Stored rows and day for one IsResetDue call, with the answer expected.
struct ResetCase {
    const char* name;
    QString zeruj, zerco, ostmr, numer;
    QDateTime now;
    bool due;
};

void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class ResetQuestion : public NumberingTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetQuestion, IsAskedOnlyWhenACountedPeriodHasPassed) {
    const ResetCase& c = GetParam();
    setStored("ZERUJ", c.zeruj);
    setStored("ZERCO", c.zerco);
    setStored("OSTMR", c.ostmr);
    setStored("NUMER", c.numer);
    now = c.now;
    EXPECT_EQ(numbering.IsResetDue(), c.due);
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

// The question is due only with ZERUJ at T, a non-zero NUMER and a non-zero OSTMR that differs
// from the current period. On 1 March 2010, 201002 is due, 201003 is not, and 201005, ahead of the
// day, is due as well. Yearly compares the year only, so 2010 becomes due on 1 January 2011.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetQuestion,
    ::testing::Values(
        ResetCase{"MonthPassed", "T", "M", "201002", "7", onDay(2010, 3, 1), true},
        ResetCase{"SameMonth", "T", "M", "201003", "7", onDay(2010, 3, 31), false},
        ResetCase{"ResetOff", "N", "M", "201002", "7", onDay(2010, 3, 1), false},
        ResetCase{"CounterZero", "T", "M", "201002", "0", onDay(2010, 3, 1), false},
        ResetCase{"FreshDatabase", "T", "M", "0", "0", onDay(2010, 3, 1), false},
        ResetCase{"NeverTakenButCounted", "T", "M", "0", "7", onDay(2010, 3, 1), false},
        ResetCase{"YearlyLaterInTheYear", "T", "R", "2010", "7", onDay(2010, 12, 31), false},
        ResetCase{"YearlyNextJanuary", "T", "R", "2010", "7", onDay(2011, 1, 1), true},
        ResetCase{"PeriodInTheFuture", "T", "M", "201005", "7", onDay(2010, 3, 1), true}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return info.param.name; });

// The answer to the reset question, and the number and NUMER that must follow it.
struct StartupAnswer {
    const char* name;
    bool reset;
    QString nextNumber;
    QString numerAfterIt;
};

void PrintTo(const StartupAnswer& c, std::ostream* os) {
    *os << c.name;
}

class AfterTheResetQuestion : public NumberingTest,
                              public ::testing::WithParamInterface<StartupAnswer> {};

// Either answer leaves the question unasked for the rest of the month: the reset, or
// the first number taken, stores the new month.
TEST_P(AfterTheResetQuestion, NumberingGoesOnInTheNewPeriod) {
    const StartupAnswer& c = GetParam();
    setStored("OSTMR", "201002");
    setStored("NUMER", "7");
    setStored("FORMA", "[NR]/[MM]");
    now = onDay(2010, 3, 2);

    // NUMER 7 with OSTMR 201002 on 2 March 2010 makes the question due.
    ASSERT_TRUE(numbering.IsResetDue());
    if (c.reset) {
        // ResetCounter commits by itself, setting NUMER to 0 and OSTMR to the current month, so
        // the question is no longer due even before a number is taken.
        numbering.ResetCounter();
        EXPECT_FALSE(dataModule.DBFTransaction.isActive());
        EXPECT_EQ(allStored(), QStringList({"AUTON=T", "ZERUJ=T", "ZERCO=M", "OSTMR=201003",
                                            "NUMER=0", "FORMA=[NR]/[MM]"}));
        EXPECT_FALSE(numbering.IsResetDue());
    }
    // After a reset the next number is 1/03; without one it goes on from 7 to 8/03, and either way
    // the take stores 201003.
    const QString number = committed([&] {
        const QString preview = numbering.PreviewNumber();
        numbering.TakeNumber();
        return preview;
    });
    EXPECT_EQ(number, c.nextNumber);
    EXPECT_EQ(stored("NUMER"), c.numerAfterIt);
    EXPECT_EQ(stored("OSTMR"), "201003");
    EXPECT_FALSE(numbering.IsResetDue());
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterTheResetQuestion,
                         ::testing::Values(StartupAnswer{"Yes", true, "1/03", "1"},
                                           StartupAnswer{"No", false, "8/03", "8"}),
                         [](const ::testing::TestParamInfo<StartupAnswer>& info) {
                             return info.param.name;
                         });

TEST_F(NumberingTest, AFailedResetChangesNothingAndEndsItsTransaction) {
    setStored("OSTMR", "201002");
    setStored("NUMER", "7");
    ASSERT_TRUE(numbering.IsResetDue());
    const QStringList before = allStored();
    // The OSTMR write that comes before the refused one must be undone as well: all rows stay as
    // before, and the question is still due.
    refuseWriting("NUMER");  // written after OSTMR

    EXPECT_THROW(numbering.ResetCounter(), DatabaseError);
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(allStored(), before);
    EXPECT_TRUE(numbering.IsResetDue());
}

TEST_F(NumberingTest, AFailedResetCheckEndsItsTransaction) {
    // Without the SYSTEM table the check's read fails, and the DatabaseError must still leave no
    // transaction open.
    run({"DROP TABLE SYSTEM"});
    EXPECT_THROW(numbering.IsResetDue(), DatabaseError);
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

}  // namespace
