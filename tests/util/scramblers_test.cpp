/*
 * Checks two byte scramblers: TVXCrypt, which adds a key to a buffer byte by byte and subtracts it
 * back, and registryUnscramble, a seeded transform checked against fixed byte vectors. Key and
 * Cryptogram are set directly, and Scramble and Unscramble rewrite Cryptogram in place, so each
 * test reads that same field after every call.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "registryscrambler.h"
#include "tvxcrypt.h"

namespace {

// Builds a QByteArray from unsigned values, so bytes above 0x7F can be written without a cast at
// each call.
QByteArray bytes(std::initializer_list<unsigned char> values) {
    QByteArray result;
    for (unsigned char v : values) result.append(static_cast<char>(v));
    return result;
}

// The key repeats over the text: 10+1, 20+2, 30+3, then 40+1 as the key starts again.
TEST(TVXCryptTest, ScrambleAddsTheKeyBytesCyclically) {
    TVXCrypt crypt;
    crypt.Key = bytes({1, 2, 3});
    crypt.Cryptogram = bytes({10, 20, 30, 40});
    crypt.Scramble();
    EXPECT_EQ(crypt.Cryptogram, bytes({11, 22, 33, 41}));
    crypt.Unscramble();
    EXPECT_EQ(crypt.Cryptogram, bytes({10, 20, 30, 40}));
}

// Sums wrap modulo 256: 0x20+0xF0 gives 0x10, 0xFF+0x01 gives 0x00, 0x80+0x80 gives 0x00, and
// 0x10+0xF0 with the key restarted gives 0x00.
TEST(TVXCryptTest, BytesWrapAroundBothWays) {
    TVXCrypt crypt;
    crypt.Key = bytes({0xF0, 0x01, 0x80});
    crypt.Cryptogram = bytes({0x20, 0xFF, 0x80, 0x10});
    crypt.Scramble();
    EXPECT_EQ(crypt.Cryptogram, bytes({0x10, 0x00, 0x00, 0x00}));
    crypt.Unscramble();
    EXPECT_EQ(crypt.Cryptogram, bytes({0x20, 0xFF, 0x80, 0x10}));

    // Unscramble wraps below zero: 0x00-0xF0 gives 0x10, 0x00-0x01 gives 0xFF, and 0x7F-0x80 gives
    // 0xFF.
    crypt.Cryptogram = bytes({0x00, 0x00, 0x7F});
    crypt.Unscramble();
    EXPECT_EQ(crypt.Cryptogram, bytes({0x10, 0xFF, 0xFF}));
}

// The text holds every byte value and UTF-8 Polish letters, and the keys are one, three and twenty
// bytes long; the size must not change and the round trip must restore the text.
TEST(TVXCryptTest, UnscrambleRestoresTheTextForKeysOfAnyLength) {
    QByteArray text;
    for (int b = 0; b < 256; ++b) text.append(static_cast<char>(b));
    text += "haslo: Zażółć";
    for (const QByteArray& key :
         {QByteArray("K"), QByteArray("\x05\xff\x80", 3), QByteArray("klucz-dwudziestoznak")}) {
        SCOPED_TRACE(key.size());
        TVXCrypt crypt;
        crypt.Key = key;
        crypt.Cryptogram = text;
        crypt.Scramble();
        EXPECT_NE(crypt.Cryptogram, text);
        EXPECT_EQ(crypt.Cryptogram.size(), text.size());
        crypt.Unscramble();
        EXPECT_EQ(crypt.Cryptogram, text);
    }
}

// An empty Cryptogram stays empty, and an empty key leaves the text unchanged in both directions.
TEST(TVXCryptTest, EmptyTextOrEmptyKeyChangesNothing) {
    TVXCrypt crypt;
    crypt.Key = "key";
    crypt.Scramble();
    EXPECT_TRUE(crypt.Cryptogram.isEmpty());
    crypt.Unscramble();
    EXPECT_TRUE(crypt.Cryptogram.isEmpty());

    crypt.Key.clear();
    crypt.Cryptogram = "masterkey";
    crypt.Scramble();
    EXPECT_EQ(crypt.Cryptogram, "masterkey");
    crypt.Unscramble();
    EXPECT_EQ(crypt.Cryptogram, "masterkey");
}

// Expected bytes were computed apart from this code, straight from the rule.
TEST(RegistryUnscrambleTest, KnownVectorsForBothSeeds) {
    // The input mixes zero, 0xFF and values on both sides of 0x80, and the same input is checked
    // under both named seeds.
    const QByteArray input = bytes({0x00, 0x41, 0xFF, 0x7F, 0x80, 0x1A, 0xC3, 0x10});
    EXPECT_EQ(registryUnscramble(input, kRegistrySeedDefault),
              bytes({0x6E, 0xE3, 0x55, 0x3C, 0xF5, 0x56, 0x9A, 0x8B}));
    EXPECT_EQ(registryUnscramble(input, kRegistrySeedOstrabel),
              bytes({0x7B, 0x8F, 0x8F, 0x39, 0x32, 0xB6, 0xF8, 0xB4}));
}

// Two stored byte strings under two seeds must each decode to the same path.
TEST(RegistryUnscrambleTest, ValuesWrittenByEarlierInstallationsComeBackAsText) {
    const QByteArray path = "C:\\Baza\\quilvane.fdb";
    EXPECT_EQ(
        registryUnscramble(bytes({0x2D, 0xCD, 0xEB, 0x4A, 0xA3, 0xD7, 0x26, 0x26, 0x7E, 0x5F,
                                  0xE7, 0xC3, 0xA1, 0x1A, 0x69, 0xBB, 0x46, 0x9F, 0xBB, 0x9A}),
                           28411),
        path);
    EXPECT_EQ(
        registryUnscramble(bytes({0x38, 0x86, 0xA6, 0xA3, 0x1F, 0xE3, 0x69, 0x8A, 0x46, 0xDD,
                                  0x47, 0xAF, 0x5F, 0x94, 0x57, 0x43, 0x97, 0xCD, 0x33, 0xEC}),
                           31729),
        path);
}

// An empty input gives an empty output, and inputs of many lengths, including either side of 256,
// must keep their size under both seeds.
TEST(RegistryUnscrambleTest, OutputHasTheLengthOfTheInput) {
    EXPECT_TRUE(registryUnscramble(QByteArray(), kRegistrySeedDefault).isEmpty());
    for (int length : {1, 2, 7, 255, 256, 1000}) {
        SCOPED_TRACE(length);
        const QByteArray input(length, '\xA5');
        EXPECT_EQ(registryUnscramble(input, kRegistrySeedDefault).size(), length);
        EXPECT_EQ(registryUnscramble(input, 0xFFFF).size(), length);
    }
}

}  // namespace
