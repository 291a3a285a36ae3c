// The checks of the backup and the restore, in the order the user meets them: each
// refusal says what is wrong in "Błąd", puts the cursor where it is to be mended and
// starts no script.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archivertest.h"

namespace {

struct Fields {
    const char* user;
    const char* password;
    const char* database;
    const char* archive;
};

const Fields kBackup{"editDBUser1", "editDBPwd1", "editDBUrl1", "editDBBakDir1"};
const Fields kRestore{"editDBUser2", "editDBPwd2", "editDBUrl2", "editDBBakDir2"};

// "@" in an archive name stands for the test's folder, where archiwum.fbk exists.
struct CheckCase {
    const char* name;
    bool backup;
    const char* user;
    const char* password;
    const char* database;
    const char* archive;
    const char* message;  // empty: the request passes every check
    const char* focused;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class InputChecks : public ArchiverWindowTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    void SetUp() override {
        ArchiverWindowTest::SetUp();
        QFile existing(folder.filePath(QStringLiteral("archiwum.fbk")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("archiwum");
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("katalog.fbk")));
    }
    QString withFolder(const char* text) const {
        return QString::fromUtf8(text).replace(QLatin1Char('@'), folder.path());
    }
    QTemporaryDir folder;
};

TEST_P(InputChecks, RefuseInOrderAndPutTheCursorIntoTheField) {
    const CheckCase& c = GetParam();
    const Fields& f = c.backup ? kBackup : kRestore;
    typeInto(f.user, QString::fromUtf8(c.user));
    typeInto(f.password, QString::fromUtf8(c.password));
    // In the order of the group's rows: leaving the restore's archive proposes a new
    // database, which the case then types over.
    if (c.backup) {
        typeInto(f.database, withFolder(c.database));
        typeInto(f.archive, withFolder(c.archive));
    } else {
        typeInto(f.archive, withFolder(c.archive));
        typeInto(f.database, withFolder(c.database));
    }

    const ShownWindow shown = clickAndAnswer(c.backup ? "stworz" : "odtworz");
    if (QByteArray(c.message).isEmpty()) {
        // Past the checks the script runs: here gbak finds no such database.
        EXPECT_TRUE(shown.text.contains(QStringLiteral("gbak"))) << shown.text.toStdString();
        return;
    }
    EXPECT_EQ(shown.kind, QStringLiteral("info"));
    EXPECT_EQ(shown.title, QStringLiteral("Błąd"));
    EXPECT_EQ(shown.text, QString::fromUtf8(c.message));
    // The window's own focus: the offscreen platform does not hand the activation back
    // from the closed message window.
    EXPECT_EQ(window->focusWidget(), field(c.focused));
    // No script ran: the backup wrote no archive, the restore no database.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("archiwum.fbk")});
}

const char* const kNoDatabase = "Nie wprowadzono ścieżki do bazy danych. Popraw pole.";
const char* const kDatabaseExtension =
    "Niepoprawna nazwa bazy danych. Plik bazy musi posiadać rozszerzenie .fdb";
const char* const kNoUser = "Nie podano nazwy użytkownika bazy danych. Popraw pole.";
const char* const kNoPassword = "Nie podano hasła do bazy danych. Popraw pole.";
const char* const kNoArchive = "Nie wprowadzono ścieżki i nazwy archiwum. Popraw pole.";
const char* const kArchiveExtension =
    "Niepoprawna nazwa pliku archiwum. Plik musi posiadać rozszerzenie .fbk";
const char* const kArchiveExists =
    "Archiwum o podanej nazwie już isnieje. Wprowadź inną nazwę pliku archiwum.";
const char* const kArchiveMissing =
    "Wskazane archiwum nie istnieje. Wprowadź poprawną nazwę archiwum.";

INSTANTIATE_TEST_SUITE_P(
    Backup, InputChecks,
    ::testing::Values(
        // Everything is wrong: the database path is named first.
        CheckCase{"NothingFilled", true, "", "", "", "", kNoDatabase, "editDBUrl1"},
        CheckCase{"DatabaseWithoutExtension", true, "", "", "/dane/baza", "", kDatabaseExtension,
                  "editDBUrl1"},
        CheckCase{"DatabaseOfAnotherKind", true, "", "", "/dane/baza.fbk", "", kDatabaseExtension,
                  "editDBUrl1"},
        CheckCase{"NoUser", true, "", "", "serwer:/dane/baza.fdb", "", kNoUser, "editDBUser1"},
        CheckCase{"NoPassword", true, "SYSDBA", "", "/dane/baza.FDB", "", kNoPassword,
                  "editDBPwd1"},
        CheckCase{"NoArchive", true, "SYSDBA", "x", "/dane/baza.Fdb", "", kNoArchive,
                  "editDBBakDir1"},
        CheckCase{"ArchiveOfAnotherKind", true, "SYSDBA", "x", "/dane/baza.fdb", "@/kopia.zip",
                  kArchiveExtension, "editDBBakDir1"},
        CheckCase{"ArchiveExists", true, "SYSDBA", "x", "/dane/baza.fdb", "@/archiwum.fbk",
                  kArchiveExists, "editDBBakDir1"},
        CheckCase{"ArchiveExtensionInCapitals", true, "SYSDBA", "x", "/nie/ma/baza.fdb",
                  "@/nowe.FBK", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Restore, InputChecks,
    ::testing::Values(
        CheckCase{"NothingFilled", false, "", "", "", "", kNoArchive, "editDBBakDir2"},
        CheckCase{"ArchiveOfAnotherKind", false, "", "", "", "@/archiwum.fdb", kArchiveExtension,
                  "editDBBakDir2"},
        CheckCase{"ArchiveMissing", false, "", "", "", "@/brak.fbk", kArchiveMissing,
                  "editDBBakDir2"},
        // A folder with an archive's name is no archive.
        CheckCase{"ArchiveIsAFolder", false, "", "", "", "@/katalog.fbk", kArchiveMissing,
                  "editDBBakDir2"},
        CheckCase{"NoUser", false, "", "", "", "@/archiwum.fbk", kNoUser, "editDBUser2"},
        CheckCase{"NoPassword", false, "SYSDBA", "", "", "@/archiwum.fbk", kNoPassword,
                  "editDBPwd2"},
        CheckCase{"NoDatabase", false, "SYSDBA", "x", "", "@/archiwum.fbk", kNoDatabase,
                  "editDBUrl2"},
        CheckCase{"DatabaseOfAnotherKind", false, "SYSDBA", "x", "@/nowa.fdb.txt", "@/archiwum.fbk",
                  kDatabaseExtension, "editDBUrl2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
