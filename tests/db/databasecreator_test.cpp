/*
 * Tests createDatabaseFromScript, which creates a database file from a script, leaves the passed
 * connection attached to it, and writes to the error log. The fixture points the error log at a
 * temporary application-data folder and gives each test a temporary folder for database files. It
 * hands the creator its own connection, transaction and statement. Tests read the log back without
 * its time stamps and compare it against kNewDatabase and kFailedStep lines. A second connection
 * then checks that the script's rows are still in the file after DB is closed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "databaseerror.h"
#include "errorlog.h"
#include "qtprinters.h"
#include "schematest.h"
#include "tempappdata.h"
#include "win1250.h"

namespace {

// Both prefixes are compared verbatim against log(). A failed-step entry continues with the step
// number, a space and the error text, as in kFailedStep + "6 " + text.
const QString kNewDatabase = QStringLiteral("[0000172004]  new database: ");
const QString kFailedStep = QStringLiteral("[0000972118]  log:");

// The window's own connection, transaction and statement, and an error log to read.
class DatabaseCreator : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before anything can log, and reset in TearDown so the setting does not outlive this
        // test's folder.
        errorlog::setDataFolder(appData.dataFolder());
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    // The defaults give the full program script and a fixed user and password; tests override them
    // to inject a failing statement or to test quoting.
    bool create(const QString& location, const QStringList& script = creationScript(),
                const QString& user = "SYSDBA", const QString& password = "lanternox") {
        return createDatabaseFromScript(DB, Trans, sql, {location, user, password}, script);
    }

    // The log's entries without their time stamps; an entry may span several lines.
    QString log() const {
        QFile file(appData.errorLogPath());
        // A missing log file reads as empty text.
        if (!file.open(QIODevice::ReadOnly)) return {};
        // The multiline option makes the caret match at every line start, so each entry's stamp is
        // removed, while continuation lines that carry no stamp stay as they are.
        static const QRegularExpression stamp(
            QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}  "),
            QRegularExpression::MultilineOption);
        return win1250::decode(file.readAll()).remove(stamp);
    }

    // What a program database has in SYSTEM, read through a connection of its own.
    static QList<QStringList> systemRowCount(const QString& location) {
        // Uses a new connection rather than DB, so the count shows what the file itself holds.
        TFIBDatabase database;
        database.setLocation(location);
        database.parameters() = FreshDatabase::connectionParameters();
        database.setConnected(true);
        return rowsOf(database, "SELECT COUNT(*) FROM SYSTEM");
    }

    TempAppData appData;
    QTemporaryDir folder;
    TFIBDatabase DB;
    TFIBTransaction Trans{&DB};
    TFIBQuery sql{&DB, &Trans};
};

// The server's text for a statement, as a database error carries it.
QString errorTextOf(const QString& statement) {
    // Runs the statement in an empty database of its own and returns the error text, or an empty
    // string if the statement succeeds. The failing-script test builds its expected log line from
    // this instead of hard-coding the server's wording.
    FreshDatabase fresh(FreshDatabase::Content::Empty);
    TFIBDatabase database;
    fresh.connect(database);
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({statement});
    try {
        query.execute();
    } catch (const DatabaseError& error) {
        return error.text();
    }
    return {};
}

TEST_F(DatabaseCreator, MakesAProgramDatabaseLogsItAndStaysAttached) {
    const QString location = folder.filePath("Quilvane.fdb");
    ASSERT_TRUE(create(location));
    EXPECT_TRUE(DB.isConnected());
    EXPECT_EQ(DB.location(), location);
    EXPECT_FALSE(Trans.isActive());
    // Success writes exactly one entry: the new database's location.
    EXPECT_EQ(log(), kNewDatabase + location + '\n');
    // 13 is the number of INSERT INTO SYSTEM statements in the script: six NRZLE, six CONFG and
    // one UPDAT.
    EXPECT_EQ(rowsOf(DB, "SELECT COUNT(*) FROM SYSTEM"), QList<QStringList>({{"13"}}));
    DB.closeByForce();
    EXPECT_EQ(systemRowCount(location), QList<QStringList>({{"13"}}));
}

TEST_F(DatabaseCreator, ClosesTheWindowsConnectionFirst) {
    // DB is first attached to another database with a transaction running, and the creator must
    // end both before it attaches to the new file.
    FreshDatabase other;
    other.connect(DB);
    Trans.start();
    const QString location = folder.filePath("Quilvane.fdb");
    ASSERT_TRUE(create(location));
    EXPECT_EQ(DB.location(), location);
    EXPECT_EQ(rowsOf(DB, "SELECT COUNT(*) FROM SYSTEM"), QList<QStringList>({{"13"}}));
}

// Each goes into CREATE DATABASE as a double-quoted string; a quote in it is doubled.
TEST_F(DatabaseCreator, TakesLocationAndPasswordWithDoubleQuotationMarksAsTyped) {
    // The folder, the file name and the password all contain double quotes, and the password ends
    // with two of them, so each one must be doubled correctly.
    ASSERT_TRUE(QDir(folder.path()).mkdir("firma \"Lux\""));
    const QString location = folder.filePath("firma \"Lux\"/baza \"a\".fdb");
    ASSERT_TRUE(create(location, creationScript(), "SYSDBA", "has\"lo\"\""));
    EXPECT_TRUE(QFile::exists(location));
    EXPECT_EQ(DB.location(), location);
    EXPECT_EQ(log(), kNewDatabase + location + '\n');
    DB.closeByForce();
    EXPECT_EQ(systemRowCount(location), QList<QStringList>({{"13"}}));
}

TEST_F(DatabaseCreator, TakesAUserWithADoubleQuotationMarkAsTyped) {
    const QString location = folder.filePath("Quilvane.fdb");
    ASSERT_TRUE(create(location, creationScript(), "KOWAL\"SKI", "lanternox"));
    // CURRENT_USER and the owner of SYSTEM both show the quote intact, both for the attachment and
    // for what the creation recorded.
    EXPECT_EQ(rowsOf(DB,
                     "SELECT CURRENT_USER, RDB$OWNER_NAME FROM RDB$RELATIONS "
                     "WHERE RDB$RELATION_NAME = 'SYSTEM'"),
              QList<QStringList>({{"KOWAL\"SKI", "KOWAL\"SKI"}}));
}

// A half-made database would pass for a program database if the user later chose it
// with "Otwórz istniejącą", and would block its name.
TEST_F(DatabaseCreator, FailingScriptLogsStepSixDropsTheDatabaseAndTheNameIsFreeAgain) {
    const QString bad = QStringLiteral("INSERT INTO NIEMA (X) VALUES (1);");
    QStringList script = creationScript();
    // After the tables, the generators and a few rows.
    const qsizetype at = script.indexOf(QStringLiteral(
        "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"ZERCO\", \"M\");"));
    ASSERT_GT(at, 0);
    // Together with the separator added after it, this inserts the bad statement just before the
    // third NRZLE row, so earlier statements have already run when it fails.
    script.insert(at, bad);
    script.insert(at + 1, QStringLiteral("/* a statement that fails */"));
    const QString location = folder.filePath("Quilvane.fdb");

    EXPECT_FALSE(create(location, script));
    // Dropped, not merely abandoned: the file is gone and DB is detached.
    EXPECT_FALSE(QFile::exists(location));
    EXPECT_FALSE(DB.isConnected());
    EXPECT_FALSE(Trans.isActive());
    const QString error = errorTextOf(bad);
    // Guards the expected log line below: if the statement had not failed, error would be empty
    // and the comparison would prove nothing.
    ASSERT_TRUE(error.startsWith("SQLCODE: -204")) << error.toStdString();
    EXPECT_EQ(log(), kNewDatabase + location + '\n' + kFailedStep + "6 " + error + '\n');

    // Creating again at the same location succeeds, which shows the name was freed.
    EXPECT_TRUE(create(location));
    DB.closeByForce();
    EXPECT_EQ(systemRowCount(location), QList<QStringList>({{"13"}}));
}

TEST_F(DatabaseCreator, CreatingOverAnExistingDatabaseFailsAtStepTwoAndKeepsIt) {
    const QString location = folder.filePath("Quilvane.fdb");
    ASSERT_TRUE(create(location));
    DB.closeByForce();
    // Everything the first creation logged, so the second creation's entries can be checked on
    // their own.
    const QString before = log();

    EXPECT_FALSE(create(location));
    EXPECT_FALSE(DB.isConnected());
    EXPECT_TRUE(log().startsWith(before + kFailedStep + "2 SQLCODE: ")) << log().toStdString();
    // A creation that failed is never logged as a new database.
    EXPECT_FALSE(log().mid(before.size()).contains(kNewDatabase));
    EXPECT_EQ(systemRowCount(location), QList<QStringList>({{"13"}}));
}

TEST_F(DatabaseCreator, CreatingOverAnyExistingFileLeavesItAsItWas) {
    const QString location = folder.filePath("notatki.fdb");
    QFile file(location);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nie baza danych");
    file.close();

    EXPECT_FALSE(create(location));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file keeps its content byte for byte.
    EXPECT_EQ(file.readAll(), QByteArray("nie baza danych"));
    EXPECT_TRUE(log().startsWith(kFailedStep + "2 SQLCODE: ")) << log().toStdString();
}

TEST_F(DatabaseCreator, LocationInAMissingFolderFailsAtStepTwoWithoutAFile) {
    const QString location = folder.filePath("brak/Quilvane.fdb");
    // The brak subfolder is never made, so the creation fails before any file exists.
    EXPECT_FALSE(create(location));
    EXPECT_FALSE(QFile::exists(location));
    EXPECT_TRUE(log().startsWith(kFailedStep + "2 SQLCODE: ")) << log().toStdString();
}

}  // namespace
