/*
 * Checks TVXUtilities' static text helpers: trimmed length, padding with spaces, single-character
 * replacement, first and repeated substring replacement, and splitting on a separator. Each test
 * walks a case table that is printed on failure. The tables pin down edge cases such as an empty
 * searched text, replacements that create or contain new occurrences, and trailing separators.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "tvxutilities.h"

namespace {

// Spaces and the control characters in the table count as blanks only at the ends; inside the text
// every character counts, so " a \t b " keeps "a \t b", five characters.
TEST(TextRoutinesTest, TrimmedLengthIgnoresBlanksAndControlCharactersAtBothEnds) {
    struct Case {
        QString text;
        int length;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"\t\r\n\x01", 0},
        {"  ab  ", 2},
        {"\t\r\nab\x01\x1f", 2},
        {"a b", 3},
        {" a \t b ", 5},
        {QString::fromUtf8("  żółw  "), 4},
        // A no-break space is text, not a blank.
        {QString::fromUtf8("\u00a0a"), 2},
        {QString(254, u'x'), 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TVXUtilities::TrimmedLength(c.text), c.length);
    }
}

// A negative count gives empty text, and ReplaceChar swaps single QChars, so Polish letters go in
// and out as one character each.
TEST(TextRoutinesTest, SpacesAndReplaceChar) {
    EXPECT_EQ(TVXUtilities::Spaces(0), "");
    EXPECT_EQ(TVXUtilities::Spaces(3), "   ");
    EXPECT_EQ(TVXUtilities::Spaces(-2), "");
    EXPECT_EQ(TVXUtilities::ReplaceChar("a-b--c", u'-', u'.'), "a.b..c");
    EXPECT_EQ(TVXUtilities::ReplaceChar("abc", u'-', u'.'), "abc");
    EXPECT_EQ(TVXUtilities::ReplaceChar(QString::fromUtf8("ł-ś"), u'-', u'ż'),
              QString::fromUtf8("łżś"));
}

struct Replacement {
    const char* text;
    const char* searched;
    const char* replacement;
    const char* result;
};

// Only the first occurrence changes and matching is case-sensitive, so "Aa" becomes "Ab"; an empty
// searched text, or one longer than the text, changes nothing.
TEST(TextRoutinesTest, ReplaceFirst) {
    const Replacement cases[] = {
        {"a,b,c", ",", ";", "a;b,c"}, {",a,", ",", ";", ";a,"},     {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},      {"", "a", "b", ""},           {"a--b--c", "--", "", "ab--c"},
        {"Aa", "a", "b", "Ab"},       {"abc", "abc", "xyz", "xyz"}, {"ab", "abc", "x", "ab"},
    };
    for (const Replacement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.searched << " / " << c.replacement);
        EXPECT_EQ(TVXUtilities::ReplaceFirst(c.text, c.searched, c.replacement), c.result);
    }
}

// "aaaaaaaa" with "aa" to "a" shrinks 8 to 4 to 2 to 1, and "xaabby" loses "ab" to give "xaby",
// then "xy"; for "aa" with "a" to "aa" the single pass gives "aaaa".
TEST(TextRoutinesTest, ReplaceAllRepeatsUntilNoOccurrenceIsLeft) {
    const Replacement cases[] = {
        {"a,b,c", ",", ";", "a;b;c"},
        {"abc", "x", "y", "abc"},
        {"", "a", "b", ""},
        {"Aa", "a", "b", "Ab"},
        {"abab", "ab", "", ""},
        // A replacement that forms a new occurrence with its neighbours is replaced again.
        {"aaa", "aa", "a", "a"},
        {"aaaaaaaa", "aa", "a", "a"},
        {"aab", "ab", "b", "b"},
        {"xaabby", "ab", "", "xy"},
        {"a  b   c", "  ", " ", "a b c"},
        {"a\r\n\r\nb", "\r\n", " ", "a  b"},
        // An empty searched text occurs nowhere.
        {"abc", "", "x", "abc"},
        // A replacement that holds the searched text would never finish; one pass is made.
        {"a.b.c", ".", "..", "a..b..c"},
        {"aa", "a", "aa", "aaaa"},
    };
    for (const Replacement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.searched << " / " << c.replacement);
        EXPECT_EQ(TVXUtilities::ReplaceAll(c.text, c.searched, c.replacement), c.result);
    }
}

// Empty pieces between separators are kept, and a single empty piece after a final separator is
// dropped, so "," gives one empty piece, "a,," gives "a" and "", and empty text gives no pieces.
TEST(TextRoutinesTest, SplitTextKeepsInnerEmptyPiecesButNotAFinalOne) {
    struct Case {
        QChar separator;
        QString text;
        QStringList pieces;
    };
    const Case cases[] = {
        {u',', "", {}},
        {u',', ",", {""}},
        {u',', "10,,20,", {"10", "", "20"}},
        {u',', "10,,20", {"10", "", "20"}},
        {u',', "a", {"a"}},
        {u',', ",a", {"", "a"}},
        {u',', "a,,", {"a", ""}},
        {u',', ",,", {"", ""}},
        {u';', "a,b;c", {"a,b", "c"}},
        {u';', QString::fromUtf8("Łódź;Gdańsk;"), {QString::fromUtf8("Łódź"), "Gdańsk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TVXUtilities::SplitText(c.separator, c.text), c.pieces);
    }
}

}  // namespace
