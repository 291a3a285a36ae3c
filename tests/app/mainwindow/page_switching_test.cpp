/*
 * Drives the main window after a login the way a user switches pages and uses the editing bar. It
 * checks what each step leaves: the current page, hidden panels, the marked side button, reopened
 * lists and the commands enabled for a user's rights. Steps are made through TfMain's slot
 * methods, member pointers stored in table cases, menu actions, mouse clicks and keys. The
 * window's services are swapped for lambdas that count calls or note them in calls, and modal
 * windows are caught with whenModalShows. Each test logs in with startAs before its checks.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "datasettablemodel.h"
#include "editingbar.h"
#include "mainwindowtest.h"
#include "qtprinters.h"
#include "typing.h"
#include "unbuiltcommands.h"

namespace {

// A page switch as the user makes it, and what it leaves on screen.
struct PageCase {
    const char* name;
    // Member pointer to the switch slot, called as (main().*operation)().
    void (TfMain::*operation)();
    // Object name the current page must have after the switch.
    const char* page;
    bool activePanel;
    bool dateRange;
    bool editingBar;
    const char* list;  // data set reopened, empty for none
    const char* markedButton;
};

class PageSwitch : public MainWindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSwitch, ShowsItsPageWithItsPanelsAndReopensItsList) {
    const PageCase& c = GetParam();
    ASSERT_TRUE(startAs());
    // From a page that shows everything, so that each hidden part is hidden by the switch.
    main().SBTerminarzClick();
    // Closing the list first means the isOpen check below passes only if the switch opened it
    // again; *c.list reads the first character, so an empty name skips both steps.
    if (*c.list) windows->dataModule.dataSet(QString::fromLatin1(c.list))->close();

    (main().*c.operation)();
    EXPECT_EQ(main().currentPage()->objectName(), QString::fromLatin1(c.page));
    // isHidden is used rather than isVisible because the window is never shown here, so no child
    // counts as visible; isHidden reflects only explicit hiding.
    EXPECT_EQ(!main().findChild<QWidget*>("PanelAktywne")->isHidden(), c.activePanel);
    EXPECT_EQ(!main().findChild<QWidget*>("filtrData")->isHidden(), c.dateRange);
    EXPECT_EQ(!main().editingBar().isHidden(), c.editingBar);
    if (c.editingBar) {
        // Wherever the bar shows, its print button must show too.
        EXPECT_FALSE(main().editingBar().drukuj->isHidden());
    }
    if (*c.list) {
        EXPECT_TRUE(windows->dataModule.dataSet(QString::fromLatin1(c.list))->isOpen());
    }

    const auto* marked = main().findChild<QAbstractButton*>(QString::fromLatin1(c.markedButton));
    // A marked side button has white text.
    EXPECT_EQ(marked->palette().color(QPalette::ButtonText), QColor(Qt::white));
    for (const char* other :
         {"SBStart", "SBSlowniki", "SBZlecenia", "SBUslugi", "SBTerminarz", "SBRaporty"}) {
        // Only buttons in the same container as the marked one must be black. The marked button
        // and any in another container are skipped, so for SBOsobowa, which is not among the six,
        // only those sharing its parent are checked.
        if (QString::fromLatin1(other) != marked->objectName() &&
            marked->parent() == main().findChild<QWidget*>(other)->parent()) {
            EXPECT_EQ(
                main().findChild<QAbstractButton*>(other)->palette().color(QPalette::ButtonText),
                QColor(Qt::black))
                << other;
        }
    }
}

// Start, Dictionaries and Reports reopen no list and hide the bar; every other page shows the bar
// and reopens its data set.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageSwitch,
    ::testing::Values(PageCase{"Start", &TfMain::SBStartClick, "startTab", false, false, false, "",
                               "SBStart"},
                      PageCase{"Orders", &TfMain::SBZleceniaClick, "zleceniaTab", false, true, true,
                               "DBFZlecenia", "SBZlecenia"},
                      PageCase{"Services", &TfMain::SBUslugiClick, "uslugiTab", true, false, true,
                               "DBFUslugi", "SBUslugi"},
                      PageCase{"Deadlines", &TfMain::SBTerminarzClick, "terminarzTab", true, true,
                               true, "DBFTerminarzGlobalny", "SBTerminarz"},
                      PageCase{"Dictionaries", &TfMain::SBSlownikiClick, "slownikiStartTab", false,
                               false, false, "", "SBSlowniki"},
                      PageCase{"Employees", &TfMain::SBOsobowaClick, "osobowaTab", false, false,
                               true, "DBFEmployees", "SBOsobowa"},
                      PageCase{"Contractors", &TfMain::SBFirmsClick, "firmsTab", false, false, true,
                               "DBFFirms", "SBFirms"},
                      PageCase{"Reports", &TfMain::SBRaportyClick, "raportyTab", false, false,
                               false, "", "SBRaporty"}),
    [](const auto& info) { return std::string(info.param.name); });

using MainWindowPages = MainWindowTest;

TEST_F(MainWindowPages, TheReportsPageClearsTheOnlyActiveBox) {
    ASSERT_TRUE(startAs());
    main().SBUslugiClick();
    // click() toggles the box on and sets the data module's shared flag, which is asserted before
    // the reports page is visited.
    main().findChild<QCheckBox*>("CBTylkoAktywne")->click();
    ASSERT_TRUE(windows->dataModule.onlyActive());
    main().SBRaportyClick();
    EXPECT_FALSE(main().findChild<QCheckBox*>("CBTylkoAktywne")->isChecked());
}

// Ticked on the services page, cleared by a visit to the reports page: back on the
// services page the box and the lists' flag must say the same.
TEST_F(MainWindowPages, TheOnlyActiveBoxAndTheListsFlagNeverDiffer) {
    ASSERT_TRUE(startAs());
    // Shown so that the mouse clicks arrive as real input.
    main().show();
    const auto clickButton = [this](const char* name) {
        auto* button = main().findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    auto* box = main().findChild<QCheckBox*>("CBTylkoAktywne");
    clickButton("SBUslugi");
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->isChecked());
    ASSERT_TRUE(windows->dataModule.onlyActive());
    clickButton("SBRaporty");
    clickButton("SBUslugi");
    // The reports visit cleared the box; coming back must not check it again, and the flag must
    // agree.
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(windows->dataModule.onlyActive(), box->isChecked());
}

TEST_F(MainWindowPages, TheOnlyActiveBoxSetsTheSharedFlagAndReopensTheListOnScreen) {
    ASSERT_TRUE(startAs());
    main().SBTerminarzClick();
    TFIBDataSet& deadlines = windows->dataModule.DBFTerminarzGlobalny;
    // Closed so the check below shows that toggling the box reopens the list on screen.
    deadlines.close();
    main().findChild<QCheckBox*>("CBTylkoAktywne")->click();
    EXPECT_TRUE(windows->dataModule.onlyActive());
    EXPECT_TRUE(deadlines.isOpen());
}

TEST_F(MainWindowPages, TheStartPageShowsTheSummaryOnlyWithItsRight) {
    // Each pass adds its own user, because the database keeps the rows from the first pass. It
    // makes fresh windows so the counting hook is set before startAs, which makes windows only
    // when none exist.
    for (const bool withRight : {true, false}) {
        SCOPED_TRACE(withRight);
        const QString user = withRight ? QStringLiteral("ewa") : QStringLiteral("jan");
        addUser(user, withRight ? QList<int>{13} : QList<int>{1});
        windows.reset();
        makeWindows();
        int refreshes = 0;
        main().services().refreshOrderSummary = [&refreshes] { ++refreshes; };
        ASSERT_TRUE(startAs(user, QStringLiteral("abc")));
        main().SBZleceniaClick();
        // Counted after the switch to orders, so only the refresh caused by returning to the start
        // page is measured.
        const int before = refreshes;
        main().SBStartClick();
        EXPECT_EQ(!main().findChild<QWidget*>("PanelPodsumowanie")->isHidden(), withRight);
        EXPECT_EQ(refreshes - before, withRight ? 1 : 0);
    }
}

TEST_F(MainWindowPages, ReportMenuEntriesOpenTheirSubPage) {
    ASSERT_TRUE(startAs());
    const QStringList entries{"menuRaportyZlecen", "menuPozostaleZestawienia",
                              "menuRaportyDodatkowe"};
    // Going from 2 down to 0, with the start page in between, each trigger must switch to the
    // reports page. It must also move the sub-page index off the value the previous trigger left.
    for (int n = 2; n >= 0; --n) {
        main().SBStartClick();
        main().findChild<QAction*>(entries[n])->trigger();
        EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("raportyTab"));
        EXPECT_EQ(main().reportsPages()->currentIndex(), n);
    }
    // The tab text is compared with its padding spaces.
    EXPECT_EQ(main().reportsPages()->tabText(0),
              QStringLiteral("      Raporty dotyczące zleceń       "));
}

TEST_F(MainWindowPages, DictionaryMenuEntriesSwitchToTheDictionariesFirst) {
    ASSERT_TRUE(startAs());
    int dictionaryWindow = 0, ownCompany = 0;
    // Each hook counts the calls that one menu entry makes.
    main().services().showDictionaries = [&] { ++dictionaryWindow; };
    main().services().editOwnCompany = [&] { ++ownCompany; };

    main().findChild<QAction*>("menuPracownicy")->trigger();
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("osobowaTab"));
    main().SBStartClick();
    main().findChild<QAction*>("menuKontrahenci")->trigger();
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("firmsTab"));
    main().SBStartClick();
    // The library entry switches to the dictionaries start page and opens the dictionary window
    // once.
    main().findChild<QAction*>("menuBiblioteka")->trigger();
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("slownikiStartTab"));
    EXPECT_EQ(dictionaryWindow, 1);
    main().SBStartClick();
    main().findChild<QAction*>("menuDaneFirmy")->trigger();
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("slownikiStartTab"));
    EXPECT_EQ(ownCompany, 1);
}

// The start text sends the user to the buttons on the left.
TEST_F(MainWindowPages, TheDictionaryButtonsStandLeftOfTheTextThatPointsToThem) {
    ASSERT_TRUE(startAs());
    main().show();
    QTest::mouseClick(main().findChild<QToolButton*>("SBSlowniki"), Qt::LeftButton);
    auto* buttons = main().findChild<QWidget*>("PanelSlowniki");
    auto* pages = main().findChild<QWidget*>("SlownikiPageControl");
    ASSERT_TRUE(buttons->isVisible());
    // Both rectangles are mapped to the main window's coordinates, so widgets with different
    // parents can be compared.
    const QRect bar(buttons->mapTo(&main(), QPoint(0, 0)), buttons->size());
    const QRect text(pages->mapTo(&main(), QPoint(0, 0)), pages->size());
    // QRect::right() is left + width - 1, so a bar whose edge touches the text still passes.
    EXPECT_LE(bar.right(), text.left());
    // Taller than wide: the buttons form a vertical strip.
    EXPECT_GT(bar.height(), bar.width());
}

// The editing bar's state for a user's rights on each list.
struct ButtonCase {
    const char* name;
    void (TfMain::*operation)();
    // Right codes inserted for the user before login.
    QList<int> rights;
    bool view;
    bool change;
    bool addAndCopy;
};

class EditingButtons : public MainWindowTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // The rights as they gate each command once it is built; what is not built yet is
    // off whatever the rights (unbuilt_commands_test.cpp).
    UnbuiltCommandsOverride everythingBuilt;
};

TEST_P(EditingButtons, FollowTheRightsOfTheListOnScreen) {
    const ButtonCase& c = GetParam();
    // Added before startAs so the rights exist when jan logs in with addUser's password 'abc'.
    addUser(QStringLiteral("jan"), c.rights);
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    (main().*c.operation)();

    const EditingBar& bar = main().editingBar();
    // Edit and delete follow change, add and copy follow addAndCopy, and preview, search and
    // export follow view; each bar button is checked together with its context-menu action.
    for (QWidget* w : {static_cast<QWidget*>(bar.edytuj), static_cast<QWidget*>(bar.usun)})
        EXPECT_EQ(w->isEnabled(), c.change) << w->objectName().toStdString();
    for (QAction* a : {bar.popupEdytuj, bar.popupUsun})
        EXPECT_EQ(a->isEnabled(), c.change) << a->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(bar.dodaj), static_cast<QWidget*>(bar.kopiuj)})
        EXPECT_EQ(w->isEnabled(), c.addAndCopy) << w->objectName().toStdString();
    for (QAction* a : {bar.popupDodaj, bar.popupKopiuj})
        EXPECT_EQ(a->isEnabled(), c.addAndCopy) << a->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(bar.podglad), static_cast<QWidget*>(bar.szukaj),
                       static_cast<QWidget*>(bar.csv)})
        EXPECT_EQ(w->isEnabled(), c.view) << w->objectName().toStdString();
    // Print is checked here only through its menu action; its bar button is not in these loops.
    for (QAction* a : {bar.popupPodglad, bar.popupSzukaj, bar.popupCsv, bar.popupDrukuj})
        EXPECT_EQ(a->isEnabled(), c.view) << a->objectName().toStdString();
}

// OrdersWriteWithoutRead expects every command off even though a code is given. DeadlinesReadWrite
// keeps add and copy off. The dictionaries page has no list, so every command stays off whatever
// the rights.
INSTANTIATE_TEST_SUITE_P(
    Lists, EditingButtons,
    ::testing::Values(
        ButtonCase{"OrdersReadOnly", &TfMain::SBZleceniaClick, {1}, true, false, false},
        ButtonCase{"OrdersReadWrite", &TfMain::SBZleceniaClick, {1, 2}, true, true, true},
        ButtonCase{"OrdersWriteWithoutRead", &TfMain::SBZleceniaClick, {2}, false, false, false},
        ButtonCase{"ServicesReadWrite", &TfMain::SBUslugiClick, {3, 4}, true, true, true},
        ButtonCase{"ServicesReadOnly", &TfMain::SBUslugiClick, {3, 2}, true, false, false},
        ButtonCase{"DeadlinesReadWrite", &TfMain::SBTerminarzClick, {5, 6}, true, true, false},
        ButtonCase{"EmployeesReadWrite", &TfMain::SBOsobowaClick, {9, 10}, true, true, true},
        ButtonCase{"EmployeesReadOnly", &TfMain::SBOsobowaClick, {9, 12}, true, false, false},
        ButtonCase{"ContractorsReadWrite", &TfMain::SBFirmsClick, {11, 12}, true, true, true},
        ButtonCase{"ContractorsReadOnly", &TfMain::SBFirmsClick, {11}, true, false, false},
        ButtonCase{
            "DictionariesPage", &TfMain::SBSlownikiClick, {9, 10, 11, 12}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar, the context menu, Enter and double click reach the list on screen.
class CommandDispatch : public MainWindowTest {
protected:
    // Every command dispatched as it will be once built; the lists' commands here are
    // stand-ins that note their calls.
    UnbuiltCommandsOverride everythingBuilt;

    void SetUp() override {
        MainWindowTest::SetUp();
        makeWindows();
        // Names are given in the index order of services().lists, so each noted call says which
        // list's command ran.
        const std::array<QString, kMainListCount> names{"employees", "contractors", "deadlines",
                                                        "services", "orders"};
        for (int n = 0; n < kMainListCount; ++n) {
            ListCommands& commands = main().services().lists[n];
            const QString list = names[n];
            // Copy reaches the list through add; takeCopyMode tells the two apart at the call.
            commands.add = [this, list] {
                calls << (main().takeCopyMode() ? "copy " : "add ") + list;
            };
            commands.edit = [this, list] { calls << "edit " + list; };
            commands.preview = [this, list] { calls << "preview " + list; };
            commands.remove = [this, list] { calls << "delete " + list; };
            commands.search = [this, list] { calls << "search " + list; };
            commands.print = [this, list] { calls << "print " + list; };
            commands.exportCsv = [this, list] { calls << "csv " + list; };
            commands.sums = [this, list] { calls << "sums " + list; };
        }
        // One employee row, so the employee list is not empty for preview and double click.
        run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('P1', 'Kowalski', 'Jan')"});
    }
    // Only enabled buttons are clicked, in this fixed order, which the expected lists follow.
    void clickAll() {
        EditingBar& bar = main().editingBar();
        for (QPushButton* b : {bar.dodaj, bar.edytuj, bar.kopiuj, bar.podglad, bar.usun, bar.szukaj,
                               bar.drukuj, bar.csv, bar.sumy})
            if (b->isEnabled()) b->click();
    }

    QStringList calls;
};

TEST_F(CommandDispatch, TheBarActsOnTheListOnScreen) {
    ASSERT_TRUE(startAs());
    main().SBOsobowaClick();
    clickAll();
    EXPECT_EQ(calls, (QStringList{"add employees", "edit employees", "copy employees",
                                  "preview employees", "delete employees", "search employees",
                                  "print employees", "csv employees", "sums employees"}));
    // The copy command takes the copy mode and does not leave it set.
    EXPECT_FALSE(main().copyMode());

    calls.clear();
    main().SBStartClick();
    // No list is on the start page; the slots are called directly, past any disabled button, and
    // still run no command.
    main().SBDodajClick();
    main().SBEdytujClick();
    main().SBPodgladClick();
    main().SBUsunClick();
    EXPECT_TRUE(calls.isEmpty()) << calls.join(", ").toStdString();
}

TEST_F(CommandDispatch, APreviewOfAnEmptyListDoesNothing) {
    ASSERT_TRUE(startAs());
    main().SBUslugiClick();
    // The services list has no rows, so its preview runs nothing; only the employee preview is
    // noted.
    main().SBPodgladClick();
    main().SBOsobowaClick();
    main().SBPodgladClick();
    EXPECT_EQ(calls, QStringList{"preview employees"});
}

TEST_F(CommandDispatch, OnTheDeadlinesAddAndCopyDoNothingEvenWhenCalled) {
    ASSERT_TRUE(startAs());
    main().SBTerminarzClick();
    // Called directly, add and copy still run nothing on the deadlines, while delete reaches them.
    main().SBDodajClick();
    main().SBKopiujClick();
    main().SBUsunClick();
    EXPECT_EQ(calls, QStringList{"delete deadlines"});
    // A copy that did nothing still leaves no copy mode behind.
    EXPECT_FALSE(main().copyMode());
}

TEST_F(CommandDispatch, EnterAndDoubleClickEditOrPreviewWithoutTheRightToChange) {
    addUser(QStringLiteral("jan"), {9, 11, 12});
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));

    main().SBFirmsClick();  // may change contractors
    QTableView* contractors = main().grid(MainList::Contractors);
    // Return on a list the user may change starts an edit.
    QTest::keyClick(contractors, Qt::Key_Return);
    EXPECT_EQ(calls, QStringList{"edit contractors"});

    calls.clear();
    main().SBOsobowaClick();  // may only view employees
    QTableView* employees = main().grid(MainList::Employees);
    // Enter on a list the user may only view previews instead.
    QTest::keyClick(employees, Qt::Key_Enter);
    // Row 0 must exist, or index(0, 0) would be invalid and the double click would miss.
    ASSERT_GT(employees->model()->rowCount(), 0);
    doubleClickCell(employees, employees->model()->index(0, 0));
    main().editingBar().popupEdytuj->trigger();  // disabled: does nothing
    // Enter and the double click each give one preview; the disabled menu action adds nothing.
    EXPECT_EQ(calls, (QStringList{"preview employees", "preview employees"}));
}

TEST_F(CommandDispatch, TheContextMenuKeysWorkInTheList) {
    ASSERT_TRUE(startAs());
    main().show();
    main().SBOsobowaClick();
    QTableView* employees = main().grid(MainList::Employees);
    employees->setFocus();
    QApplication::setActiveWindow(&main());
    // The keys are sent only once the window is shown and active and the grid has focus, waited
    // for up to 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([employees] { return employees->hasFocus(); }, 2000));
    // Insert, F2, Ctrl+C, Ctrl+O and Delete give add, edit, copy, preview and delete, in the order
    // of the expected list.
    QTest::keyClick(employees, Qt::Key_Insert);
    QTest::keyClick(employees, Qt::Key_F2);
    QTest::keyClick(employees, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(employees, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(employees, Qt::Key_Delete);
    EXPECT_EQ(calls, (QStringList{"add employees", "edit employees", "copy employees",
                                  "preview employees", "delete employees"}));
    main().hide();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheLibraryButtonOpensTheDictionaryWindow) {
    ASSERT_TRUE(startAs());
    main().SBOsobowaClick();
    QWidget* opened = nullptr;
    // The hook closes the window it catches, so the modal call returns and the test goes on.
    whenModalShows([&opened](QWidget* window) {
        opened = window;
        window->close();
    });
    main().findChild<QAbstractButton*>("SBBiblioteka")->click();
    EXPECT_EQ(opened, &windows->biblioteka);
    // The employee list's commands do not stay on for a page without a list.
    EXPECT_FALSE(main().editingBar().dodaj->isEnabled());
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheOrderDetailsAttachEverythingAfterLoginButDeadlinesOnlyWithTheirRight) {
    // Each pass uses its own user, because the rows from the first pass stay in the database.
    for (const bool deadlineRight : {true, false}) {
        SCOPED_TRACE(deadlineRight);
        const QString user = deadlineRight ? QStringLiteral("ewa") : QStringLiteral("jan");
        addUser(user, deadlineRight ? QList<int>{15, 5} : QList<int>{15});
        windows.reset();
        makeWindows();
        // Unchecked before login, so a checked box afterwards shows it was set after the start.
        for (const char* name :
             {"filtrCBDOLACZPOZYCJE", "filtrCBDOLACZTERMINY", "filtrCBDOLACZHISTORIA"})
            main().findChild<QCheckBox*>(name)->setChecked(false);
        ASSERT_TRUE(startAs(user, QStringLiteral("abc")));
        main().SBRaportyClick();
        EXPECT_TRUE(main().findChild<QCheckBox*>("filtrCBDOLACZPOZYCJE")->isChecked());
        EXPECT_TRUE(main().findChild<QCheckBox*>("filtrCBDOLACZHISTORIA")->isChecked());
        auto* deadlines = main().findChild<QCheckBox*>("filtrCBDOLACZTERMINY");
        // Without the deadline right the box is both unchecked and disabled.
        EXPECT_EQ(deadlines->isChecked(), deadlineRight);
        EXPECT_EQ(deadlines->isEnabled(), deadlineRight);
    }
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheContractorPageAndTheOwnCompanyButtonReachTheirWindows) {
    // One contractor besides the own company.
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (2, 'Drukarnia Łódź')"});
    ASSERT_TRUE(startAs());
    main().SBFirmsClick();
    TFIBDataSet& firms = windows->dataModule.DBFFirms;
    ASSERT_EQ(firms.recordCount(), 1);  // the own company is never listed
    // The model's row text must show the inserted name, Polish letters included.
    EXPECT_EQ(main().model(MainList::Contractors)->rowText(0).contains("Drukarnia Łódź"), true);

    QWidget* opened = nullptr;
    whenModalShows([&opened](QWidget* window) {
        opened = window;
        window->close();
    });
    // The own-company button opens windows->firma as a modal window, leaves the dictionaries start
    // page on screen and hides the editing bar.
    main().findChild<QAbstractButton*>("SBDaneFirmy")->click();
    EXPECT_EQ(opened, &windows->firma);
    EXPECT_EQ(main().currentPage()->objectName(), QStringLiteral("slownikiStartTab"));
    EXPECT_TRUE(main().editingBar().isHidden());
}

}  // namespace
