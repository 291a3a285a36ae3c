/*
 * Checks the one-record file that holds the database password: 257 bytes, the length in the first
 * and last byte and the scrambled one-byte-encoded password between them. Each test writes through
 * configdat::writePassword into the fixture's temporary config.dat and reads back with
 * readPassword, at times patching bytes in place to see which length the reader trusts. Passwords
 * that would not fit or cannot be encoded must be refused, with the old file kept.
 */
#include "configdat.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "qtprinters.h"
#include "tempfile.h"

namespace {

class ConfigDatTest : public ::testing::Test {
protected:
    QString path() const { return m_file.path(); }
    // A failed ASSERT here leaves only this helper; the test goes on.
    void writeFile(const QByteArray& bytes) const { ASSERT_TRUE(m_file.write(bytes)); }
    QByteArray fileBytes() const { return m_file.bytes(); }

private:
    TempFile m_file{QStringLiteral("config.dat")};
};

TEST_F(ConfigDatTest, TheRecordIsAlways257BytesAndThePasswordReadsBack) {
    // From empty up to 255 characters, the most that fits between the two length bytes; 255 Polish
    // letters still fill exactly 255 bytes.
    const QString passwords[] = {
        QString(),
        QStringLiteral("x"),
        QStringLiteral("lanternox"),
        QStringLiteral("Hasło żółte ĘĄ"),
        QString(255, QChar(u'ż')),
    };
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.size());
        QString error;
        ASSERT_TRUE(configdat::writePassword(path(), password, &error)) << error.toStdString();
        const QByteArray record = fileBytes();
        ASSERT_EQ(record.size(), 257);
        // Both length bytes equal the character count, which holds only with one byte per
        // character.
        EXPECT_EQ(static_cast<unsigned char>(record.at(0)), password.size());
        EXPECT_EQ(static_cast<unsigned char>(record.at(256)), password.size());
        EXPECT_EQ(configdat::readPassword(path(), &error), password);
    }
}

// The expected bytes follow the rule itself: each Windows-1250 byte of the password plus
// the next byte of the 20-byte key, modulo 256, the key starting over after its end.
TEST_F(ConfigDatTest, ThePasswordIsScrambledByAddingTheKeyBytesInTurn) {
    const QByteArray key = "Wq7$Lz!3Rv#8Mn&2Tp*5";
    ASSERT_EQ(key.size(), 20);
    const QString password = QStringLiteral("Zażółć gęślą jaźń, 2024!");
    const QByteArray plain = "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1, 2024!";
    // Longer than the key, so the wrap back to key byte 0 at position 20 is exercised. A plain
    // byte 0xF0 with a key byte 0x20 sums to 0x110 and is kept as 0x10.
    ASSERT_GT(plain.size(), key.size());
    QByteArray expected;
    for (qsizetype i = 0; i < plain.size(); ++i)
        expected.append(static_cast<char>((static_cast<unsigned char>(plain[i]) +
                                           static_cast<unsigned char>(key[i % key.size()])) %
                                          256));

    ASSERT_TRUE(configdat::writePassword(path(), password, nullptr));
    // Byte 0 is the length, so the scrambled text starts at offset 1.
    EXPECT_EQ(fileBytes().mid(1, plain.size()).toHex(' '), expected.toHex(' '));
}

TEST_F(ConfigDatTest, TheReaderTakesTheLengthStoredAtTheEnd) {
    ASSERT_TRUE(configdat::writePassword(path(), QStringLiteral("abcdefgh"), nullptr));
    QByteArray record = fileBytes();
    // Only the last byte is believed: 2 at the front and 5 at the end read back five characters.
    record[0] = 2;
    record[256] = 5;
    writeFile(record);
    EXPECT_EQ(configdat::readPassword(path(), nullptr), QStringLiteral("abcde"));

    record[0] = 8;
    // A last byte of 0 gives an empty password though eight scrambled characters are there.
    record[256] = 0;
    writeFile(record);
    EXPECT_EQ(configdat::readPassword(path(), nullptr), QString());
}

TEST_F(ConfigDatTest, AMissingOrShortFileCannotBeRead) {
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"one byte short", QByteArray(256, '\x03')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case, so the missing case really has no file.
        QFile::remove(path());
        if (c.bytes) writeFile(*c.bytes);
        QString error;
        // A file one byte short is refused like a missing one, and each error names config.dat.
        EXPECT_EQ(configdat::readPassword(path(), &error), std::nullopt);
        EXPECT_TRUE(error.contains(QStringLiteral("config.dat"))) << error.toStdString();
    }
}

// Cut short or with characters replaced, a password would no longer open the database.
TEST_F(ConfigDatTest, APasswordThatCannotBeStoredLeavesTheFileAsItWas) {
    ASSERT_TRUE(configdat::writePassword(path(), QStringLiteral("stare"), nullptr));
    const QByteArray before = fileBytes();
    const struct {
        const char* what;
        QString password;
    } cases[] = {
        {"256 bytes", QString(256, QChar(u'a'))},
        {"256 Polish letters", QString(256, QChar(u'ł'))},
        {"Cyrillic", QStringLiteral("пароль")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 256 characters exceed the length byte's room and Cyrillic has no one-byte form, so each
        // is refused before any write.
        EXPECT_FALSE(configdat::passwordRefusal(c.password).isEmpty());
        QString error;
        EXPECT_FALSE(configdat::writePassword(path(), c.password, &error));
        EXPECT_FALSE(error.isEmpty());
        // The file must still match, byte for byte, the one holding "stare".
        EXPECT_EQ(fileBytes(), before);
    }
}

}  // namespace
