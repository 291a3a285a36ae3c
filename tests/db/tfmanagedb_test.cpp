/*
 * Drives the database management window without a server. WiredManageDB holds the window together
 * with a temporary data folder, in-memory settings, and lists of what was stored and what was
 * connected. ScriptedMessages captures the message boxes and ScriptedFileDialogs answers the file
 * dialogs. The tests cover what the window shows when opened, tooltip duration, the field checks
 * shared by create and open, quick create, creating over an existing file, dropping a database
 * whose configuration cannot be stored, opening an existing database, the file buttons, and
 * closing unchanged.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTime>

#include "errorlog.h"
#include "freshdatabase.h"
#include "scriptedfiledialogs.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tfmanagedb.h"
#include "wiredmanagedb.h"

namespace {

// Full message texts that the tests compare whole, not by substring.
const QString kExistsMessage = QStringLiteral(
    "Nie udało się utworzyć bazy danych. Baza prawdopodobnie już istnieje. Sprawdź również czy "
    "nazwa użytkownika i hasło zostały wprowadzone poprawnie. Sprawdź też czy na pewno "
    "zainstalowano serwer Firebird i czy został on uruchomiony.");
const QString kCreateFailedMessage = QStringLiteral(
    "Nie udało się utworzyć bazy danych. Sprawdź czy podana lokalizacja, użytkownik i hasło są "
    "poprawne. Sprawdź też czy zainstalowano i uruchomiono serwer baz danych Firebird. Format "
    "lokalizacji, np. IP_SERWERA:C:\\katalog\\baza.fdb");
const QString kOpenFailedMessage = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Sprawdź czy podana lokalizacja, użytkownik i hasło "
    "są poprawne. Sprawdź też czy zainstalowano i uruchomiono serwer baz danych Firebird. Format "
    "lokalizacji, np. IP_SERWERA:C:\\katalog\\baza.fdb");
const QString kCreatedMessage =
    QStringLiteral("Baza danych została utworzona. Możesz rozpocząć już pracę z programem.");

// The window as the program shows it, with what it does on success recorded.
class ManageDbTest : public ::testing::Test {
protected:
    template <typename T>
    T* child(const char* name) {
        // Looks the widget up by object name. A missing widget is reported with its name through
        // EXPECT instead of stopping the test.
        auto* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void setField(const char* name, const QString& text) { child<QLineEdit>(name)->setText(text); }

    // The rows a new program database starts with.
    static QString systemValue(const QString& location, const QString& key) {
        // Reads the first value that the SYSTEM table holds under the given key in the database at
        // location.
        return firstValue(location, "SELECT WARTOSC FROM SYSTEM WHERE KLUCZ=\"" + key + "\"");
    }

    // The window and its recorded state all live inside wired. The references below let each test
    // read and set them by short names.
    WiredManageDB wired;
    TempAppData& appData = wired.appData;
    DatabaseSettings& settings = wired.settings;
    QList<DatabaseSettings>& stored = wired.stored;
    QList<DatabaseSettings>& connected = wired.connected;
    TfManageDB& window = wired.window;
};

TEST_F(ManageDbTest, OpensOnTheQuickTabWithTheSettingsInMemory) {
    settings = {"/srv/baza.fdb", "SYSDBA", "tajne"};
    window.show();
    EXPECT_EQ(child<QTabWidget>("PageControl")->currentIndex(), 0);
    EXPECT_EQ(child<QLabel>("dbSource")->text(), QStringLiteral("/srv/baza.fdb"));
    EXPECT_EQ(child<QLineEdit>("opName")->text(), QStringLiteral("/srv/baza.fdb"));
    EXPECT_EQ(child<QLineEdit>("opUser")->text(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(child<QLineEdit>("opPassword")->text(), QStringLiteral("tajne"));
    EXPECT_EQ(child<QLineEdit>("opPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>("crName")->text(),
              appData.dataFolder() + QStringLiteral("/database/Quilvane.fdb"));
    EXPECT_TRUE(child<QLineEdit>("crUser")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("crPassword")->text().isEmpty());
    window.hide();

    // A location of only spaces counts as none, and the label shows the placeholder text instead.
    settings = {"  ", "", ""};
    window.show();
    EXPECT_EQ(child<QLabel>("dbSource")->text(), QStringLiteral("<brak>"));
}

// Every hint of the program stays as long, in this window as in the main window.
TEST_F(ManageDbTest, ItsHintsStayTwentySeconds) {
    int hints = 0;
    // Counts only controls that have a tooltip. Requiring at least four below keeps the check from
    // passing with none at all.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->toolTip().isEmpty()) continue;
        ++hints;
        EXPECT_EQ(control->toolTipDuration(), 20000) << control->objectName().toStdString();
    }
    EXPECT_GE(hints, 4);
}

// One field check. A location holding %1 gets the data folder put in. An empty message means the
// input passes. focus is the object-name suffix, appended to the "cr" or "op" prefix, of the field
// expected to hold the focus.
struct ValidationCase {
    const char* name;
    QString location, user, password;
    QString message;  // empty: the input passes
    const char* focus;
};

// Lets gtest print each case by its name.
void PrintTo(const ValidationCase& c, std::ostream* os) {
    *os << c.name;
}

class ManageDbValidation : public ManageDbTest,
                           public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ManageDbValidation, RefusesIncompleteInputWithTheFocusInTheField) {
    const ValidationCase& c = GetParam();
    window.show();
    ScriptedMessages messages;
    // Create and open check their fields by the same rules.
    for (const QString prefix : {"cr", "op"}) {
        messages.clear();
        const QString where =
            c.location.contains("%1") ? c.location.arg(appData.dataFolder()) : c.location;
        child<QLineEdit>(qPrintable(prefix + "Name"))->setText(where);
        child<QLineEdit>(qPrintable(prefix + "User"))->setText(c.user);
        child<QLineEdit>(qPrintable(prefix + "Password"))->setText(c.password);
        if (prefix == "cr")
            window.create();
        else
            window.openExisting();
        // The passing cases point into a folder that does not exist, so passing the checks leads
        // to one error message from the attempt itself.
        if (c.message.isEmpty()) {
            // Passing the checks means trying the database, which fails for this name.
            ASSERT_EQ(messages.shown().size(), 1) << prefix.toStdString();
            EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
            continue;
        }
        ASSERT_EQ(messages.shown().size(), 1) << prefix.toStdString();
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Informacja"));
        EXPECT_EQ(messages.shown()[0].text, c.message);
        EXPECT_EQ(window.focusWidget() ? window.focusWidget()->objectName() : QString(),
                  prefix + c.focus);
        // Refused before anything was made.
        EXPECT_FALSE(QFileInfo::exists(where)) << where.toStdString();
    }
    EXPECT_TRUE(stored.isEmpty());
    // Nothing is ever stored. A connection is allowed only for cases that pass the checks.
    EXPECT_TRUE(connected.isEmpty() || c.message.isEmpty());
}

// " ab " is refused as a name because trimming leaves two characters. An empty user is refused,
// but a user of two spaces passes, so the user check does not trim. Characters outside ASCII are
// refused in the user and password, and characters outside the code page are refused in local and
// server locations. Plain ASCII punctuation in a password passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManageDbValidation,
    ::testing::Values(
        ValidationCase{"TwoCharacterName", " ab ", "SYSDBA", "x",
                       "Nie wprowadzono nazwy i lokalizacji bazy. Popraw pole.", "Name"},
        ValidationCase{"ThreeCharacterNamePasses", "%1/brak/abc", "SYSDBA", "x", {}, "Name"},
        ValidationCase{"EmptyUser", "%1/x.fdb", "", "x",
                       "Nie podano nazwy użytkownika (domyślnie SYSDBA). Popraw pole.", "User"},
        ValidationCase{"BlankUserPasses", "%1/brak/x.fdb", "  ", "x", {}, "User"},
        ValidationCase{"EmptyPassword", "%1/x.fdb", "SYSDBA", "",
                       "Nie podano hasła do bazy danych (domyślnie lanternox). Popraw pole.",
                       "Password"},
        // The options file holds Windows-1250 only: a folder it cannot name is refused
        // before a file is made that the configuration could never point to.
        ValidationCase{"FolderOutsideTheCodePage", QStringLiteral("%1/Дом/x.fdb"), "SYSDBA", "x",
                       TfManageDB::kUnstorableLocationMessage.arg(QStringLiteral("Дом")), "Name"},
        ValidationCase{"ServerPathOutsideTheCodePage", QStringLiteral("localhost:/srv/Дом.fdb"),
                       "SYSDBA", "x",
                       TfManageDB::kUnstorableLocationMessage.arg(QStringLiteral("Дом")), "Name"},
        // The client library would send them in the locale's encoding, which the server
        // never matches: refused at once instead of "cannot connect" later.
        ValidationCase{"PasswordWithPolishLetters", "%1/x.fdb", "SYSDBA", QStringLiteral("zażółć"),
                       TfManageDB::kNonAsciiPasswordMessage, "Password"},
        ValidationCase{"ServerPasswordWithPolishLetters", "localhost:/srv/x.fdb", "SYSDBA",
                       QStringLiteral("hasło"), TfManageDB::kNonAsciiPasswordMessage, "Password"},
        ValidationCase{"UserWithPolishLetters", "%1/x.fdb", QStringLiteral("Łukasz"), "x",
                       TfManageDB::kNonAsciiUserMessage, "User"},
        ValidationCase{"PlainAsciiPunctuationPasses",
                       "%1/brak/x.fdb",
                       "SYSDBA",
                       "l@nt3rn0x!#$%&*()-_=+[]{};:,.<>/?~",
                       {},
                       "Password"}));

TEST_F(ManageDbTest, QuickCreateMakesAProgramDatabaseInTheDataFolderAndUsesIt) {
    window.show();
    ScriptedMessages messages;
    // Quick create fills the fields itself: user SYSDBA and the default password, as checked
    // below.
    child<QPushButton>("SBQuickCreate")->click();

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Informacja"));
    EXPECT_EQ(messages.shown()[0].text, kCreatedMessage);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());

    // The file name is db, six digits and a fixed suffix, inside the data folder's database
    // folder.
    const QRegularExpression name(QStringLiteral(R"(/database/db\d{6}_Quilvane\.fdb$)"));
    EXPECT_TRUE(name.match(settings.location).hasMatch()) << settings.location.toStdString();
    EXPECT_TRUE(settings.location.startsWith(appData.dataFolder()));
    EXPECT_EQ(settings.user, QStringLiteral("SYSDBA"));
    EXPECT_EQ(settings.password, QStringLiteral("lanternox"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].location, settings.location);
    ASSERT_EQ(connected.size(), 1);
    EXPECT_EQ(connected[0].location, settings.location);

    // The new database reports update level 3, so it was built to the program's current schema.
    EXPECT_EQ(systemValue(settings.location, "DBUPDATEDTO"), QStringLiteral("3"));
    const QStringList log = appData.errorLogLines();
    ASSERT_FALSE(log.isEmpty());
    // Skips the first 21 characters of the last log line and compares the rest, which names the
    // new database.
    EXPECT_EQ(log.last().mid(21), "[0000172004]  new database: " + settings.location);
}

// A database whose configuration cannot be stored would be found by nobody: it goes
// again, and the user is told so, with the window still open for another try.
TEST_F(ManageDbTest, ANewDatabaseWhoseConfigurationCannotBeStoredIsDropped) {
    // The configuration store reports failure, so the file just created must be removed again.
    wired.storeSucceeds = false;
    const QString location = appData.dataFolder() + QStringLiteral("/database/baza.fdb");
    window.show();
    ScriptedMessages messages;
    setField("crName", location);
    setField("crUser", "SYSDBA");
    setField("crPassword", "lanternox");
    window.create();

    ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(messages.shown()[0].text, TfManageDB::kNewDatabaseDroppedMessage.arg(location));
    EXPECT_FALSE(QFileInfo::exists(location));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(connected.isEmpty());
    EXPECT_TRUE(settings.location.isEmpty());
}

TEST_F(ManageDbTest, CreatingOverAnExistingFileSaysItProbablyExists) {
    const QString location = appData.dataFolder() + QStringLiteral("/database/baza.fdb");
    window.show();
    ScriptedMessages messages;
    // The first create succeeds and hides the window, so each attempt shows it again before
    // filling the fields.
    for (int attempt = 0; attempt < 2; ++attempt) {
        window.show();
        setField("crName", location);
        setField("crUser", "SYSDBA");
        setField("crPassword", "lanternox");
        window.create();
    }
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, kCreatedMessage);
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("Błąd"));
    EXPECT_EQ(messages.shown()[1].text, kExistsMessage);
    EXPECT_EQ(stored.size(), 1);
    // The first database is left as it was.
    EXPECT_EQ(systemValue(location, "FORMA"), QStringLiteral("[NR]/[MM]/[RRRR]"));
}

TEST_F(ManageDbTest, TwoQuickCreatesInOneSecondMeetTheSameFileName) {
    // At 14:25:30.400 the name is db142530. At 14:25:30.900 it is the same name, so the second
    // create meets the first file and gets the exists message, and only one configuration is
    // stored.
    window.setClock([] { return QTime(14, 25, 30, 400); });
    ScriptedMessages messages;
    window.show();
    window.quickCreate();
    EXPECT_EQ(settings.location,
              appData.dataFolder() + QStringLiteral("/database/db142530_Quilvane.fdb"));
    window.setClock([] { return QTime(14, 25, 30, 900); });
    window.show();
    window.quickCreate();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, kCreatedMessage);
    EXPECT_EQ(messages.shown()[1].text, kExistsMessage);
    EXPECT_EQ(stored.size(), 1);
}

TEST_F(ManageDbTest, CreatingWhereNoFileCanBeMadeNamesTheLocationFormat) {
    window.show();
    ScriptedMessages messages;
    // The folder does not exist, so no file can be made. The window stays open and the settings
    // stay empty.
    setField("crName", appData.dataFolder() + QStringLiteral("/brak-folderu/baza.fdb"));
    setField("crUser", "SYSDBA");
    setField("crPassword", "lanternox");
    window.create();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, kCreateFailedMessage);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(settings.location.isEmpty());
}

TEST_F(ManageDbTest, OpeningAnExistingDatabaseStoresItsSettings) {
    FreshDatabase existing;
    window.show();
    ScriptedMessages messages;
    setField("opName", existing.path());
    setField("opUser", "SYSDBA");
    setField("opPassword", "lanternox");
    window.openExisting();
    // A successful open shows no message, accepts the dialog, and stores the opened location once.
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(settings.location, existing.path());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].location, existing.path());
}

TEST_F(ManageDbTest, AnExistingDatabaseThatDoesNotOpenKeepsTheWindowAndTheSettings) {
    settings = {"/stara/baza.fdb", "SYSDBA", "x"};
    window.show();
    ScriptedMessages messages;
    // Only the name is changed. User and password keep what showing the window copied from the
    // settings.
    setField("opName", appData.dataFolder() + QStringLiteral("/nie-ma.fdb"));
    window.openExisting();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(messages.shown()[0].text, kOpenFailedMessage);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(settings.location, QStringLiteral("/stara/baza.fdb"));
    EXPECT_TRUE(stored.isEmpty());
}

TEST_F(ManageDbTest, TheFileButtonsAskTheirDialogsAndFillTheFields) {
    FreshDatabase existing;
    settings = {existing.path(), "SYSDBA", "lanternox"};
    window.show();
    ScriptedFileDialogs dialogs;
    // Answers are handed out in order. The first goes to the save dialog; the empty second one
    // cancels the open dialog.
    dialogs.answerNext(QStringLiteral("/nowa/baza.fdb"));
    dialogs.answerNext(QString());  // cancelled: the field keeps its text
    child<QPushButton>("SBWskazNowa")->click();
    child<QPushButton>("SBWskazIstniejaca")->click();

    ASSERT_EQ(dialogs.requests().size(), 2);
    const FileDialogRequest& save = dialogs.requests()[0];
    EXPECT_EQ(save.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(save.title, QStringLiteral("Wskaż lokalizację pliku bazy danych"));
    EXPECT_EQ(save.filters, (QStringList{"Wszystkie pliki (*.*)", "Baza danych (*.fdb)"}));
    EXPECT_EQ(save.defaultSuffix, QStringLiteral("fdb"));
    // The save dialog starts in the data folder's database folder with the default file name.
    EXPECT_EQ(save.folder, appData.dataFolder() + QStringLiteral("/database"));
    EXPECT_EQ(save.fileName, QStringLiteral("Quilvane.fdb"));
    const FileDialogRequest& open = dialogs.requests()[1];
    EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
    // An existing configured database: the dialog starts beside it.
    EXPECT_EQ(open.folder, QFileInfo(existing.path()).absolutePath());

    EXPECT_EQ(child<QLineEdit>("crName")->text(), QStringLiteral("/nowa/baza.fdb"));
    // The cancelled open leaves opName with the configured path it got on show.
    EXPECT_EQ(child<QLineEdit>("opName")->text(), existing.path());
}

TEST_F(ManageDbTest, ZamknijClosesWithoutChanges) {
    settings = {"/srv/baza.fdb", "SYSDBA", "tajne"};
    window.show();
    // This button rejects the dialog and touches neither the settings nor the stored or connected
    // lists.
    child<QPushButton>("SBZamknij1")->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(settings.location, QStringLiteral("/srv/baza.fdb"));
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(connected.isEmpty());
}

}  // namespace
