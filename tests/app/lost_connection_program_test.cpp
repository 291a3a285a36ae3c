// The program's windows over a database on the test run's server, with the program's own
// application object, while the server goes away and comes back: the loss is told once,
// the user's next action connects again and the lists come back, and an order being
// typed is kept until it is saved, once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <memory>

#include "applicationend.h"
#include "coretest.h"
#include "databaseconfiguration.h"
#include "datasettablemodel.h"
#include "errorlog.h"
#include "freshdatabase.h"
#include "modalwindows.h"
#include "optionsfile.h"
#include "programwindows.h"
#include "quilvaneapplication.h"
#include "scriptedmessages.h"
#include "servertest.h"
#include "tempappdata.h"
#include "typing.h"

namespace {

// The one question expected for a lost connection. The tests answer it no, and the program goes
// on.
const QString kLostQuestion = QStringLiteral(
    "Wystąpił nieoczekiwany błąd który może być spowodowany problemami z siecią i dostępem do "
    "serwera bazy danych. Program może nie działać prawidłowo. Zamknij program, sprawdź "
    "połączenie z serwerem i spróbuj uruchomić go ponownie. Czy chcesz teraz zamknąć program?");

// Runs the server control script with the given action and the state file set at build time,
// forwarding its output. It returns true only for a normal exit with code 0 within 30 seconds.
bool serverScript(const QString& action) {
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(QUILVANE_FBSERVER_SCRIPT),
                 {action, QStringLiteral(QUILVANE_FBSERVER_STATE)});
    return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit &&
           script.exitCode() == 0;
}

// When the named child is missing, this records a non-fatal failure that names it and returns
// null.
template <typename Control = QWidget>
Control* in(QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// For a combo box, the existing text is selected first so the typed text replaces it.
void typeInto(QWidget* window, const char* name, const QString& text) {
    QWidget* field = in(window, name);
    field->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->selectAll();
    type(field, text);
}

class LostConnectionInTheProgram : public ServerTest {
protected:
    // ServerTest may skip the test when there is no server. Otherwise, the configuration, the
    // options and the seed rows are all in place before the program starts and logs in.
    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped()) return;
        fresh = std::make_unique<ServerDatabase>();
        ASSERT_TRUE(storeDatabaseConfiguration(
            appData.dataFolder(), {fresh->location(), QString::fromLatin1(FreshDatabase::kUser),
                                   QString::fromLatin1(FreshDatabase::kPassword)}));
        // Nothing stands between the login and the work of the test.
        TconfigPP options;
        options.pokazujPoradeDnia = false;
        options.sprawdzajZdarzenia = false;
        options.sprawdzajNotatki = false;
        ASSERT_TRUE(saveOptions(options, optionsFilePath(appData.dataFolder()), false, false));
        TFIBDatabase database;
        fresh->connect(database);
        // One contractor with id 3, one order that refers to it, and G_ZLECENIA set to 100, above
        // the seeded order's id 1.
        runCommitted(database,
                     {"INSERT INTO FIRMY (IDFIRMY, NAZWA, MIASTO) VALUES (3, 'Kowalski', 'Lublin')",
                      "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, STATU, "
                      "DATAZLECENIA, NAZWA, CZYZAPLACONO, DOZAPLATY, NETTO, VAT, BRUTTO) VALUES "
                      "(1, 1, 3, 'A/1', 4, 20100315, 'Plakaty', 'N', 0, 0, 0, 0)",
                      "SET GENERATOR G_ZLECENIA TO 100"});
        // The seeding connection is closed before the program opens its own.
        database.setConnected(false);

        windows = std::make_unique<ProgramWindows>(
            QStringList{QStringLiteral("quilvane"), QStringLiteral("ENABLEMULTIRUN")});
        windows->startup.setEndOfRun([] {});
        // The login window is modal. This handler fills in the user and password and presses
        // Return to log in.
        whenModalShows([](QWidget* window) {
            window->findChild<QLineEdit*>(QStringLiteral("user"))->setText(QStringLiteral("admin"));
            window->findChild<QLineEdit*>(QStringLiteral("pwd"))->setText(QStringLiteral("tulip"));
            QTest::keyClick(window->findChild<QLineEdit*>(QStringLiteral("pwd")), Qt::Key_Return);
        });
        ASSERT_TRUE(windows->startup.run());
        windows->main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows->main));
        QTest::mouseClick(in<QAbstractButton>(&windows->main, "SBZlecenia"), Qt::LeftButton);
        // The orders list must show the single seeded order before any test begins.
        ASSERT_EQ(orderRows(), 1);
    }
    void TearDown() override {
        // Restarts a server that a failed test left stopped, so the next test finds it running.
        if (serverDown) {
            EXPECT_TRUE(serverScript(QStringLiteral("start")));
        }
        windows.reset();
        resetApplicationEnd();
        errorlog::setDataFolder(QString());
    }

    int orderRows() { return windows->main.model(MainList::Orders)->rowCount(); }
    QStringList lostLines() {
        // Each loss should log exactly one line with this code.
        return appData.errorLogLines().filter(QStringLiteral("[0000731233]"));
    }
    void stopServer() {
        // Set before stopping, so TearDown restarts the server even if the stop fails partway.
        // startServer clears it only after a successful start.
        serverDown = true;
        ASSERT_TRUE(serverScript(QStringLiteral("stop")));
    }
    void startServer() {
        ASSERT_TRUE(serverScript(QStringLiteral("start")));
        serverDown = false;
    }
    // Orders of that name, as another workstation reads them.
    int storedOrders(const QString& name) {
        // A connection of its own with a committed read, so it counts only what the program
        // committed.
        TFIBDatabase database;
        fresh->connect(database);
        TFIBTransaction transaction(&database);
        transaction.start();
        TFIBQuery query(&database, &transaction);
        query.setSql({"SELECT COUNT(*) FROM ZLECENIA WHERE NAZWA = :NAZWA"});
        query.setParamText("NAZWA", name);
        query.execute();
        const int count = int(query.field(0).asInteger());
        query.close();
        transaction.commit();
        return count;
    }

    TempAppData appData;
    ScriptedMessages messages;
    std::unique_ptr<ServerDatabase> fresh;
    std::unique_ptr<ProgramWindows> windows;
    bool serverDown = false;
};

// "Filtruj" with the server gone: one line in the log and one question, not the server's
// text in a window of its own. Answered no, the program goes on; once the server is back,
// the next click connects again and the list shows its rows.
TEST_F(LostConnectionInTheProgram, IsToldOnceAndTheNextActionBringsTheListBack) {
    stopServer();
    // The answer is queued before the click, so the question that comes is answered no.
    messages.answerNext(false);
    QTest::mouseClick(in<QAbstractButton>(&windows->main, "SBFiltruj"), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown()[0].kind, ShownMessage::Kind::Question);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(messages.shown()[0].text, kLostQuestion);
    EXPECT_EQ(lostLines().size(), 1) << appData.errorLogLines().join(u'\n').toStdString();

    startServer();
    messages.clear();
    // The server is back, so this click reconnects with no message and adds no log line.
    QTest::mouseClick(in<QAbstractButton>(&windows->main, "SBFiltruj"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(orderRows(), 1);
    EXPECT_EQ(lostLines().size(), 1);
    EXPECT_TRUE(windows->dataModule.FBDataBase.isConnected());
}

// The server goes while an order is being typed. "Zapisz" meets the loss: told once, and
// the editor comes back with everything typed, the contractor too. With the server back,
// "Zapisz" again saves it, once.
TEST_F(LostConnectionInTheProgram, AnOrderBeingTypedIsKeptAndSavedOnceWhenTheServerIsBack) {
    TfZlecenia& editor = windows->zlecenia;
    QString contractorShown;
    QString contractorKept;
    QString nameKept;
    bool reopenedOnPositions = false;
    // Any modal window still open after 60 seconds is closed, so a stuck dialog ends the test
    // instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    watchdog.start(60000);

    // Each nested handler takes the next modal window in turn: the new order editor, the
    // contractor picker, the editor after the failed save, and the editor reopened after the good
    // save.
    whenModalShows([&](QWidget* window) {
        ASSERT_EQ(window, &editor);
        typeInto(window, "fNAZWA", QStringLiteral("Ulotki"));
        whenModalShows([](QWidget* prompt) {
            QTest::keyClick(prompt->findChild<QTableView*>(), Qt::Key_Return);
        });
        // The picker's table gets Return, which takes its current row as the contractor.
        QTest::mouseClick(in<QAbstractButton>(window, "SpeedButton5"), Qt::LeftButton);
        contractorShown = in<QLineEdit>(window, "fKONTRAHENT")->text();
        // The server is stopped only after the contractor is chosen, so the save is the first
        // thing to meet the loss.
        stopServer();
        messages.answerNext(false);
        whenModalShows([&](QWidget* again) {
            ASSERT_EQ(again, &editor);
            nameKept = in<QComboBox>(again, "fNAZWA")->currentText();
            contractorKept = in<QLineEdit>(again, "fKONTRAHENT")->text();
            startServer();
            whenModalShows([&](QWidget* reopened) {
                reopenedOnPositions = editor.currentTab() == TfZlecenia::Tab::Positions;
                QTest::keyClick(in(reopened, "fNRZLECENIA"), Qt::Key_Escape);
            });
            // The second save succeeds. The editor then opens once more on the positions tab, and
            // Escape closes it there.
            QTest::keyClick(in(again, "fNRZLECENIA"), Qt::Key_Return);
        });
        // Return in fNRZLECENIA saves the order. With the server gone, the question comes and the
        // editor is shown again with what was typed.
        QTest::keyClick(in(window, "fNRZLECENIA"), Qt::Key_Return);
    });
    QTest::mouseClick(in<QAbstractButton>(&windows->main, "SBDodaj"), Qt::LeftButton);

    EXPECT_TRUE(contractorShown.startsWith(QStringLiteral("Kowalski")))
        << contractorShown.toStdString();
    EXPECT_EQ(nameKept, QStringLiteral("Ulotki"));
    EXPECT_EQ(contractorKept, contractorShown);
    EXPECT_TRUE(reopenedOnPositions);
    ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown()[0].text, kLostQuestion);
    EXPECT_EQ(lostLines().size(), 1) << appData.errorLogLines().join(u'\n').toStdString();
    // One stored order of that name shows the order was saved once, not twice. The list then holds
    // the seeded order plus the new one.
    EXPECT_EQ(storedOrders(QStringLiteral("Ulotki")), 1);
    EXPECT_EQ(orderRows(), 2);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, so the windows open on the offscreen platform and
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QuilvaneApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
