/*
 * Checks the win1250 helpers through their results alone. Single letters map to one byte in each
 * direction, and all 256 bytes decode to 256 characters and encode back unchanged. Plain ASCII
 * passes through untouched, and characters the code page lacks are reported. Each case also checks
 * that canEncode agrees with an empty unencodableCharacters result, so the two functions must stay
 * consistent.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "win1250.h"

namespace {

TEST(Win1250Test, PolishLettersHaveTheirWindows1250Bytes) {
    struct Case {
        const char* letter;
        unsigned char byte;
    };
    const Case cases[] = {
        {"ą", 0xB9}, {"Ą", 0xA5}, {"ć", 0xE6}, {"Ć", 0xC6}, {"ę", 0xEA}, {"Ę", 0xCA}, {"ł", 0xB3},
        {"Ł", 0xA3}, {"ń", 0xF1}, {"Ń", 0xD1}, {"ó", 0xF3}, {"Ó", 0xD3}, {"ś", 0x9C}, {"Ś", 0x8C},
        {"ź", 0x9F}, {"Ź", 0x8F}, {"ż", 0xBF}, {"Ż", 0xAF}, {"€", 0x80}, {"ß", 0xDF}, {"§", 0xA7},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels a failure with the letter; without it the loop's EXPECTs would not
        // say which case failed.
        SCOPED_TRACE(c.letter);
        const QString letter = QString::fromUtf8(c.letter);
        // The count-and-char constructor builds a one-byte array, so a byte above 0x7F goes in as
        // it is rather than being read as text.
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_TRUE(win1250::canEncode(letter));
        EXPECT_EQ(win1250::encode(letter), byte);
        EXPECT_EQ(win1250::decode(byte), letter);
    }
}

TEST(Win1250Test, EveryByteSurvivesDecodingAndEncoding) {
    QByteArray all;
    // Every byte value from 0 to 255 appears once, so the round trip only passes if each byte
    // decodes to a character that encodes back to that same byte.
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = win1250::decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_TRUE(win1250::canEncode(text));
    EXPECT_EQ(win1250::encode(text), all);
}

TEST(Win1250Test, TextKeepsItsLengthAndPlainAsciiIsUnchanged) {
    const QString text = QString::fromUtf8("Zażółć gęślą jaźń; ZAŻÓŁĆ GĘŚLĄ JAŹŃ 0-9 \t!");
    const QByteArray bytes = win1250::encode(text);
    // One byte per character: each Polish letter here is a single QChar, so any multi-byte output
    // would change the size.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(win1250::decode(bytes), text);
    EXPECT_EQ(win1250::encode("SELECT * FROM ZLECENIA"), QByteArray("SELECT * FROM ZLECENIA"));
    EXPECT_EQ(win1250::decode(QByteArray()), "");
    EXPECT_EQ(win1250::encode(QString()), QByteArray());
}

TEST(Win1250Test, CharactersOutsideTheCodePageAreFound) {
    struct Case {
        const char* text;
        const char* unencodable;
    };
    // The expected result holds each unencodable character once, in the order it first appears. In
    // "мама" the repeated letters give "ма", and a character outside the Basic Multilingual Plane
    // is expected as its whole surrogate pair. The curly quotes are expected to be encodable.
    const Case cases[] = {
        {"", ""},         {"Łódź 2010 €", ""}, {"☃", "☃"}, {"Москва", "Москва"}, {"мама", "ма"},
        {"a☃b☃cё", "☃ё"}, {"żółw 😀 ñ", "😀ñ"},  {"Ā", "Ā"}, {"“cudzysłów”", ""},  {"„x”", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString unencodable = QString::fromUtf8(c.unencodable);
        EXPECT_EQ(win1250::unencodableCharacters(text), unencodable);
        EXPECT_EQ(win1250::canEncode(text), unencodable.isEmpty());
    }
}

TEST(Win1250Test, AnUnpairedSurrogateIsUnencodableAlsoAtTheEnd) {
    const QChar high(0xD83D);
    // A lone high surrogate is tried in the middle and as the last character, where looking ahead
    // for its low half would run past the end.
    for (const QString& text : {QString("a") + high + "b", QString("a") + high}) {
        SCOPED_TRACE(text.size());
        EXPECT_FALSE(win1250::canEncode(text));
        EXPECT_EQ(win1250::unencodableCharacters(text), QString(high));
    }
}

}  // namespace
