/*
 * Checks TVXUtilities' date routines, which pass dates as eight-digit numbers
 * (year*10000+month*100+day) and as day-month-year text that uses the separator given to the
 * constructor. Each test walks a case table. For several routines a flag chooses whether a value
 * that is no date gives empty text or zero, or falls back to today. todayNumber and todayText
 * build today's expected value, so those cases follow the calendar day on which the test runs.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "tvxutilities.h"

namespace {

// Example: 1 March 2010 gives 2010*10000+3*100+1 = 20100301.
int todayNumber() {
    const QDate today = QDate::currentDate();
    return today.year() * 10000 + today.month() * 100 + today.day();
}

QString todayText(QChar separator) {
    // The separator fills both %1 places, so '.' gives the format "dd.MM.yyyy".
    return QDate::currentDate().toString(QStringLiteral("dd%1MM%1yyyy").arg(separator));
}

class DatesTest : public ::testing::Test {
protected:
    TVXUtilities m_util{u'-'};
};

// The empty mask has blanks where the digits go, two, two and four, with the separator between
// them.
TEST_F(DatesTest, MasksAndFormatFollowTheSeparator) {
    EXPECT_EQ(m_util.EmptyDateMask(), "  -  -    ");
    EXPECT_EQ(m_util.DateFormat(), "dd-mm-YYYY");
    EXPECT_EQ(m_util.EmptyTimeMask(), "  :  ");

    const TVXUtilities dotted(u'.');
    EXPECT_EQ(dotted.EmptyDateMask(), "  .  .    ");
    EXPECT_EQ(dotted.DateFormat(), "dd.mm.YYYY");
    EXPECT_EQ(dotted.IntToDateText(20100301, true), "01.03.2010");
    // 0 is no date, so with the flag false today's text comes back.
    EXPECT_EQ(dotted.IntToDateText(0, false), todayText(u'.'));
    EXPECT_EQ(dotted.DateTextToInt("01.03.2010", true), 20100301);
    EXPECT_EQ(dotted.DateTextToInt(dotted.EmptyDateMask(), true), 0);
}

// The system separator must be neither a letter nor a blank, and a default-constructed object must
// use it.
TEST_F(DatesTest, SystemSeparatorIsNeitherLetterNorBlank) {
    const QChar separator = TVXUtilities::systemDateSeparator();
    EXPECT_FALSE(separator.isLetter());
    EXPECT_FALSE(separator.isSpace());
    EXPECT_EQ(TVXUtilities().dateSeparator(), separator);
}

TEST_F(DatesTest, IntToDateText) {
    struct Case {
        int number;
        const char* keptEmpty;  // nullptr: the number is no stored date
    };
    // Any eight-digit number is split digit by digit with no range check, so 99999999 gives
    // 99-99-9999; outside that span, negatives included, the flag chooses empty text or today.
    const Case cases[] = {
        {20100301, "01-03-2010"},
        {20101231, "31-12-2010"},
        {10000000, "00-00-1000"},
        {99999999, "99-99-9999"},
        {0, nullptr},
        {9999999, nullptr},
        {100000000, nullptr},
        {-1234567, nullptr},
        {-20100301, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.keptEmpty) {
            EXPECT_EQ(m_util.IntToDateText(c.number, true), c.keptEmpty);
            EXPECT_EQ(m_util.IntToDateText(c.number, false), c.keptEmpty);
        } else {
            EXPECT_EQ(m_util.IntToDateText(c.number, true), "");
            EXPECT_EQ(m_util.IntToDateText(c.number, false), todayText(u'-'));
        }
    }
}

TEST_F(DatesTest, DateTextToInt) {
    struct Case {
        const char* text;
        int number;  // 0: the text is no date
    };
    // The text must be exactly ten characters with a digit in each of the eight digit places;
    // full-width digits, a sign, a blank in a digit place or a wrong length gives 0, and
    // "99-99-0000" gives 99*100+99 = 9999.
    const Case cases[] = {
        {"01-03-2010", 20100301},
        {"31-12-1999", 19991231},
        // Only the positions of the digits count, never the separators or the ranges.
        {"01.03/2010", 20100301},
        {"99-99-0000", 9999},
        {"  -  -    ", 0},
        {"", 0},
        {"1-03-2010", 0},
        {"01-03-20100", 0},
        {"0a-03-2010", 0},
        {"+1-03-2010", 0},
        {" 1-03-2010", 0},
        {"01-03-201 ", 0},
        {"01-03-２０１０", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(m_util.DateTextToInt(text, true), c.number);
        // With the flag false, a result of 0 becomes today's number.
        EXPECT_EQ(m_util.DateTextToInt(text, false), c.number ? c.number : todayNumber());
    }
}

// Day 1–31, month 1–12 and year 1000–9999 are checked on their own, so 31-02-2010 passes, and the
// separator places may hold any character.
TEST_F(DatesTest, IsDateTextChecksRangesButNotMonthLengths) {
    struct Case {
        const char* text;
        bool isDate;
    };
    const Case cases[] = {
        {"01-03-2010", true},  {"31-02-2010", true},  {"31-12-9999", true},   {"01-01-1000", true},
        {"01x03x2010", true},  {"01-01-0999", false}, {"00-01-2010", false},  {"32-01-2010", false},
        {"01-00-2010", false}, {"01-13-2010", false}, {"  -  -    ", false},  {"", false},
        {"01-03-201a", false}, {"1-3-2010", false},   {"01-03-2010 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_util.IsDateText(c.text), c.isDate);
    }
}

// Only real calendar days pass: 29-02 passes in 2012 and 2000 but not in 2011 or 1900, and
// anything else yields today.
TEST_F(DatesTest, TextToDateFallsBackToTodayForDaysThatDoNotExist) {
    struct Case {
        const char* text;
        QDate date;  // invalid: today
    };
    const Case cases[] = {
        {"01-03-2010", QDate(2010, 3, 1)},
        {"29-02-2012", QDate(2012, 2, 29)},
        {"29-02-2000", QDate(2000, 2, 29)},
        {"31-12-1000", QDate(1000, 12, 31)},
        {"31-02-2010", QDate()},
        {"29-02-2011", QDate()},
        {"29-02-1900", QDate()},
        {"31-04-2010", QDate()},
        {"01-13-2010", QDate()},
        {"01-01-0999", QDate()},
        {"  -  -    ", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_util.TextToDate(c.text), c.date.isValid() ? c.date : QDate::currentDate());
    }
}

// An invalid date and a year below 1000 both give empty text.
TEST_F(DatesTest, DateToText) {
    EXPECT_EQ(m_util.DateToText(QDate(2010, 3, 1)), "01-03-2010");
    EXPECT_EQ(m_util.DateToText(QDate(2012, 2, 29)), "29-02-2012");
    EXPECT_EQ(m_util.DateToText(QDate()), "");
    EXPECT_EQ(m_util.DateToText(QDate(999, 12, 31)), "");
}

// The leap rules show in the table: 2012 and 2000 reach 29 February and 1900 does not, and 366
// days from 1 January 2012 reach 1 January 2013.
TEST_F(DatesTest, AddDaysRollsOverMonthsAndYears) {
    struct Case {
        int date;
        int days;
        int result;
    };
    const Case cases[] = {
        {20101231, 1, 20110101},   {20100301, -1, 20100228},   {20100131, 1, 20100201},
        {20100101, -1, 20091231},  {20120228, 1, 20120229},    {20120229, 1, 20120301},
        {20110228, 1, 20110301},   {20000228, 1, 20000229},    {19000228, 1, 19000301},
        {20120301, -1, 20120229},  {20100115, 0, 20100115},    {20100101, 365, 20110101},
        {20120101, 366, 20130101}, {20110101, -365, 20100101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << " + " << c.days);
        EXPECT_EQ(m_util.AddDays(c.date, c.days), c.result);
    }
}

// 20100231 and 20101301 have eight digits but name no real day, so AddDays starts from today for
// them, unlike IntToDateText, which formats them as they are.
TEST_F(DatesTest, AddDaysCountsFromTodayWhenTheNumberIsNoDate) {
    const QDate today = QDate::currentDate();
    const auto number = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    for (int notADate : {0, 9999999, 100000000, -20100301, 20100231, 20101301}) {
        SCOPED_TRACE(notADate);
        EXPECT_EQ(m_util.AddDays(notADate, 0), number(today));
        EXPECT_EQ(m_util.AddDays(notADate, 10), number(today.addDays(10)));
        EXPECT_EQ(m_util.AddDays(notADate, -40), number(today.addDays(-40)));
    }
}

}  // namespace
