/*
 * Tests IniFile, which reads and writes sections and keys of a text file kept in Windows-1250.
 * Reads never create the file and fall back to the caller's default. Each write reaches the file
 * at once. Writes match section and key names without regard to case and leave every other byte as
 * it was. Writes of text that would not read back are refused with errorString set and the file
 * unchanged. Each test works on one TempFile named Quilvane.ini.
 */
#include "inifile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "qtprinters.h"
#include "tempfile.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return m_file.path(); }
    void writeFile(const QByteArray& bytes) const { ASSERT_TRUE(m_file.write(bytes)); }
    QByteArray fileBytes() const { return m_file.bytes(); }

private:
    // The file starts out absent; it exists once a test or a write creates it.
    TempFile m_file{QStringLiteral("Quilvane.ini")};
};

TEST_F(IniFileTest, AMissingFileGivesTheDefaultsAndIsNotCreatedByReading) {
    const IniFile ini(path());
    // With no file every read returns the default it is given.
    EXPECT_EQ(ini.readString("OPTIONS", "Email", "pomoc@example.pl"), "pomoc@example.pl");
    EXPECT_EQ(ini.readInteger("OPTIONS", "dataWsteczna", 7), 7);
    EXPECT_TRUE(ini.readBool("OPTIONS", "cbFirstLog", true));
    EXPECT_FALSE(ini.readBool("OPTIONS", "cbAllowChangeOsobowaNREW", false));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, TheFirstWriteCreatesTheFileButNeverItsFolder) {
    IniFile ini(path());
    ASSERT_TRUE(ini.writeInteger("OPTIONS", "mainWinWidth", 800))
        << ini.errorString().toStdString();
    // A new file gets its section and key, each line ended with CRLF.
    EXPECT_EQ(fileBytes(), QByteArray("[OPTIONS]\r\nmainWinWidth=800\r\n"));

    // A folder beside the file that does not exist; the write must fail rather than create it.
    const QString missingFolder = QFileInfo(path()).dir().filePath(QStringLiteral("brak"));
    IniFile elsewhere(missingFolder + QStringLiteral("/Quilvane.ini"));
    EXPECT_FALSE(elsewhere.writeInteger("OPTIONS", "mainWinWidth", 800));
    EXPECT_FALSE(elsewhere.errorString().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCaseAndAWriteKeepsTheFirstSpelling) {
    writeFile(
        "[options]\r\n"
        "pytajPrzedZamknieciem=1\r\n"
        "pokazujPoradeDnia=1\r\n"
        "dataWsteczna=7\r\n");
    IniFile ini(path());
    // Section and key are given in other cases than the file uses.
    ASSERT_TRUE(ini.writeBool("OPTIONS", "PokazujPoradeDnia", false));
    // The line keeps the file's spelling and only its value changes; the header stays [options].
    EXPECT_EQ(fileBytes(), QByteArray("[options]\r\n"
                                      "pytajPrzedZamknieciem=1\r\n"
                                      "pokazujPoradeDnia=0\r\n"
                                      "dataWsteczna=7\r\n"));
    EXPECT_FALSE(ini.readBool("Options", "POKAZUJPORADEDNIA", true));
    EXPECT_EQ(ini.readInteger("OPTIONS", "datawsteczna", 0), 7);
}

TEST_F(IniFileTest, IntegersThatAreNotWholeNumbersGiveTheDefault) {
    // Spaces around the number are allowed, and the smallest int is accepted. One past the largest
    // int gives the default 99, as do empty text, letters, a decimal, hex and a space inside the
    // number.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"42", 42},         {"-3", -3},    {"  12  ", 12}, {"0", 0},    {"-2147483648", INT_MIN},
        {"", 99},           {"abc", 99},   {"12abc", 99},  {"1.5", 99}, {"0x10", 99},
        {"2147483648", 99}, {"1 000", 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case rewrites the file with LF line ends, which reading accepts too.
        writeFile(QByteArray("[OPTIONS]\ndataWsteczna=") + c.stored + '\n');
        EXPECT_EQ(IniFile(path()).readInteger("OPTIONS", "dataWsteczna", 99), c.expected);
    }
}

TEST_F(IniFileTest, BooleansAreWrittenAsOneAndZeroAndReadAsANumberNotZero) {
    IniFile ini(path());
    ASSERT_TRUE(ini.writeBool("OPTIONS", "kopiujPozycje", true));
    ASSERT_TRUE(ini.writeBool("OPTIONS", "sprawdzajNotatki", false));
    // true and false are written as 1 and 0.
    EXPECT_EQ(fileBytes(), QByteArray("[OPTIONS]\r\nkopiujPozycje=1\r\nsprawdzajNotatki=0\r\n"));

    // Stored text, then the value read with the default false and with the default true.
    const struct {
        const char* stored;
        bool withDefaultFalse;
        bool withDefaultTrue;
    } cases[] = {
        {"1", true, true},     {"0", false, false},   {"2", true, true},
        {"-1", true, true},    {" 0 ", false, false}, {"", false, true},
        {"true", false, true}, {"T", false, true},    {"tak", false, true},
    };
    // Any whole number other than zero is true, so 2 and -1 are too. Text that is no number, empty
    // included, gives whichever default is passed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(QByteArray("[OPTIONS]\nkopiujPozycje=") + c.stored + '\n');
        // The same IniFile reads each rewritten file, so a read sees the file as it is now.
        EXPECT_EQ(ini.readBool("OPTIONS", "kopiujPozycje", false), c.withDefaultFalse);
        EXPECT_EQ(ini.readBool("OPTIONS", "kopiujPozycje", true), c.withDefaultTrue);
    }
}

TEST_F(IniFileTest, PolishTextIsWindows1250OnDisk) {
    IniFile ini(path());
    const QString text = QStringLiteral("Zażółć gęślą jaźń");
    ASSERT_TRUE(ini.writeString("TOOLS", "tool0", text));
    EXPECT_EQ(fileBytes(),
              QByteArray("[TOOLS]\r\ntool0=Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\n"));
    EXPECT_EQ(ini.readString("TOOLS", "tool0", QString()), text);

    // A file written byte by byte: the section and key are matched from their decoded text, the
    // key given in another case.
    writeFile(
        "[\xa3\xd3"
        "D\x8f]\nKLUCZ=\xa5\n");
    EXPECT_EQ(ini.readString(QStringLiteral("łódź"), "klucz", QString()), QStringLiteral("Ą"));
}

// Other keys, sections, comments and blank lines go back byte for byte, line ends and
// bytes the code page leaves undefined included; a new key joins the end of its section's
// keys and a new section goes to the end of the file.
TEST_F(IniFileTest, AWriteChangesOnlyItsOwnLine) {
    // The same edits are checked on a CRLF file and an LF file; new lines take the file's own line
    // end.
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n")}) {
        SCOPED_TRACE(lineEnd.toHex().constData());
        // Bytes outside ASCII in comments, spaces around an equals sign and a blank line before a
        // comment must all survive.
        QByteArray before =
            "; ustawienia stacji \x98\x81\n"
            "[DATABASE]\n"
            "lokalizacja = /srv/bazy/zlecenia.fdb\n"
            "uzytkownik=SYSDBA\n"
            "\n"
            "; narz\xea"
            "dzia\n"
            "[TOOLS]\n"
            "tool0=Kalkulator\n"
            "[OPTIONS]\n"
            "dataWsteczna=7\n";
        QByteArray after =
            "; ustawienia stacji \x98\x81\n"
            "[DATABASE]\n"
            "lokalizacja = /srv/bazy/zlecenia.fdb\n"
            "uzytkownik=SYSDBA\n"
            "Nowy=tak\n"
            "\n"
            "; narz\xea"
            "dzia\n"
            "[TOOLS]\n"
            "tool0=Kalkulator\n"
            "[OPTIONS]\n"
            "dataWsteczna=14\n"
            "[DBGRID]\n"
            "kolumna1=120\n";
        // Every \n in both texts becomes this case's line end.
        before.replace("\n", lineEnd);
        after.replace("\n", lineEnd);
        writeFile(before);

        IniFile ini(path());
        // A lower-case section and an upper-case key still find [OPTIONS] and dataWsteczna.
        ASSERT_TRUE(ini.writeInteger("options", "DATAWSTECZNA", 14));
        // Nowy goes after uzytkownik, ahead of the blank line and the comment that follow it.
        ASSERT_TRUE(ini.writeString("database", "Nowy", "tak"));
        // DBGRID does not exist, so it is appended after the last line.
        ASSERT_TRUE(ini.writeInteger("DBGRID", "kolumna1", 120));
        EXPECT_EQ(fileBytes(), after);
        // Spaces around the equals sign are trimmed when reading.
        EXPECT_EQ(ini.readString("DATABASE", "lokalizacja", QString()), "/srv/bazy/zlecenia.fdb");
    }
}

// Stored as something else these would read back wrong, or spoil other lines of the file.
TEST_F(IniFileTest, TextThatWouldNotReadBackIsRefusedAndTheFileStaysAsItWas) {
    const QByteArray before = "[OPTIONS]\r\ndataWsteczna=7\r\n";
    // Characters outside Windows-1250 are named in the error text. The following are refused
    // without a named character: line breaks in a value, an equals sign or leading semicolon in a
    // key, a bracket in a section, and empty or blank names.
    const struct {
        const char* what;
        QString section;
        QString key;
        QString value;
        QString named;
    } cases[] = {
        {"Cyrillic value", "OPTIONS", "nazwa", QStringLiteral("Дом"), QStringLiteral("Дом")},
        {"Chinese key", "OPTIONS", QStringLiteral("名"), "x", QStringLiteral("名")},
        {"emoji section", QStringLiteral("OPCJE😀"), "nazwa", "x", QStringLiteral("😀")},
        {"line feed in value", "OPTIONS", "nazwa", "a\nb=c", {}},
        {"carriage return in value", "OPTIONS", "nazwa", "a\rb", {}},
        {"equals sign in key", "OPTIONS", "a=b", "x", {}},
        {"empty key", "OPTIONS", "", "x", {}},
        {"comment as key", "OPTIONS", ";nazwa", "x", {}},
        {"bracket in section", "OPT]IONS", "nazwa", "x", {}},
        {"empty section", " ", "nazwa", "x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same file with a new IniFile.
        writeFile(before);
        IniFile ini(path());
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value));
        EXPECT_EQ(fileBytes(), before);
        EXPECT_FALSE(ini.errorString().isEmpty());
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(ini.errorString().contains(c.named));
        }
    }

    IniFile ini(path());
    // writeStrings checks every pair first, so one bad user name keeps the valid location from
    // being written too.
    EXPECT_FALSE(ini.writeStrings(
        "DATABASE", {{"lokalizacja", "/srv/baza.fdb"}, {"uzytkownik", QStringLiteral("Иван")}}));
    EXPECT_EQ(fileBytes(), before);
}

}  // namespace
