/*
 * Tests the main window from start-up to closing, each test built on the MainWindowTest fixture. A
 * test stores options first, then either builds the windows or starts them logged in through
 * startAs. It then drives the window with real events, menu actions or scripted answers to the
 * closing question. Results are checked three ways: in the options file on disk, in the in-memory
 * options, and in child widgets and actions found by their object names.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include "inifile.h"
#include "mainmenu.h"
#include "mainwindowtest.h"
#include "qtprinters.h"

namespace {

class MainWindowLifecycle : public MainWindowTest {
protected:
    // Reads the width from the options file on disk rather than from the window's options, so it
    // shows what has actually been written; -99 comes back when the key is missing and can never
    // match a real width.
    int storedWidth() {
        return IniFile(optionsFilePath(appData.dataFolder()))
            .readInteger(QStringLiteral("OPTIONS"), QStringLiteral("mainWinWidth"), -99);
    }
};

TEST_F(MainWindowLifecycle, AResizeBeforeTheStoredSizeIsAppliedIsNotRemembered) {
    storeOptions([](TconfigPP& o) {
        o.mainWinWidth = 1000;
        o.mainWinHeight = 600;
    });
    // The windows are built without starting; logInWhenAsked scripts the login window's answer so
    // the queued start-up can get past it.
    makeWindows();
    logInWhenAsked(QStringLiteral("admin"), QStringLiteral("tulip"));
    // Shown, and resized before the start-up that showing queues has run.
    main().show();
    // This resize lands before the start-up has applied the stored 1000x600, so it must neither be
    // written (the file still holds 1000) nor survive the start-up.
    main().resize(700, 500);
    EXPECT_EQ(storedWidth(), 1000);
    // Up to 5 s for the start-up to finish, after which the stored size has replaced the earlier
    // 700x500.
    QTRY_VERIFY_WITH_TIMEOUT(windows->startup.succeeded(), 5000);
    EXPECT_EQ(main().size(), QSize(1000, 600));
}

TEST_F(MainWindowLifecycle, AResizeAfterTheStartIsRememberedAndWrittenAtOnce) {
    ASSERT_TRUE(startAs());
    main().show();
    main().resize(1050, 650);
    // Polled because the write follows the resize event; 1050 must reach the file within 2 s
    // without any close.
    ASSERT_TRUE(QTest::qWaitFor([this] { return storedWidth() == 1050; }, 2000));
    EXPECT_EQ(main().options().mainWinHeight, 650);

    // A maximised window keeps the size it will return to.
    main().showMaximized();
    // Lets the maximise be handled before the check: the remembered width must stay at 1050, the
    // size the window returns to, not the maximised one.
    QCoreApplication::processEvents();
    EXPECT_EQ(main().options().mainWinWidth, 1050);
    main().hide();
}

TEST_F(MainWindowLifecycle, ClosingAsksAndNoKeepsTheProgramRunning) {
    ASSERT_TRUE(startAs());
    int layoutsSaved = 0;
    // Counts layout saves in place of the real service, showing whether a close went ahead or was
    // refused.
    main().services().saveGridLayouts = [&] { ++layoutsSaved; };
    main().show();

    // The next question is answered no: close() returns false, the window stays shown and no
    // layout is saved.
    messages.answerNext(false);
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(layoutsSaved, 0);
    EXPECT_EQ(messages.texts(), QStringList{"Czy zakończyć pracę i zamknąć program?"});

    // Answered yes, the close is accepted and the layouts are saved exactly once.
    messages.answerNext(true);
    EXPECT_TRUE(main().close());
    EXPECT_EQ(layoutsSaved, 1);
    QCoreApplication::processEvents();  // the program's end request
}

TEST_F(MainWindowLifecycle, WithoutTheQuestionOptionOrWhenEndingItClosesAtOnce) {
    // With the question option off, close() succeeds without showing any message.
    storeOptions([](TconfigPP& o) { o.pytajPrzedZamknieciem = false; });
    ASSERT_TRUE(startAs());
    main().show();
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(messages.shown().isEmpty());
    QCoreApplication::processEvents();

    // The windows and the ending state are reset so the second half starts from a program that is
    // not ending.
    windows.reset();
    resetApplicationEnd();
    storeOptions([](TconfigPP& o) { o.pytajPrzedZamknieciem = true; });
    ASSERT_TRUE(startAs());
    main().show();
    // Once the program is ending, closing skips the question even though the option asks for it.
    requestApplicationEnd();
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(messages.shown().isEmpty());
    QCoreApplication::processEvents();
}

TEST_F(MainWindowLifecycle, TheHintUnderThePointerGoesToTheThirdPanel) {
    ASSERT_TRUE(startAs());
    QWidget* button = main().findChild<QWidget*>("SBZlecenia");
    // Sending the button's status-tip event stands in for the pointer resting on it; the text must
    // land in status panel 3.
    QStatusTipEvent tip(button->statusTip());
    QCoreApplication::sendEvent(button, &tip);
    EXPECT_EQ(main().statusText(3), QStringLiteral("Rejestr zleceń"));
    EXPECT_EQ(button->toolTipDuration(), 20000);
}

TEST_F(MainWindowLifecycle, TheToolsMenuListsTheToolsWithACaption) {
    ASSERT_TRUE(startAs());
    const MainMenu& menu = main().menu();
    // With no tools configured, entries 0 to 14 are hidden and only entry 15, the preset archiver
    // entry, is shown.
    for (int n = 0; n < 15; ++n) EXPECT_FALSE(menu.tool[n]->isVisible()) << n;
    EXPECT_TRUE(menu.tool[15]->isVisible());
    EXPECT_EQ(menu.tool[15]->text(), QStringLiteral("Archiwizacja bazy danych"));

    // A caption and a command in slot 3 make entry 3 visible once refreshToolsMenu rereads the
    // options.
    main().options().tools[3] = {QStringLiteral("Kalkulator"), QStringLiteral("kcalc"), {}, {}};
    main().refreshToolsMenu();
    EXPECT_TRUE(menu.tool[3]->isVisible());
    EXPECT_EQ(menu.tool[3]->text(), QStringLiteral("Kalkulator"));
}

// The preset entry starts the archiver beside the program for this program's database:
// here a stand-in at the archiver's place writes down what it was started with.
TEST_F(MainWindowLifecycle, TheArchiverEntryStartsStashwellForThisProgram) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/archiwizacja");
    // The folder must not exist beforehand, so the scope guard removes only what this test made.
    ASSERT_FALSE(QFile::exists(folder)) << "left over from an earlier run";
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto removeFolder = qScopeGuard([&] { QDir(folder).removeRecursively(); });
    QTemporaryDir recordFolder;
    const QString record = recordFolder.filePath(QStringLiteral("arguments"));
    QFile archiver(folder + QStringLiteral("/stashwell"));
    ASSERT_TRUE(archiver.open(QIODevice::WriteOnly));
    // The script writes its arguments to a .part file and then renames it, so the wait below never
    // reads a half-written record.
    archiver.write("#!/bin/sh\necho \"$@\" >'" + record.toUtf8() + ".part'\nmv '" +
                   record.toUtf8() + ".part' '" + record.toUtf8() + "'\n");
    archiver.close();
    // Without the owner's execute bit the program could not start the script.
    archiver.setPermissions(archiver.permissions() | QFileDevice::ExeOwner);

    ASSERT_TRUE(startAs());
    QMenu* addons = main().menu().addons;
    QAction* entry = main().menu().tool[15];
    ASSERT_TRUE(entry->isEnabled());
    // The entry is reached through the opened menu and a real mouse click, not by triggering the
    // action directly.
    addons->popup(main().geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(addons));
    QTest::mouseClick(addons, Qt::LeftButton, {}, addons->actionGeometry(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 5000));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // One argument followed by the newline that echo adds.
    EXPECT_EQ(recorded.readAll(), QByteArray("KA\n"));
}

// Captions and keys of the menus, as the user reads them.
TEST_F(MainWindowLifecycle, MenusCarryTheirCaptionsAndKeys) {
    makeWindows();
    QStringList titles;
    for (QAction* top : main().menuBar()->actions()) titles << top->text();
    // Top-level captions keep their & mnemonic markers.
    EXPECT_EQ(titles, (QStringList{"&Program", "&Narzędzia", "D&odatki", "&Widok", "Pomo&c"}));

    // Object names paired with the shortcut each must carry; an empty sequence means the action
    // has no shortcut.
    const std::vector<std::pair<const char*, QKeySequence>> keys = {
        {"menuStart", QKeySequence("Ctrl+F1")},
        {"menuZlecenia", QKeySequence("Ctrl+F2")},
        {"menuUslugi", QKeySequence("Ctrl+F3")},
        {"menuTerminarz", QKeySequence("Ctrl+F4")},
        {"menuBiblioteka", QKeySequence("Shift+F1")},
        {"menuPracownicy", QKeySequence("Shift+F2")},
        {"menuDaneFirmy", QKeySequence("Shift+F3")},
        {"menuKontrahenci", QKeySequence("Shift+F4")},
        {"menuFiszka", QKeySequence("Ctrl+Shift+F12")},
        {"menuInstrukcja", QKeySequence("F1")},
        {"menuErrorLog", QKeySequence("F12")},
        {"popupPodglad", QKeySequence("Ctrl+O")},
        {"popupDodaj", QKeySequence("Ins")},
        {"popupEdytuj", QKeySequence("F2")},
        {"popupUsun", QKeySequence("Del")},
        {"popupKopiuj", QKeySequence("Ctrl+C")},
        {"popupSzukaj", QKeySequence("Ctrl+F")},
        {"popupDrukuj", QKeySequence("Ctrl+P")},
        {"popupCsv", QKeySequence()},
    };
    for (const auto& [name, key] : keys)
        EXPECT_EQ(main().findChild<QAction*>(name)->shortcut(), key) << name;
}

TEST_F(MainWindowLifecycle, TheViewMenuSwitchesPagesLikeTheButtons) {
    ASSERT_TRUE(startAs());
    // The view actions switch the current page to the same tabs that the page buttons select.
    main().findChild<QAction*>("menuUslugi")->trigger();
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("uslugiTab"));
    main().findChild<QAction*>("menuStart")->trigger();
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("startTab"));
}

}  // namespace
