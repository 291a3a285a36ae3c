/*
 * Checks how storeDatabaseConfiguration writes the pair config.dat and Quilvane.ini: their modes
 * in a private and in a group-shared folder, the other file left unchanged when one write fails,
 * and no password in the error log or any message. Each test gets a fresh temporary data folder,
 * points the error log at it in SetUp and away in TearDown, and captures message boxes through
 * ScriptedMessages. Modes and groups are read straight from stat, so the tests need a POSIX
 * system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <optional>

#include "configdat.h"
#include "databaseconfiguration.h"
#include "errorlog.h"
#include "opendatabase.h"
#include "registrystore.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tmydatabase.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned fileMode(const QString& path) {
    struct stat status {};
    // Only the permission bits are kept; 0 means stat could not reach the file.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777u : 0u;
}

class StoringDatabaseConfigurationSafely : public ::testing::Test {
protected:
    void SetUp() override { errorlog::setDataFolder(appData.dataFolder()); }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    QString dataFolder() const { return appData.dataFolder(); }
    QString path(const QString& name) const { return dataFolder() + QLatin1Char('/') + name; }

    TempAppData appData;
    ScriptedMessages messages;
};

TEST_F(StoringDatabaseConfigurationSafely, ConfigDatIsReadableByItsOwnerOnly) {
    // Also a config.dat that an earlier version left readable by everybody.
    QFile earlier(path("config.dat"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(257, '\0'));
    earlier.close();
    // Starts group and world readable, so the store must tighten an existing file, not only set a
    // mode on creation.
    ASSERT_EQ(::chmod(QFile::encodeName(earlier.fileName()).constData(), 0644), 0);

    // Stored twice, so the mode is checked after a first store and after an overwrite.
    for (const char* password : {"pierwsze", "drugie"}) {
        SCOPED_TRACE(password);
        ASSERT_TRUE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", password}));
        EXPECT_EQ(fileMode(path("config.dat")), 0600u);
        EXPECT_EQ(configdat::readPassword(path("config.dat"), nullptr), QString(password));
    }
}

unsigned fileGroup(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_gid : 0u;
}

// A group other than the writer's own that the writer may give its files: any for root,
// else one of the writer's other groups.
std::optional<gid_t> anotherGroup() {
    if (::geteuid() == 0) return gid_t(65534);
    gid_t groups[64];
    // getgroups returns -1 on failure, and the loop then runs zero times, giving no group.
    const int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] != ::getegid()) return groups[i];
    return std::nullopt;
}

// A data folder the users of one computer share through a group of its own.
TEST_F(StoringDatabaseConfigurationSafely,
       InAFolderSharedWithAGroupConfigDatIsReadableAndTheOptionsWritableByIt) {
    const std::optional<gid_t> group = anotherGroup();
    if (!group) GTEST_SKIP() << "the user has no second group to share the folder with";
    const QByteArray folder = QFile::encodeName(dataFolder());
    // An owner of -1 leaves the owner and changes only the group; 0770 opens the folder to that
    // group and shuts out others.
    ASSERT_EQ(::chown(folder.constData(), static_cast<uid_t>(-1), *group), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0770), 0);

    ASSERT_TRUE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", "wspólne"}));
    // Group readable only, while the options file below is group writable.
    EXPECT_EQ(fileMode(path("config.dat")), 0640u);
    EXPECT_EQ(fileGroup(path("config.dat")), *group);
    // The options file every user writes in turn.
    EXPECT_EQ(fileMode(path("Quilvane.ini")), 0660u);
    EXPECT_EQ(fileGroup(path("Quilvane.ini")), *group);
    EXPECT_EQ(configdat::readPassword(path("config.dat"), nullptr), QStringLiteral("wspólne"));
}

// The write of either file fails, as its name is taken by a folder.
TEST_F(StoringDatabaseConfigurationSafely, AFailedWriteLeavesThePreviousFileOfThePair) {
    const struct {
        const char* blocked;
        const char* kept;
    } cases[] = {
        {"config.dat", "Quilvane.ini"},
        {"Quilvane.ini", "config.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        for (const char* name : {"config.dat", "Quilvane.ini"}) {
            // An earlier case may have left a folder under either name, so both a folder and a
            // file are removed.
            QDir(path(name)).removeRecursively();
            QFile::remove(path(name));
        }
        ASSERT_TRUE(
            storeDatabaseConfiguration(dataFolder(), {"/bazy/stara.fdb", "JANEK", "stare"}));
        const QByteArray keptBefore = fileBytes(path(c.kept));
        ASSERT_TRUE(QFile::remove(path(c.blocked)));
        // The blocked name becomes an empty folder, so opening it as a file for writing fails.
        ASSERT_TRUE(QDir().mkdir(path(c.blocked)));
        messages.clear();
        QFile::remove(appData.errorLogPath());

        EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/nowa.fdb", "EWA", "nowe"}));
        EXPECT_EQ(fileBytes(path(c.kept)), keptBefore);
        if (QString(c.kept) == "config.dat") {
            // A kept config.dat also keeps its owner-only mode.
            EXPECT_EQ(fileMode(path(c.kept)), 0600u);
        }
        // No temporary file is left beside them.
        QStringList entries = QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        entries.sort();
        // Exactly these four entries, so the failed write left no temporary file.
        EXPECT_EQ(entries, QStringList({"Quilvane.ini", "config.dat", "database", "debug"}));
        // One message, naming the file that could not be written, and one log line.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.contains(c.blocked));
        const QStringList log = appData.errorLogLines();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0].mid(21, 14), QStringLiteral("[0000101756]  "));
    }
}

TEST_F(StoringDatabaseConfigurationSafely, NoPasswordReachesTheErrorLogOrAWindow) {
    const QString secret = QStringLiteral("Zq9x-sekret");
    const QString unencodable = secret + QStringLiteral("-пароль");
    // Eleven characters repeated 24 times make 264, past what config.dat can hold.
    const QString tooLong = secret.repeated(24);

    // Four failing stores in a row: too long, not encodable, config.dat blocked, then Quilvane.ini
    // blocked.
    EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", tooLong}));
    EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", unencodable}));
    ASSERT_TRUE(QDir().mkdir(path("config.dat")));
    EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", secret}));
    ASSERT_TRUE(QDir().rmdir(path("config.dat")));
    ASSERT_TRUE(QDir().mkdir(path("Quilvane.ini")));
    EXPECT_FALSE(storeDatabaseConfiguration(dataFolder(), {"/bazy/a.fdb", "SYSDBA", secret}));
    ASSERT_TRUE(QDir().rmdir(path("Quilvane.ini")));
    // The connection's own failure goes to the log too.
    ASSERT_TRUE(storeDatabaseConfiguration(dataFolder(), {path("brak.fdb"), "SYSDBA", secret}));
    TmyDataBase database;
    DatabaseSettings settings;
    EXPECT_EQ(locateAndOpenDatabase(dataFolder(), platform::RegistryStore::localMachine(), database,
                                    settings),
              OpenDatabaseResult::ConnectionFailed);

    const QStringList log = appData.errorLogLines();
    // Lines of the connection's report continue without a time stamp.
    EXPECT_EQ(log.filter(QRegularExpression("^\\d{4}\\.\\d\\d\\.\\d\\d ")).size(), 5)
        << log.join('\n').toStdString();
    QStringList seen = log + messages.texts();
    // Parts of the secret are searched one by one, and each Cyrillic letter on its own, so even a
    // cut or partial copy is caught.
    for (const QString& text : seen) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(QStringLiteral("Zq9x")));
        EXPECT_FALSE(text.contains(QStringLiteral("sekret")));
        for (const QChar c : QStringLiteral("пароль")) EXPECT_FALSE(text.contains(c));
    }
}

}  // namespace
