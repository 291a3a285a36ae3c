/*
 * Tests storing and locating the database settings. storeDatabaseConfiguration writes the location
 * and user to the DATABASE section of Quilvane.ini and the password to config.dat.
 * locateDatabaseConfiguration reads them back; when no options file is present, it takes them from
 * a legacy registry file instead. Each test works in its own TempAppData folder, with the error
 * log pointed there in SetUp. Each test checks three outputs together: the returned state and
 * settings, the error windows collected by ScriptedMessages, and the error log lines. Registry
 * contents come from registryFileText, which scrambles each value the way registryScramble does.
 */
#include "databaseconfiguration.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "configdat.h"
#include "errorlog.h"
#include "inifile.h"
#include "registrystore.h"
#include "scriptedmessages.h"
#include "tempappdata.h"

namespace {

using State = StoredDatabaseConfiguration::State;

// Every error window these tests expect begins with this fixed text; the message after it varies,
// so only the prefix is compared.
const QString kPrefix = QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: ");

// Returns an empty array for a missing or unopenable file, so a before/after comparison also holds
// when the file never existed.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function; on failure it records the error and returns from this helper
// only, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The way earlier installations wrote the registry values: the key update is driven by
// the scrambled byte, so that the program's unscrambler can follow it.
QByteArray registryScramble(const QByteArray& plain, quint16 seed) {
    QByteArray scrambled;
    // The seed fits 16 bits and the % 65536 below keeps every later state within 16 bits, so s >>
    // 8 is at most one byte.
    quint32 s = seed;
    for (const char c : plain) {
        // Each output byte is the plain byte XORed with the high byte of the current state.
        const quint32 out = (static_cast<unsigned char>(c) ^ (s >> 8)) & 0xFFu;
        scrambled.append(static_cast<char>(out));
        // The next state is fed by the scrambled byte, not the plain one. Since out + s stays
        // below 65792, the product stays under 2^32, so the modulus sees the exact value.
        s = ((out + s) * 63110u + 88278u) % 65536u;
    }
    return scrambled;
}

// One legacy value pair: a length dword stored under the name plus "s", and the scrambled bytes
// stored under the name itself.
struct RegistryValue {
    QString name;
    QByteArray plain;
    // The length value as stored; by default the length of the plain text.
    int storedLength = -1;
    // Setting withLength or withBytes to false leaves that line out, which is how the
    // broken-registry cases are built.
    bool withLength = true;
    bool withBytes = true;
};

// Builds the whole registry text under the one DataBase key; values appear in list order, each
// with its length line before its byte line.
QByteArray registryFileText(const QList<RegistryValue>& values) {
    QByteArray text =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tervalis\\Quilvane\\DataBase]\r\n";
    for (const RegistryValue& v : values) {
        // A negative storedLength means the size of plain; the legacy test instead stores three
        // less, so the trailing XYZ falls outside.
        const int length = v.storedLength >= 0 ? v.storedLength : v.plain.size();
        // The length is written as eight hex digits; 11 bytes, for example, gives dword:0000000b.
        if (v.withLength)
            text += '"' + v.name.toLatin1() +
                    "s\"=dword:" + QByteArray::number(length, 16).rightJustified(8, '0') + "\r\n";
        // All values share one seed; toHex(',') gives the comma-separated byte list of a hex
        // value.
        if (v.withBytes)
            text += '"' + v.name.toLatin1() +
                    "\"=hex:" + registryScramble(v.plain, 28411).toHex(',') + "\r\n";
    }
    return text;
}

class DatabaseConfigurationTest : public ::testing::Test {
protected:
    // Errors are logged into the fixture's temporary folder, so each test sees only its own lines.
    // TearDown clears the folder setting before appData is destroyed.
    void SetUp() override { errorlog::setDataFolder(appData.dataFolder()); }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    QString dataFolder() const { return appData.dataFolder(); }
    QString optionsPath() const { return dataFolder() + "/Quilvane.ini"; }
    QString configDatPath() const { return dataFolder() + "/config.dat"; }
    // The registry is a plain file here; its path comes from RegistryStore, and writeRegistry
    // creates the file's folder first.
    QString registryPath() const { return platform::RegistryStore::localMachineFilePath(); }

    void writeRegistry(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(registryPath()).path()));
        writeFile(registryPath(), text);
    }

    // Reads the configuration as a program start would, from the data folder and the local-machine
    // registry store.
    StoredDatabaseConfiguration locate() const {
        return locateDatabaseConfiguration(dataFolder(), platform::RegistryStore::localMachine());
    }

    // The "(brak)" default tells a missing key apart from a stored empty value.
    QString storedOption(const QString& key) const {
        return IniFile(optionsPath()).readString("DATABASE", key, "(brak)");
    }

    // One error window naming config.dat and one log line with the code.
    void expectOneConfigDatReport(const QString& bracketedCode) const {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
        EXPECT_TRUE(messages.shown()[0].text.startsWith(kPrefix));
        EXPECT_TRUE(messages.shown()[0].text.contains("config.dat"));
        const QStringList log = appData.errorLogLines();
        ASSERT_EQ(log.size(), 1);
        // The code starts after the first 21 characters of the line. Fourteen characters cover the
        // 12 of the bracketed code plus the two spaces after it.
        EXPECT_EQ(log[0].mid(21, 14), bracketedCode + QStringLiteral("  "));
    }

    // appData owns the temporary data folder; messages collects error windows instead of showing
    // them.
    TempAppData appData;
    ScriptedMessages messages;
};

TEST_F(DatabaseConfigurationTest, StoringWritesBothFilesAndTheNextStartFindsThem) {
    // An existing OPTIONS key must survive the store, which adds the DATABASE keys beside it.
    writeFile(optionsPath(), "[OPTIONS]\r\ndataWsteczna=14\r\n");
    // Polish letters and spaces in location and password exercise the text encoding both ways.
    const DatabaseSettings settings{"serwer:/bazy/Zlecenia łódź.fdb", "JANEK", "tajne hasło"};

    ASSERT_TRUE(storeDatabaseConfiguration(dataFolder(), settings));
    EXPECT_EQ(storedOption("lokalizacja"), settings.location);
    EXPECT_EQ(storedOption("uzytkownik"), settings.user);
    EXPECT_EQ(IniFile(optionsPath()).readInteger("OPTIONS", "dataWsteczna", 0), 14);
    // The password is read back straight from config.dat with the configdat reader.
    EXPECT_EQ(configdat::readPassword(configDatPath(), nullptr), settings.password);

    // A later start must find exactly what was stored, with no window and no log line.
    const StoredDatabaseConfiguration found = locate();
    EXPECT_EQ(found.state, State::Found);
    EXPECT_EQ(found.settings.location, settings.location);
    EXPECT_EQ(found.settings.user, settings.user);
    EXPECT_EQ(found.settings.password, settings.password);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(appData.errorLogLines().isEmpty());
}

// A damaged options file is no configuration, but unlike a missing one it is said why;
// saying it is the caller's (once per start). The next store starts the file afresh.
TEST_F(DatabaseConfigurationTest,
       AnOptionsFileThatIsNotTextNamesNoDatabaseAndTheNextStoreReplacesIt) {
    // The explicit size of 40 keeps the three bytes after the embedded NUL; the plain-pointer
    // constructor would stop at the NUL.
    writeFile(optionsPath(), QByteArray("[DATABASE]\r\nlokalizacja=/bazy/a.fdb\r\n\0\x01\x02", 40));
    // config.dat has the 257 bytes a stored password gives, so only the options file is damaged.
    writeFile(configDatPath(), QByteArray(257, '\0'));
    const StoredDatabaseConfiguration damaged = locate();
    // Although its readable part names a database, the result is NoConfiguration with an empty
    // location.
    EXPECT_EQ(damaged.state, State::NoConfiguration);
    EXPECT_TRUE(damaged.settings.location.isEmpty());
    // The notice names the file with native separators; it is only returned, not shown or logged.
    EXPECT_TRUE(damaged.notice.contains(QDir::toNativeSeparators(optionsPath())))
        << damaged.notice.toStdString();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(appData.errorLogLines().isEmpty());

    // Storing over the damaged file must rewrite it whole: afterwards the notice is empty and no
    // NUL byte remains.
    ASSERT_TRUE(storeDatabaseConfiguration(dataFolder(), {"/bazy/b.fdb", "SYSDBA", "lanternox"}));
    const StoredDatabaseConfiguration found = locate();
    EXPECT_EQ(found.state, State::Found);
    EXPECT_EQ(found.settings.location, QStringLiteral("/bazy/b.fdb"));
    EXPECT_TRUE(found.notice.isEmpty());
    EXPECT_FALSE(fileBytes(optionsPath()).contains('\0'));
}

// Text a Windows editor saved is text, its end-of-file mark and form feeds included.
TEST_F(DatabaseConfigurationTest, AnOptionsFileOfPlainTextHasNothingToSay) {
    writeFile(optionsPath(), "[DATABASE]\r\n\tlokalizacja=/bazy/a.fdb\r\n\f\x1a");
    EXPECT_TRUE(locate().notice.isEmpty());
}

TEST_F(DatabaseConfigurationTest, APasswordOf255BytesRoundTripsAnd256AreRefusedBeforeWriting) {
    // 250 letters ż plus five digits make 255 characters, each one byte on disk, which gives the
    // 255 bytes in the test name.
    const QString longest = QString(250, QChar(u'ż')) + QStringLiteral("12345");
    ASSERT_TRUE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", longest}));
    // With this longest password config.dat is 257 bytes, the same size the other tests treat as
    // complete.
    EXPECT_EQ(fileBytes(configDatPath()).size(), 257);
    EXPECT_EQ(locate().settings.password, longest);
    EXPECT_TRUE(messages.shown().isEmpty());

    const QByteArray optionsBefore = fileBytes(optionsPath());
    const QByteArray configDatBefore = fileBytes(configDatPath());
    // One more byte is refused before either file is touched, so both keep the bytes of the first
    // store.
    EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/b.fdb", "JANEK", longest + "6"}));
    EXPECT_EQ(fileBytes(optionsPath()), optionsBefore);
    EXPECT_EQ(fileBytes(configDatPath()), configDatBefore);

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_TRUE(messages.shown()[0].text.startsWith(kPrefix));
    const QStringList log = appData.errorLogLines();
    ASSERT_EQ(log.size(), 1);
    // The refusal is logged with the same code as the unwritable config.dat case below.
    EXPECT_EQ(log[0].mid(21, 14), QStringLiteral("[0000101756]  "));
}

TEST_F(DatabaseConfigurationTest, TextWindows1250CannotHoldIsReportedAndNothingIsWritten) {
    // Each case puts Cyrillic in a different field, text Windows-1250 has no bytes for.
    const DatabaseSettings cases[] = {
        {QStringLiteral("/bazy/Дом.fdb"), "SYSDBA", "haslo"},
        {"/bazy/a.fdb", QStringLiteral("Иван"), "haslo"},
        {"/bazy/a.fdb", "SYSDBA", QStringLiteral("пароль")},
    };
    for (const DatabaseSettings& settings : cases) {
        SCOPED_TRACE(settings.location.toStdString() + " " + settings.user.toStdString());
        // Messages are cleared for each case but the log is not, so the log ends with one line per
        // case, three in all.
        messages.clear();
        EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), settings));
        // Neither file may exist afterwards, so the text check happens before anything is written.
        EXPECT_FALSE(QFile::exists(optionsPath()));
        EXPECT_FALSE(QFile::exists(configDatPath()));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.startsWith(kPrefix));
    }
    EXPECT_EQ(appData.errorLogLines().size(), 3);
}

TEST_F(DatabaseConfigurationTest, AConfigDatThatCannotBeWrittenIsReportedAndLeavesTheOptionsFile) {
    writeFile(optionsPath(), "[DATABASE]\r\nlokalizacja=/bazy/stara.fdb\r\nuzytkownik=JANEK\r\n");
    const QByteArray optionsBefore = fileBytes(optionsPath());
    // A folder in its place makes config.dat unwritable, even for root.
    ASSERT_TRUE(QDir().mkpath(configDatPath()));
    EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", "haslo"}));

    // The options file keeps its old location and user, so the failed store leaves no half-written
    // configuration.
    EXPECT_EQ(fileBytes(optionsPath()), optionsBefore);
    expectOneConfigDatReport(QStringLiteral("[0000101756]"));
}

TEST_F(DatabaseConfigurationTest, ALocationWithoutAReadableConfigDatIsReportedOnce) {
    // Missing, empty and one-byte-short config.dat files must all count as unreadable.
    const struct {
        const char* what;
        std::optional<QByteArray> configDat;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"short", QByteArray(256, '\0')},
    };
    writeFile(optionsPath(), "[DATABASE]\r\nlokalizacja=/bazy/a.fdb\r\nuzytkownik=SYSDBA\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // Log and messages are reset each round so that every case expects exactly one report.
        QFile::remove(appData.errorLogPath());
        QFile::remove(configDatPath());
        if (c.configDat) writeFile(configDatPath(), *c.configDat);

        const StoredDatabaseConfiguration result = locate();
        EXPECT_EQ(result.state, State::Unreadable);
        // The location from the options file is still returned alongside the Unreadable state.
        EXPECT_EQ(result.settings.location, "/bazy/a.fdb");
        expectOneConfigDatReport(QStringLiteral("[0000101749]"));
    }
}

TEST_F(DatabaseConfigurationTest, AFreshInstallationHasNoConfigurationAndSaysNothing) {
    const struct {
        const char* what;
        std::optional<QByteArray> registry;
    } cases[] = {
        {"no registry file", std::nullopt},
        {"only another product's key",
         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tervalis\\Ostrabel\\DataBase]\r\n"
         "\"param1s\"=dword:00000001\r\n\"param1\"=hex:41\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases run in order: first no registry file at all, then one holding only a key under
        // another product, which locate does not read.
        if (c.registry) writeRegistry(*c.registry);
        EXPECT_EQ(locate().state, State::NoConfiguration);
        EXPECT_TRUE(messages.shown().isEmpty());
        // Nothing is created: no log, no options file and no config.dat.
        EXPECT_FALSE(QFile::exists(appData.errorLogPath()));
        EXPECT_FALSE(QFile::exists(optionsPath()));
        EXPECT_FALSE(QFile::exists(configDatPath()));
    }
}

TEST_F(DatabaseConfigurationTest, LegacyRegistrySettingsAreTakenOverAndTheRegistryIsLeftAlone) {
    // The text the registry bytes below must read as.
    const QString location = QStringLiteral("192.168.1.5:C:\\Bazy\\Zlecenia łódź.fdb");
    // Bytes past the stored length belong to nobody and are not read.
    RegistryValue param1{"param1",
                         "192.168.1.5:C:\\Bazy\\Zlecenia \xb3\xf3"
                         "d\x9f.fdb"
                         "XYZ"};
    // Set after construction because it depends on the size of plain.
    param1.storedLength = param1.plain.size() - 3;
    writeRegistry(
        registryFileText({param1, {"param2", "KSIEGOWA"}, {"param3", "has\xb3o-\xbf\xf3\xb3w"}}));
    // Kept to show that locate leaves the registry file untouched.
    const QByteArray registryBefore = fileBytes(registryPath());

    const StoredDatabaseConfiguration taken = locate();
    EXPECT_EQ(taken.state, State::Found);
    EXPECT_EQ(taken.settings.location, location);
    EXPECT_EQ(taken.settings.user, "KSIEGOWA");
    EXPECT_EQ(taken.settings.password, QStringLiteral("hasło-żółw"));
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(appData.errorLogLines().isEmpty());

    // Taking over writes the values into the options file and config.dat, as a store would.
    EXPECT_EQ(storedOption("lokalizacja"), location);
    EXPECT_EQ(storedOption("uzytkownik"), "KSIEGOWA");
    EXPECT_EQ(configdat::readPassword(configDatPath(), nullptr), QStringLiteral("hasło-żółw"));
    EXPECT_EQ(fileBytes(registryPath()), registryBefore);

    // The next start reads the options file, even without the registry.
    ASSERT_TRUE(QFile::remove(registryPath()));
    // Only the options file and config.dat remain to read.
    const StoredDatabaseConfiguration next = locate();
    EXPECT_EQ(next.state, State::Found);
    EXPECT_EQ(next.settings.location, location);
    EXPECT_EQ(next.settings.password, QStringLiteral("hasło-żółw"));
}

TEST_F(DatabaseConfigurationTest, BrokenRegistrySettingsAreOnlyLoggedAndNotStored) {
    // Each case breaks one value: a missing length dword, missing bytes, or a length one more than
    // the 11 bytes of the location. The expected settings show that reading stops at the broken
    // value: it and every value after it stay empty, while earlier ones are kept.
    const struct {
        const char* what;
        QList<RegistryValue> values;
        DatabaseSettings expected;
        const char* missingName;
    } cases[] = {
        {"no password length",
         {{"param1", "/bazy/a.fdb"}, {"param2", "SYSDBA"}, {"param3", "x", -1, false}},
         {"/bazy/a.fdb", "SYSDBA", ""},
         "param3s"},
        {"no user bytes",
         {{"param1", "/bazy/a.fdb"}, {"param2", "SYSDBA", -1, true, false}, {"param3", "x"}},
         {"/bazy/a.fdb", "", ""},
         "param2"},
        {"location shorter than its length",
         {{"param1", "/bazy/a.fdb", 12}, {"param2", "SYSDBA"}, {"param3", "x"}},
         {"", "", ""},
         "param1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(appData.errorLogPath());
        writeRegistry(registryFileText(c.values));

        const StoredDatabaseConfiguration result = locate();
        // The state is still Found even though values are missing.
        EXPECT_EQ(result.state, State::Found);
        EXPECT_EQ(result.settings.location, c.expected.location);
        EXPECT_EQ(result.settings.user, c.expected.user);
        EXPECT_EQ(result.settings.password, c.expected.password);

        EXPECT_TRUE(messages.shown().isEmpty());
        const QStringList log = appData.errorLogLines();
        ASSERT_EQ(log.size(), 1);
        // The single log line carries this code and names the broken value; no window is shown.
        EXPECT_TRUE(log[0].mid(21).startsWith(QStringLiteral("[0020180314]  ")));
        EXPECT_TRUE(log[0].contains(c.missingName)) << log[0].toStdString();
        // Broken registry values are not taken over into the options file or config.dat.
        EXPECT_FALSE(QFile::exists(optionsPath()));
        EXPECT_FALSE(QFile::exists(configDatPath()));
    }
}

}  // namespace
