// Backups and restores through the main window with the real scripts and gbak, on
// databases of the embedded engine: what comes back is what went in, and a backup or
// restore that fails says so and leaves nothing that could pass for a copy.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "archivertest.h"
#include "databasecontents.h"
#include "freshdatabase.h"
#include "tfibdatabase.h"

namespace {

const QString kMade = QStringLiteral("Po zakończeniu kopia bazy zostanie zapisana w pliku: ");
const QString kRestored = QStringLiteral("Po zakończeniu wskaż w programie nową bazę danych: ");

class BackupRestore : public ArchiverWindowTest {
protected:
    ShownWindow backUp(const QString& database, const QString& archive,
                       const QString& password = QStringLiteral("lanternox")) {
        typeInto("editDBUser1", QStringLiteral("SYSDBA"));
        typeInto("editDBPwd1", password);
        typeInto("editDBUrl1", database);
        typeInto("editDBBakDir1", archive);
        return clickAndAnswer("stworz");
    }
    ShownWindow restore(const QString& archive, const QString& database) {
        typeInto("editDBUser2", QStringLiteral("SYSDBA"));
        typeInto("editDBPwd2", QStringLiteral("lanternox"));
        typeInto("editDBBakDir2", archive);
        typeInto("editDBUrl2", database);
        return clickAndAnswer("odtworz");
    }

    QTemporaryDir folder;
};

TEST_F(BackupRestore, ARestoredDatabaseHoldsEveryRowOfTheOriginal) {
    FreshDatabase original;
    fillWithOrders(original);
    const QStringList before = databaseContents(original.location());
    ASSERT_GT(before.size(), 200);

    const QString archive = folder.filePath(QStringLiteral("archiwum_baza.fbk"));
    const ShownWindow made = backUp(original.location(), archive);
    EXPECT_EQ(made.kind, QStringLiteral("system"));
    EXPECT_EQ(made.title, QStringLiteral("Informacja"));
    EXPECT_EQ(made.text, kMade + archive);
    ASSERT_GT(QFileInfo(archive).size(), 0);

    const QString copy = folder.filePath(QStringLiteral("odtworzone_baza.fdb"));
    const ShownWindow restored = restore(archive, copy);
    EXPECT_EQ(restored.title, QStringLiteral("Informacja"));
    EXPECT_EQ(restored.text, kRestored + copy);
    EXPECT_EQ(databaseContents(copy), before);
}

// Blanks, quotes, a dollar and Polish letters are part of the name, never shell syntax.
TEST_F(BackupRestore, NamesWithBlanksQuotesAndPolishLettersStayWhole) {
    FreshDatabase original;
    fillWithOrders(original);
    const QString odd = folder.filePath(QStringLiteral("Kopie \"zapasowe\" 'Łódź' $(touch x) `y`"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const QString archive = odd + QStringLiteral("/archiwum z żółwiem $HOME.fbk");
    EXPECT_EQ(backUp(original.location(), archive).text, kMade + archive);
    const QString copy = odd + QStringLiteral("/nowa \"baza\" ąę.fdb");
    EXPECT_EQ(restore(archive, copy).text, kRestored + copy);
    EXPECT_EQ(databaseContents(copy), databaseContents(original.location()));
    // Nothing ran what the names hold.
    EXPECT_EQ(QDir(odd).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_FALSE(QFile::exists(QDir(scriptsFolder()).filePath(QStringLiteral("x"))));
}

struct FailingBackup {
    const char* name;
    QString database;       // empty: a fresh database of the test
    QString archiveFolder;  // empty: the test's folder
    const char* gbakSays;
    bool heldOpen = false;  // the program has the database open meanwhile
};

class FailingBackups : public BackupRestore, public ::testing::WithParamInterface<FailingBackup> {};

TEST_P(FailingBackups, SayBladWithGbaksMessageAndLeaveNoArchive) {
    const FailingBackup& c = GetParam();
    FreshDatabase original;
    const QString database = c.database.isEmpty() ? original.location() : c.database;
    const QString archiveFolder = c.archiveFolder.isEmpty() ? folder.path() : c.archiveFolder;
    const QString archive = archiveFolder + QStringLiteral("/archiwum.fbk");
    TFIBDatabase program;
    if (c.heldOpen) original.connect(program);

    const ShownWindow shown = backUp(database, archive);
    EXPECT_EQ(shown.kind, QStringLiteral("info"));
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Archiwum nie zostało utworzone.")))
        << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QLatin1String(c.gbakSays))) << shown.text.toStdString();
    EXPECT_FALSE(QFile::exists(archive));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingBackups,
    ::testing::Values(
        FailingBackup{"MissingDatabase",
                      QStringLiteral("/nie/ma/takiej/bazy.fdb"),
                      {},
                      "No such file or directory"},
        FailingBackup{"FolderThatDoesNotExist",
                      {},
                      QStringLiteral("/nie/ma/takiego/katalogu"),
                      "cannot open backup file"},
        // Nobody may write here, not even root.
        FailingBackup{
            "FolderThatCannotBeWritten", {}, QStringLiteral("/proc"), "cannot open backup file"},
        // A server that is not running at the address the location names.
        // The embedded engine of a running program keeps the file to itself.
        FailingBackup{"DatabaseTheProgramHasOpen", {}, {}, "Database already opened", true},
        FailingBackup{"ServerThatDoesNotAnswer",
                      QStringLiteral("localhost/3059:/tmp/baza.fdb"),
                      {},
                      "Unable to complete network request"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupRestore, ARestoreNeverWritesOverAnExistingFile) {
    FreshDatabase original;
    fillWithOrders(original);
    const QString archive = folder.filePath(QStringLiteral("archiwum.fbk"));
    ASSERT_EQ(backUp(original.location(), archive).title, QStringLiteral("Informacja"));

    // Another database has the name the restore is given: gbak looks into it to see that
    // it is one (which renews its header page) and leaves its rows as they were.
    FreshDatabase other;
    const QStringList rowsBefore = databaseContents(other.location());
    ShownWindow shown = restore(archive, other.path());
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Baza danych nie została odtworzona.")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("already exists"))) << shown.text.toStdString();
    EXPECT_EQ(databaseContents(other.location()), rowsBefore);

    // A file of another kind keeps every byte.
    const QString notes = folder.filePath(QStringLiteral("notatki.fdb"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Notatki, nie baza danych.\n");
    file.close();
    typeInto("editDBUrl2", notes);
    shown = clickAndAnswer("odtworz");
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Notatki, nie baza danych.\n"));
}

TEST_F(BackupRestore, ARestoreOfABrokenArchiveLeavesNoDatabase) {
    const QString archive = folder.filePath(QStringLiteral("uszkodzone.fbk"));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString copy = folder.filePath(QStringLiteral("nowa.fdb"));

    const ShownWindow shown = restore(archive, copy);
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Baza danych nie została odtworzona.")));
    EXPECT_FALSE(QFile::exists(copy));
}

// The password is no argument of the script: other users of the computer could read it
// in the list of processes. A script that writes down what it was given shows it.
TEST_F(BackupRestore, ThePasswordReachesTheScriptsOnlyThroughTheEnvironment) {
    QTemporaryDir scripts;
    const QString record = scripts.filePath(QStringLiteral("record.txt"));
    for (const QString& name : {QStringLiteral("doBackup.sh"), QStringLiteral("doRestore.sh")}) {
        QFile script(scripts.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("for a in \"$@\"; do printf '[%s]' \"$a\" >>'" + record.toUtf8() +
                     "'; done\nprintf 'env=%s\\n' \"$ISC_PASSWORD\" >>'" + record.toUtf8() +
                     "'\nprintf x >\"$4\"\n");
    }
    window = std::make_unique<stashwell::TfArchiwizacja>(scripts.path());
    window->show();

    const QString archive = folder.filePath(QStringLiteral("a b.fbk"));
    backUp(QStringLiteral("serwer:/dane/baza.fdb"), archive, QStringLiteral("tajne hasło"));
    restore(archive, folder.filePath(QStringLiteral("nowa.fdb")));

    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(recorded.readAll()),
              QStringLiteral("[SYSDBA][][serwer:/dane/baza.fdb][%1]env=tajne hasło\n"
                             "[SYSDBA][][%1][%2]env=lanternox\n")
                  .arg(archive, folder.filePath(QStringLiteral("nowa.fdb"))));
}

}  // namespace
