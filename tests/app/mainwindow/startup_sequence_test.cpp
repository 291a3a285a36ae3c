/*
 * Drives the program's start-up as a user meets it: the login, a missing, damaged or unreachable
 * database configuration, a second copy, a failed upgrade, cleared list controls, shared settings
 * and the order counter's reset question. Tests either call startAs or build the windows and call
 * startup.run(), answering each modal window through whenModalShows handlers in the order they
 * open. Results are read from the status bar, the recorded messages, applicationEnding() and
 * committed database rows. A test that changes stored options discards the windows with
 * windows.reset() so the next start reads them again.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "datefield.h"
#include "editingbar.h"
#include "mainwindowtest.h"
#include "qtprinters.h"
#include "tflogin.h"

namespace {

// Compared word for word with what the start-up shows; the first is told when a configured
// database cannot be reached, the second when the run ends without a database.
const QString kConnectionFailed = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Spróbuj uruchomić program w trybie \"Jako "
    "Administrator\", zmienić konfigurację bazy danych lub sprawdź połączenie z serwerem bazy "
    "danych.");
const QString kNoDatabase = QStringLiteral(
    "Nie udało się połączyć z bazą danych. Sprawdź połączenie z serwerem i konfigurację bazdy "
    "danych. Program zostanie zamknięty. Sprawdź też czy na pewno zainstalowano serwer Firebird "
    "i czy został on uruchomiony.");

using StartupSequence = MainWindowTest;

TEST_F(StartupSequence, AdminLogsInAndTheWindowIsReadyOnTheStartPage) {
    ASSERT_TRUE(startAs());

    EXPECT_EQ(main().windowTitle(), QStringLiteral("Quilvane Norvex 3.0"));
    // Field 1 holds today's date in the program's own text form and field 2 the user's login and
    // role.
    EXPECT_EQ(main().statusText(1), main().utilities().DateToText(today));
    EXPECT_EQ(main().statusText(2), QStringLiteral("admin, Administrator"));
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("startTab"));
    EXPECT_FALSE(main().currentList().has_value());
    EXPECT_TRUE(main().editingBar().isHidden());
    EXPECT_TRUE(main().rights().has(Right::Administrator));
    // A login alone leaves the first-paint steps waiting; they run on the first paint after the
    // start-up.
    EXPECT_TRUE(windows->startup.firstPaintPending());
    EXPECT_FALSE(main().options().cbFirstLog);
    EXPECT_TRUE(windows->dataModule.FBDataBase.isConnected());
    EXPECT_FALSE(applicationEnding());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// The program shows its main window and the start-up's windows appear over it; showing
// the window again later runs nothing more.
TEST_F(StartupSequence, RunsWhenTheMainWindowIsFirstShownWithTheWindowOnScreen) {
    makeWindows();
    bool windowUpAtLogin = false;
    // Records whether the main window was already on screen when the login window opened, and logs
    // in by calling attemptLogin rather than clicking.
    whenModalShows([this, &windowUpAtLogin](QWidget* login) {
        windowUpAtLogin = main().isVisible();
        login->findChild<QLineEdit*>(QStringLiteral("user"))->setText(QStringLiteral("admin"));
        login->findChild<QLineEdit*>(QStringLiteral("pwd"))->setText(QStringLiteral("tulip"));
        static_cast<TfLogin*>(login)->attemptLogin();
    });
    main().show();
    // Showing the window only schedules the start-up, so nothing has succeeded yet; the wait below
    // lets the event loop run it, for up to five seconds.
    EXPECT_FALSE(windows->startup.succeeded());
    QTRY_VERIFY_WITH_TIMEOUT(windows->startup.succeeded(), 5000);
    EXPECT_TRUE(windowUpAtLogin);
    EXPECT_EQ(main().statusText(2), QStringLiteral("admin, Administrator"));
    // The first paint after the start-up runs its sequence.
    QTRY_VERIFY_WITH_TIMEOUT(!windows->startup.firstPaintPending(), 5000);

    // Hiding and showing again must start no second run; the short wait lets any queued event fire
    // before the program is checked to be still going.
    main().hide();
    main().show();
    QTest::qWait(50);
    EXPECT_FALSE(applicationEnding());
}

TEST_F(StartupSequence, ARunShownThatCannotGoOnHidesTheWindowAndEndsTheProgram) {
    makeWindows();
    whenModalShows([](QWidget* login) { QTest::keyClick(login, Qt::Key_Escape); });
    main().show();
    QTRY_VERIFY_WITH_TIMEOUT(runEnded, 5000);
    EXPECT_TRUE(applicationEnding());
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(windows->startup.succeeded());
}

TEST_F(StartupSequence, TheLoginHintsShowOnlyUntilTheFirstLogin) {
    for (const bool firstLog : {true, false}) {
        SCOPED_TRACE(firstLog);
        storeOptions([firstLog](TconfigPP& o) { o.cbFirstLog = firstLog; });
        // The windows are rebuilt on each pass so that the stored flag is read again by a new
        // start.
        windows.reset();
        makeWindows();
        ASSERT_TRUE(startAs());
        EXPECT_EQ(windows->login.hintsVisible(), firstLog);
    }
}

TEST_F(StartupSequence, AStoredWindowSizeIsAppliedAndMinusOneKeepsTheDesignedSize) {
    makeWindows();
    const QSize designed = main().size();
    ASSERT_TRUE(startAs());
    // Before any size is stored the window keeps the size it was built with; 1010 by 500 stored
    // afterwards replaces it on the next start.
    EXPECT_EQ(main().size(), designed);

    storeOptions([](TconfigPP& o) {
        o.mainWinWidth = 1010;
        o.mainWinHeight = 500;
    });
    windows.reset();
    ASSERT_TRUE(startAs());
    EXPECT_EQ(main().size(), QSize(1010, 500));
}

TEST_F(StartupSequence, WithoutConfigurationTheDatabaseWindowOpensAtOnceAndClosingItEndsTheRun) {
    // Without an options file no database is named, so the database window is the first modal
    // window and nothing is said before it; closing it gives only the closing message.
    QFile::remove(optionsFilePath(appData.dataFolder()));
    makeWindows();
    bool databaseWindowShown = false;
    whenModalShows([&](QWidget* window) {
        databaseWindowShown = window == &windows->manageDB;
        // Nothing was said before it opened.
        EXPECT_TRUE(messages.shown().isEmpty());
        window->close();
    });
    EXPECT_FALSE(windows->startup.run());
    EXPECT_TRUE(databaseWindowShown);
    EXPECT_EQ(messages.texts(), QStringList{kNoDatabase});
    EXPECT_TRUE(applicationEnding());
}

class FailedConnection : public MainWindowTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedConnection, IsToldThenTheDatabaseWindowThenTheClosingMessage) {
    const QString location =
        QString::fromLatin1(GetParam()).replace(QStringLiteral("<data>"), appData.dataFolder());
    storeDatabaseConfiguration(appData.dataFolder(),
                               {location, QStringLiteral("SYSDBA"), QStringLiteral("x")});
    makeWindows();
    QStringList beforeDatabaseWindow;
    whenModalShows([&](QWidget* window) {
        beforeDatabaseWindow = messages.texts();
        EXPECT_EQ(window, &windows->manageDB);
        window->close();
    });
    EXPECT_FALSE(windows->startup.run());
    // The connection failure is told before the database window opens, and the closing message
    // only after it is closed.
    EXPECT_EQ(beforeDatabaseWindow, QStringList{kConnectionFailed});
    EXPECT_EQ(messages.texts(), (QStringList{kConnectionFailed, kNoDatabase}));
    EXPECT_TRUE(applicationEnding());
}

// A file that is not there, and a server that does not answer (nothing listens on the port).
INSTANTIATE_TEST_SUITE_P(Locations, FailedConnection,
                         ::testing::Values("<data>/database/brak.fdb",
                                           "127.0.0.1/3059:/tmp/brak.fdb"));

// An options file damaged into something that is not text names no database; the
// administrator learns why the database window appeared, once, in the log and in the
// window itself.
TEST_F(StartupSequence, AnOptionsFileThatIsNotTextIsToldOnceInTheLogAndTheDatabaseWindow) {
    QFile options(optionsFilePath(appData.dataFolder()));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    // The length is passed so that the zero bytes inside are written too, rather than ending the
    // value at the first one.
    options.write(QByteArray("[DATABASE]\r\nlokalizacja=\x00\x01\x02\xff\x00", 29));
    options.close();
    makeWindows();
    QString notice;
    whenModalShows([&](QWidget* window) {
        ASSERT_EQ(window, &windows->manageDB);
        auto* label = window->findChild<QLabel*>(QStringLiteral("configurationNotice"));
        ASSERT_NE(label, nullptr);
        // A hidden notice leaves the string empty, so the checks below fail if the window did not
        // show it.
        if (label->isVisible()) notice = label->text();
        window->close();
    });
    EXPECT_FALSE(windows->startup.run());

    EXPECT_TRUE(notice.contains(QStringLiteral("nie jest plikiem tekstowym")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Quilvane.ini"))) << notice.toStdString();
    // Exactly one log line with this tag means the reason was logged once, and its end must match
    // the window's text.
    const QStringList log = appData.errorLogLines().filter(QStringLiteral("[0000101747]"));
    ASSERT_EQ(log.size(), 1) << appData.errorLogLines().join(u'\n').toStdString();
    EXPECT_TRUE(log[0].endsWith(notice)) << log[0].toStdString();
    // Unlike the failed connection cases, no connection message comes before the closing one.
    EXPECT_EQ(messages.texts(), QStringList{kNoDatabase});
}

TEST_F(StartupSequence, ADatabaseChosenInTheDatabaseWindowIsConnectedAndTheLoginFollows) {
    QFile::remove(optionsFilePath(appData.dataFolder()));
    makeWindows();
    // The handler stores the choice, sets up the login through logInWhenAsked, then closes the
    // database window, after which the run connects with the stored settings and the login
    // follows.
    whenModalShows([&](QWidget* window) {
        // What the window stores when the user chooses a database.
        storeDatabaseConfiguration(appData.dataFolder(),
                                   {fresh.location(), QString::fromLatin1(FreshDatabase::kUser),
                                    QString::fromLatin1(FreshDatabase::kPassword)});
        logInWhenAsked(QStringLiteral("admin"), QStringLiteral("tulip"));
        window->close();
    });
    EXPECT_TRUE(windows->startup.run());
    EXPECT_EQ(main().statusText(2), QStringLiteral("admin, Administrator"));
}

TEST_F(StartupSequence, ACancelledLoginEndsTheRunWithoutAMessage) {
    makeWindows();
    whenModalShows([](QWidget* window) { window->close(); });
    EXPECT_FALSE(windows->startup.run());
    EXPECT_TRUE(applicationEnding());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(main().statusText(2).isEmpty());
}

TEST_F(StartupSequence, AFailedUpgradeEndsTheRun) {
    // Putting 'abc' in DBUPDATEDTO makes the upgrade fail, so startAs returns false and no user
    // reaches the status bar.
    run({"UPDATE SYSTEM SET WARTOSC='abc' WHERE KLUCZ='DBUPDATEDTO'"});
    EXPECT_FALSE(startAs());
    EXPECT_TRUE(applicationEnding());
    EXPECT_TRUE(main().statusText(2).isEmpty());
}

TEST_F(StartupSequence, ASecondCopyEndsWithoutConnectingOrAskingForALogin) {
    QTemporaryDir locks;
    // first holds the single-instance claim until the test ends, so the windows built below with
    // the same name and folder are refused; their message box is answered by the handler and is
    // not among the recorded messages.
    const InstanceClaim first = claimSingleInstance({QStringLiteral("quilvane")}, locks.path());
    whenModalShows([](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Quilvane Norvex jest już uruchomiony!"));
        box->accept();
    });
    makeWindows({QStringLiteral("quilvane")}, locks.path());
    EXPECT_TRUE(main().instanceRefused());

    EXPECT_FALSE(windows->startup.run());
    EXPECT_FALSE(windows->dataModule.FBDataBase.isConnected());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(StartupSequence, ListControlsStartCleared) {
    makeWindows();
    // Each of these is set before the login, which must reset them: filters off, copy mode off,
    // text date filters empty, date pickers on today and the reports on their first page.
    windows->dataModule.setOnlyActive(true);
    main().setCopyMode(true);
    auto* onlyActive = main().findChild<QCheckBox*>(QStringLiteral("CBTylkoAktywne"));
    onlyActive->setChecked(true);
    ASSERT_TRUE(startAs());

    EXPECT_FALSE(windows->dataModule.onlyActive());
    EXPECT_FALSE(onlyActive->isChecked());
    EXPECT_FALSE(main().copyMode());
    for (const char* name : {"filtrOd", "filtrDo"})
        EXPECT_EQ(main().findChild<DateField*>(name)->dateText(),
                  main().utilities().EmptyDateMask())
            << name;
    for (const char* name : {"DTPFiltrOd", "DTPFiltrDo"})
        EXPECT_EQ(main().findChild<QDateEdit*>(name)->date(), today) << name;
    EXPECT_EQ(main().reportsPages()->currentIndex(), 0);
}

TEST_F(StartupSequence, TheSharedExtraFieldSettingsAreLoadedAfterTheLogin) {
    // Shared settings live in SYSTEM rows of kind CONFG; the old ones are removed first so that
    // only these two are loaded.
    run({"DELETE FROM SYSTEM WHERE RODZAJ='CONFG'",
         "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES ('CONFG', 'uzyjInne1', 'T')",
         "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES ('CONFG', 'nazwaInne1', 'Kolor')"});
    ASSERT_TRUE(startAs());
    EXPECT_TRUE(main().options().uzyjInne1);
    EXPECT_EQ(main().options().nazwaInne1, QStringLiteral("Kolor"));
}

// The order counter's question after the login.
struct ResetCase {
    const char* name;
    std::vector<bool> dueAnswers;  // what each look at the counter finds
    std::vector<bool> userAnswers;
    // asked and reset are the expected outcomes: whether the question appeared and whether the
    // reset ran once.
    bool asked;
    bool reset;
};

class OrderNumberReset : public MainWindowTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(OrderNumberReset, IsAskedWhenDueAndDoneOnlyIfStillDue) {
    const ResetCase& c = GetParam();
    makeWindows();
    size_t looks = 0;
    int resets = 0;
    // Hands out the due answers in order, one per call, then false once they run out; with
    // ResetElsewhereMeanwhile the first call finds it due and the question is asked, the second
    // finds it not due, so a yes resets nothing.
    main().services().orderNumberResetDue = [&] {
        return looks < c.dueAnswers.size() ? c.dueAnswers[looks++] : false;
    };
    main().services().resetOrderNumber = [&] { ++resets; };
    for (bool answer : c.userAnswers) messages.answerNext(answer);

    ASSERT_TRUE(startAs());
    const QStringList expected =
        c.asked ? QStringList{QStringLiteral("Upłynął termin, po którym numer zlecenia powinien "
                                             "zostać wyzerowany. Czy wyzerować licznik teraz?")}
                : QStringList{};
    EXPECT_EQ(messages.texts(), expected);
    EXPECT_EQ(resets, c.reset ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderNumberReset,
    ::testing::Values(ResetCase{"NotDue", {false}, {}, false, false},
                      ResetCase{"DueAndYes", {true, true}, {true}, true, true},
                      ResetCase{"DueAndNo", {true, true}, {false}, true, false},
                      ResetCase{"ResetElsewhereMeanwhile", {true, false}, {true}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(StartupSequence, ThePassedPeriodOfTheSharedCounterIsOfferedForAReset) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The counter's stored period 200001 has passed and it stands at 7, so the start asks
        // whether to reset it.
        run({"UPDATE SYSTEM SET WARTOSC='200001' WHERE RODZAJ='NRZLE' AND KLUCZ='OSTMR'",
             "UPDATE SYSTEM SET WARTOSC='7' WHERE RODZAJ='NRZLE' AND KLUCZ='NUMER'",
             "UPDATE SYSTEM SET WARTOSC='M' WHERE RODZAJ='NRZLE' AND KLUCZ='ZERCO'",
             "UPDATE SYSTEM SET WARTOSC='T' WHERE RODZAJ='NRZLE' AND KLUCZ='ZERUJ'"});
        // Cleared so that the one message counted belongs to this pass.
        messages.clear();
        messages.answerNext(yes);
        windows.reset();
        ASSERT_TRUE(startAs());
        EXPECT_EQ(messages.shown().size(), 1);

        // A connection of its own reads what the start committed: after yes, the number 0 and the
        // current year and month as period; after no, the old 7 and 200001.
        TFIBDatabase database;
        fresh.connect(database);
        EXPECT_EQ(committedValue(database,
                                 "SELECT WARTOSC FROM SYSTEM WHERE RODZAJ='NRZLE' AND "
                                 "KLUCZ='NUMER'")
                      .asString(),
                  yes ? "0" : "7");
        EXPECT_EQ(committedValue(database,
                                 "SELECT WARTOSC FROM SYSTEM WHERE RODZAJ='NRZLE' AND "
                                 "KLUCZ='OSTMR'")
                      .asString(),
                  yes ? QDate::currentDate().toString("yyyyMM") : "200001");
        // Disconnected before the next pass rebuilds the windows.
        database.setConnected(false);
    }
}

}  // namespace
