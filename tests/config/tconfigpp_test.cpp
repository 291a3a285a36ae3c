/*
 * Tests loadOptions and saveOptions, which move program options between a TconfigPP and the
 * OPTIONS section of Quilvane.ini. loadOptions takes each key from the file or its default and
 * builds the tools table from the program folder. saveOptions writes the options in a fixed order
 * and leaves the addresses out. Its two flags make it write only the window size, or nothing. Each
 * test has its own QTemporaryDir, and loaded() reads the file anew every call.
 */
#include "optionsfile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "qtprinters.h"

namespace {

class OptionsTest : public ::testing::Test {
protected:
    QString optionsPath() const { return m_dir.filePath(QStringLiteral("Quilvane.ini")); }

    void writeOptions(const QByteArray& bytes) const {
        QFile file(optionsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray optionsBytes() const {
        QFile file(optionsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The program folder given here is what the archiver's command is built from.
    TconfigPP loaded(const QString& programFolder = QStringLiteral("/opt/quilvane")) {
        TconfigPP config;
        loadOptions(config, optionsPath(), programFolder);
        return config;
    }

private:
    QTemporaryDir m_dir;
};

// The whole table of written options, their defaults and their order in one file.
TEST_F(OptionsTest, WithoutAFileTheDefaultsAreWrittenInTheirOrderWithoutTheAddresses) {
    const TconfigPP config = loaded();
    // Defaults apply when there is no file, and loading does not create one.
    EXPECT_EQ(config.version, QStringLiteral("3.0"));
    EXPECT_EQ(config.URLRaporty, QStringLiteral("https://www.tervalis.pl/quilvane/raporty"));
    EXPECT_EQ(config.Email, QStringLiteral("pomoc@tervalis.pl"));
    EXPECT_FALSE(QFile::exists(optionsPath()));

    // false, false means a full save while the window is not being destroyed.
    ASSERT_TRUE(saveOptions(config, optionsPath(), false, false));
    // Read as Latin-1 since the defaults are ASCII. The keys appear in the order saveOptions
    // writes them; version, URLRaporty and Email are not among them.
    EXPECT_EQ(QString::fromLatin1(optionsBytes()),
              QStringLiteral("[OPTIONS]\r\n"
                             "PokazujPoradeDnia=1\r\n"
                             "pytajPrzedZamknieciem=1\r\n"
                             "pytajPrzedKasowaniem=1\r\n"
                             "dataWsteczna=7\r\n"
                             "dataWstecznaMin=0\r\n"
                             "sprawdzajNotatki=1\r\n"
                             "sprawdzajZdarzenia=1\r\n"
                             "sprawdzajTerminarz=1\r\n"
                             "sprawdzajTerminZlecen=1\r\n"
                             "sprawdzajTerminPozycji=1\r\n"
                             "sprawdzajPlatnosciPrzeterminowane=1\r\n"
                             "sprawdzajStanMagazynowy=1\r\n"
                             "dodajKwoteDoZlecenia=1\r\n"
                             "dodajKwoteDoPozycji=1\r\n"
                             "zablokujZleceniaZamkniete=1\r\n"
                             "kopiujPozycje=1\r\n"
                             "lokalizacjaZalacznikow=\r\n"
                             "cbAllowChangeOsobowaNREW=0\r\n"
                             "cbFirstLog=1\r\n"
                             "mainWinWidth=-1\r\n"
                             "mainWinHeight=-1\r\n"));
}

TEST_F(OptionsTest, EveryWrittenOptionReadsBackAsItWasSaved) {
    TconfigPP changed = loaded();
    changed.pokazujPoradeDnia = false;
    changed.pytajPrzedZamknieciem = false;
    changed.pytajPrzedKasowaniem = false;
    changed.dataWsteczna = 21;
    changed.dataWstecznaMin = 30;
    changed.sprawdzajNotatki = false;
    changed.sprawdzajZdarzenia = false;
    changed.sprawdzajTerminarz = false;
    changed.sprawdzajTerminZlecen = false;
    changed.sprawdzajTerminPozycji = false;
    changed.sprawdzajPlatnosciPrzeterminowane = false;
    changed.sprawdzajStanMagazynowy = false;
    changed.dodajKwoteDoZlecenia = false;
    changed.dodajKwoteDoPozycji = false;
    changed.zablokujZleceniaZamkniete = false;
    changed.kopiujPozycje = false;
    // A path with Polish letters and spaces must round-trip as well.
    changed.lokalizacjaZalacznikow = QStringLiteral("/srv/załączniki źródłowe");
    changed.cbAllowChangeOsobowaNREW = true;
    changed.cbFirstLog = false;
    changed.mainWinWidth = 1280;
    changed.mainWinHeight = 900;
    ASSERT_TRUE(saveOptions(changed, optionsPath(), false, false));

    // The reloaded record must equal the changed one under TconfigPP's operator==.
    EXPECT_TRUE(loaded() == changed);
}

TEST_F(OptionsTest, StoredTextsThatAreNoValueGiveTheDefault) {
    // dataWsteczna defaults to 7 and mainWinWidth to -1. Spaces and key case are ignored.
    // Decimals, trailing text, empty text, hex and numbers beyond int give the default, while a
    // negative number is kept. For flags, any number other than zero is true and words give the
    // default. The last line of non-text bytes leaves dataWsteczna at its default.
    const struct {
        const char* line;
        int (*value)(const TconfigPP&);
        int expected;
    } cases[] = {
        {"dataWsteczna=14", [](const TconfigPP& c) { return c.dataWsteczna; }, 14},
        {"dataWsteczna = 14 ", [](const TconfigPP& c) { return c.dataWsteczna; }, 14},
        {"DATAWSTECZNA=14", [](const TconfigPP& c) { return c.dataWsteczna; }, 14},
        {"dataWsteczna=abc", [](const TconfigPP& c) { return c.dataWsteczna; }, 7},
        {"dataWsteczna=12.5", [](const TconfigPP& c) { return c.dataWsteczna; }, 7},
        {"dataWsteczna=14dni", [](const TconfigPP& c) { return c.dataWsteczna; }, 7},
        {"dataWsteczna=", [](const TconfigPP& c) { return c.dataWsteczna; }, 7},
        {"dataWsteczna=99999999999", [](const TconfigPP& c) { return c.dataWsteczna; }, 7},
        {"mainWinWidth=0x400", [](const TconfigPP& c) { return c.mainWinWidth; }, -1},
        {"mainWinHeight=-20", [](const TconfigPP& c) { return c.mainWinHeight; }, -20},
        {"pytajPrzedKasowaniem=0", [](const TconfigPP& c) { return int(c.pytajPrzedKasowaniem); },
         0},
        {"pytajPrzedKasowaniem=2", [](const TconfigPP& c) { return int(c.pytajPrzedKasowaniem); },
         1},
        {"pytajPrzedKasowaniem=nie", [](const TconfigPP& c) { return int(c.pytajPrzedKasowaniem); },
         1},
        {"cbAllowChangeOsobowaNREW=tak",
         [](const TconfigPP& c) { return int(c.cbAllowChangeOsobowaNREW); }, 0},
        {"cbAllowChangeOsobowaNREW=-1",
         [](const TconfigPP& c) { return int(c.cbAllowChangeOsobowaNREW); }, 1},
        {"\xff\x01=\x02\x00\x80", [](const TconfigPP& c) { return c.dataWsteczna; }, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The section header is written in lower case, so every case also checks that section
        // matching ignores case.
        writeOptions(QByteArray("[options]\r\n") + c.line + "\r\n");
        EXPECT_EQ(c.value(loaded()), c.expected);
    }
}

TEST_F(OptionsTest, TheTipOfTheDayIsOneKeyWhateverItsSpelling) {
    // The file spells the key with a small p, while saveOptions writes it with a capital P.
    writeOptions("[OPTIONS]\r\npokazujPoradeDnia=0\r\n");
    TconfigPP config = loaded();
    EXPECT_FALSE(config.pokazujPoradeDnia);

    config.pokazujPoradeDnia = true;
    ASSERT_TRUE(saveOptions(config, optionsPath(), false, false));
    const QString text = QString::fromLatin1(optionsBytes());
    // Exactly one line holds the key in any spelling, so the save updated the existing line
    // instead of adding a second.
    EXPECT_EQ(text.count(QRegularExpression("pokazujporadednia=",
                                            QRegularExpression::CaseInsensitiveOption)),
              1);
    EXPECT_TRUE(loaded().pokazujPoradeDnia);
}

TEST_F(OptionsTest, TheAddressesAreReadButNeverWritten) {
    const QByteArray file =
        "[OPTIONS]\r\nURLRaporty=https://example.org/raporty\r\nEmail=serwis@example.org\r\n";
    writeOptions(file);
    TconfigPP config = loaded();
    EXPECT_EQ(config.URLRaporty, QStringLiteral("https://example.org/raporty"));
    EXPECT_EQ(config.Email, QStringLiteral("serwis@example.org"));

    config.URLRaporty = QStringLiteral("https://inny.example.org");
    config.Email.clear();
    ASSERT_TRUE(saveOptions(config, optionsPath(), false, false));
    // The file's first bytes are unchanged, so the changed addresses were not written and no
    // second copy of either key was added.
    EXPECT_TRUE(optionsBytes().startsWith(file));
    EXPECT_EQ(optionsBytes().count("URLRaporty"), 1);
    EXPECT_EQ(optionsBytes().count("Email"), 1);
}

TEST_F(OptionsTest, SizeOnlyWritesTheWindowSizeAndNothingIsWrittenWhileTheWindowIsDestroyed) {
    const QByteArray file = "[OPTIONS]\r\ndataWsteczna=3\r\nmainWinWidth=10\r\n";
    // Only a size-only save while the window is not being destroyed writes anything. It updates
    // mainWinWidth, adds mainWinHeight and leaves dataWsteczna at 3 although the record holds 21.
    // While destroying, the file stays as it was, with or without sizeOnly.
    const struct {
        bool sizeOnly;
        bool destroying;
        QByteArray expected;
    } cases[] = {
        {true, false, "[OPTIONS]\r\ndataWsteczna=3\r\nmainWinWidth=800\r\nmainWinHeight=600\r\n"},
        {true, true, file},
        {false, true, file},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sizeOnly << c.destroying);
        writeOptions(file);
        TconfigPP config = loaded();
        config.dataWsteczna = 21;
        config.cbFirstLog = false;
        config.mainWinWidth = 800;
        config.mainWinHeight = 600;
        // The save reports success even when it writes nothing.
        EXPECT_TRUE(saveOptions(config, optionsPath(), c.sizeOnly, c.destroying));
        EXPECT_EQ(optionsBytes(), c.expected);
    }
}

TEST_F(OptionsTest, WithoutTheDataFolderTheOptionsAreNotKept) {
    // A path below the options path, which is not a folder, so nothing can be saved there.
    const QString missing = optionsPath() + QStringLiteral("/brak/Quilvane.ini");
    TconfigPP config;
    loadOptions(config, missing, QStringLiteral("/opt/quilvane"));
    EXPECT_FALSE(saveOptions(config, missing, false, false));
    // The failed save creates nothing, not even the folders leading to the path.
    EXPECT_FALSE(QFile::exists(optionsPath()));
}

// Start-up lists only the archiver, whatever the table held and the add-on record says.
TEST_F(OptionsTest, TheToolsTableHoldsOnlyTheArchiverStartedFromTheProgramFolder) {
    writeOptions("[TOOLS]\r\nname0=Dodatek\r\ndir0=/opt/quilvane/dodatki/a/a.sh\r\nver0=1.0\r\n");
    const struct {
        const char* programFolder;
        QStringList arguments;
    } cases[] = {
        {"/opt/quilvane", {"/opt/quilvane/archiwizacja/stashwell", "KA"}},
        {"/opt/quilvane/", {"/opt/quilvane/archiwizacja/stashwell", "KA"}},
        {"/home/jan/Quilvane Norvex", {"/home/jan/Quilvane Norvex/archiwizacja/stashwell", "KA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programFolder);
        TconfigPP config;
        // Preset entries show that loading clears the table rather than keeping earlier tools.
        config.tools[0] = {"Stary", "/bin/true", "1", "x"};
        config.tools[15] = {"Stary", "/bin/true", "1", "x"};
        // The file's TOOLS section names an add-on, which must not be listed.
        loadOptions(config, optionsPath(), c.programFolder);
        // Every slot before the archiver's is empty.
        for (int n = 0; n < TconfigPP::kArchiverTool; ++n) EXPECT_EQ(config.tools[n], Tool{}) << n;
        const Tool& archiver = config.tools[TconfigPP::kArchiverTool];
        EXPECT_EQ(archiver.caption, QStringLiteral("Archiwizacja bazy danych"));
        // The command is the program folder plus archiwizacja/stashwell with the argument KA. A
        // trailing slash gives no double slash, and a folder with a space splits back into one
        // argument.
        EXPECT_EQ(QProcess::splitCommand(archiver.command), c.arguments);
        EXPECT_TRUE(archiver.version.isEmpty());
        EXPECT_TRUE(archiver.extra.isEmpty());
    }
}

}  // namespace
