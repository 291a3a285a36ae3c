/*
 * Tests the work the main window runs on its first paint after a login, and the free function
 * notesDueAtStart that picks the notes to pop up. That work is the tip of the day, writing the
 * options, the deadline check and showing due notes. The FirstPaint fixture replaces the window's
 * services with lambdas that each append one line to calls, so a test compares the order of those
 * lines. The tip lambda returns tipBoxAtClose as the state of the box when the tip closes. startAs
 * must finish before runFirstPaint, which does its work once per start.
 */
#include <QTest>

#include "inifile.h"
#include "mainwindowtest.h"
#include "notereminder.h"
#include "qtprinters.h"
#include "tvxutilities.h"

namespace {

// What the first paint called, in order.
class FirstPaint : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Stored before makeWindows so the tip step is on; the base fixture stores it off.
        storeOptions([](TconfigPP& o) { o.pokazujPoradeDnia = true; });
        makeWindows();
        MainWindowServices& s = main().services();
        // Records the argument the window passes, not the returned box state; returning true tells
        // the window the box was ticked.
        s.showTipOfTheDay = [this](bool dontShowAgain) {
            calls << QStringLiteral("tip %1").arg(dontShowAgain);
            return tipBoxAtClose;
        };
        s.checkDeadlines = [this](bool announceEmpty) {
            calls << QStringLiteral("check %1").arg(announceEmpty);
        };
        // Reads the test's note slots at each call, so a test may fill notes after SetUp.
        s.notes = [this] { return notes; };
        s.showNote = [this](const NoteSlot& note) {
            calls << QStringLiteral("note %1").arg(note.number);
        };
    }

    QStringList calls;
    bool tipBoxAtClose = false;
    std::vector<NoteSlot> notes;
};

TEST_F(FirstPaint, ShowsTheTipThenWritesTheOptionsThenChecksDeadlinesThenShowsDueNotes) {
    notes = {{1, QStringLiteral("Zadzwonić"), QStringLiteral("11-03-2010")},
             {2, QStringLiteral("Za późno"), QStringLiteral("20-03-2010")},
             {3, QStringLiteral("Zapłacić"), QStringLiteral("10-03-2010")}};
    tipBoxAtClose = true;  // "Nie pokazuj tego więcej" ticked by the user
    ASSERT_TRUE(startAs());

    windows->startup.runFirstPaint();
    // Note 2, dated ten days ahead, falls outside the range the window uses and is not shown;
    // notes 1 and 3 keep their slot order.
    EXPECT_EQ(calls, (QStringList{"tip 0", "check 0", "note 1", "note 3"}));
    // The true returned by the tip turns the option off in memory as well as in the file.
    EXPECT_FALSE(main().options().pokazujPoradeDnia);
    EXPECT_FALSE(windows->startup.firstPaintPending());

    // Written before the check: the cleared first-login flag and the tip's answer.
    IniFile ini(optionsFilePath(appData.dataFolder()));
    EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("cbFirstLog"), {}), "0");
    EXPECT_EQ(ini.readString(QStringLiteral("OPTIONS"), QStringLiteral("pokazujPoradeDnia"), {}),
              "0");

    // Once per start.
    calls.clear();
    // A second call after the first has run records nothing.
    windows->startup.runFirstPaint();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(FirstPaint, RunsByItselfOnTheFirstPaintOfTheShownWindow) {
    ASSERT_TRUE(startAs());
    main().show();
    // Nothing calls runFirstPaint here: showing the window makes it paint, and the wait of up to
    // 3000 ms ends once the pending flag drops.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !windows->startup.firstPaintPending(); }, 3000));
    // No note line, as notes stays empty; the tip shows because SetUp turned it on.
    EXPECT_EQ(calls, (QStringList{"tip 0", "check 0"}));
}

struct OptionCase {
    const char* name;
    bool tip, checkEvents, checkNotes;
    QList<int> rights;
    QStringList expected;
};

class FirstPaintOptions : public FirstPaint, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(FirstPaintOptions, EachStepRunsOnlyWithItsOptionAndRight) {
    const OptionCase& c = GetParam();
    // Destroys the windows from the automatic SetUp before SetUp runs again; make_unique alone
    // would build the new windows while the old ones still exist.
    windows.reset();
    SetUp();
    // Overrides the options that the repeated SetUp just stored, before the start reads them.
    storeOptions([&c](TconfigPP& o) {
        o.pokazujPoradeDnia = c.tip;
        o.sprawdzajZdarzenia = c.checkEvents;
        o.sprawdzajNotatki = c.checkNotes;
    });
    notes = {{4, QStringLiteral("Dziś"), QStringLiteral("10-03-2010")}};
    // addUser inserts the password 'abc', which the login below types.
    addUser(QStringLiteral("jan"), c.rights);
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    windows->startup.runFirstPaint();
    // The note dated today shows only when both the notes option and the user's right allow it.
    EXPECT_EQ(calls, c.expected);
}

// NoNotesRight differs from AllOn only in its right code, and that change alone removes the note
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPaintOptions,
    ::testing::Values(OptionCase{"AllOn", true, true, true, {18}, {"tip 0", "check 0", "note 4"}},
                      OptionCase{"NoTip", false, true, true, {18}, {"check 0", "note 4"}},
                      OptionCase{"NoCheck", true, false, true, {18}, {"tip 0", "note 4"}},
                      OptionCase{"NoNotesOption", true, true, false, {18}, {"tip 0", "check 0"}},
                      OptionCase{"NoNotesRight", true, true, true, {17}, {"tip 0", "check 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which notes pop up after a login, today being 10-03-2010.
struct NoteCase {
    const char* name;
    const char* text;
    const char* date;
    int daysAhead;
    int daysBackLimit;
    bool due;
};

class NotesDueAtStart : public ::testing::TestWithParam<NoteCase> {};

// Today is passed as the number 20100310, and the utilities object parses dates with '-' as the
// separator.
TEST_P(NotesDueAtStart, FollowTheReminderRange) {
    const NoteCase& c = GetParam();
    const TVXUtilities utilities(QLatin1Char('-'));
    const std::vector<NoteSlot> due =
        notesDueAtStart({{7, QString::fromUtf8(c.text), QString::fromLatin1(c.date)}}, 20100310,
                        c.daysAhead, c.daysBackLimit, utilities);
    EXPECT_EQ(due.size(), c.due ? 1u : 0u);
}

// With 7 days ahead the upper bound is inclusive: 17-03-2010 is due, but 18-03-2010 is not. A back
// limit of 0 sets no lower bound, so a year-old note is due. With a limit of 3, 07-03-2010 (three
// days back) is due, but 06-03-2010 is not. A blank date, an unparsable day and text of only
// spaces are never due.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotesDueAtStart,
    ::testing::Values(NoteCase{"InTwoDays", "Notatka", "12-03-2010", 7, 0, true},
                      NoteCase{"AtTheUpperBound", "Notatka", "17-03-2010", 7, 0, true},
                      NoteCase{"PastTheUpperBound", "Notatka", "18-03-2010", 7, 0, false},
                      NoteCase{"AYearAgoWithoutLimit", "Notatka", "10-03-2009", 7, 0, true},
                      NoteCase{"ThreeDaysBackWithLimit3", "Notatka", "07-03-2010", 7, 3, true},
                      NoteCase{"FourDaysBackWithLimit3", "Notatka", "06-03-2010", 7, 3, false},
                      NoteCase{"WithoutDate", "Notatka", "  -  -    ", 7, 0, false},
                      NoteCase{"NotADate", "Notatka", "xx-03-2010", 7, 0, false},
                      NoteCase{"BlankText", "   ", "10-03-2010", 7, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 5 has empty text and drops out; slot 9, nine days back with no back limit, stays, and the
// result keeps the input order 2 then 9.
TEST(NotesDueAtStartOrder, KeepsTheSlotOrder) {
    const TVXUtilities utilities(QLatin1Char('-'));
    const std::vector<NoteSlot> due =
        notesDueAtStart({{2, "b", "10-03-2010"}, {5, "", "10-03-2010"}, {9, "c", "01-03-2010"}},
                        20100310, 7, 0, utilities);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].number, 2);
    EXPECT_EQ(due[1].number, 9);
}

}  // namespace
