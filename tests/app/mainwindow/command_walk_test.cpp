// Every command on the main window and on the order editor's list tabs, walked as a user
// would after an admin login: every page through its left-hand and dictionary buttons,
// every button shown on it and every entry of its list's context menu, every menu entry,
// and the buttons and entries of the order editor's positions, deadlines and history. An
// enabled control that nothing listens to, or that reaches a hook nobody set, fails.
//
// Left out: "Zakończ", which ends the program; check boxes, which hold a choice rather
// than run a command (the report attachments are read by the reports when they run);
// hidden controls (the tool entries without an installed add-on, "Drukuj" where the page
// hides it); the controls inside the windows the commands open, which are closed at once.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "commandwalker.h"
#include "editingbar.h"
#include "mainwindowtest.h"
#include "qtprinters.h"
#include "scopedenvironment.h"
#include "tfzlecenia.h"

namespace {

class CommandWalk : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The walker closes whatever opens; the walk takes longer than the watchdog's time.
        watchdog.timer.stop();
        // A row on every list, so that each command has something to act on.
        run({"INSERT INTO FIRMY (IDFIRMY, NAZWA, MIASTO) VALUES (2, 'Drukarnia', 'Łódź')",
             "INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('007', 'Nowak', 'Jan')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, VAT, BRUTTO, AKT) VALUES (7, 1, "
             "'Skan', 10, 2.3, 12.3, 'T')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (201, 'RDTER', 'Telefon')",
             "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, STATU, "
             "DATAZLECENIA, TERMIN, NAZWA, CZYZAPLACONO, DOZAPLATY, NETTO, VAT, BRUTTO) VALUES "
             "(1, 1, 2, '1/03/2010', 4, 20100301, 20100320, 'Ulotki', 'N', 0, 10, 0, 10)",
             "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, WYKONAWCA, IDUSLUGI, LP, NAZWA, STATP) "
             "VALUES (1, 1, '007', 7, 1, 'Projekt', 8)",
             "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, OPISTERMINU, AKT) "
             "VALUES (1, 1, 20100315, 201, 'Zadzwonić', 'T')",
             "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, WYKONAWCA, DATACZYNNOSCI, NAZWA) "
             "VALUES (1, 1, '007', 20100305, 'Telefon')"});
    }

    // A click that brings a page on screen, and the page laid out after it.
    void clickWithMouse(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCoreApplication::processEvents();
    }
    void clickTab(QTabWidget* tabs, int index) {
        QTabBar* titles = tabs->tabBar();
        QTest::mouseClick(titles, Qt::LeftButton, {}, titles->tabRect(index).center());
        QCoreApplication::processEvents();
    }
    bool isPageButton(const QAbstractButton* button) {
        const QWidget* panel = button->parentWidget();
        return panel->objectName() == QLatin1String("PanelLeft") ||
               panel->objectName() == QLatin1String("PanelSlowniki");
    }

    // The page on screen: the buttons shown on it (the page buttons are walked as
    // pages) and, on a list, every entry of the context menu with the list in focus, and
    // Enter in the list, which edits or, where editing is off, previews.
    void walkPage(CommandWalker& walker, const std::function<void()>& showPage) {
        showPage();
        QWidget* page = main().currentPage();
        const QString where = page->objectName();
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : CommandWalker::buttonsIn(main().centralWidget()))
            if (!isPageButton(b)) buttons << b;
        QList<QAction*> entries;
        if (main().currentList())
            entries = CommandWalker::commandsAmong(main().editingBar().popup->actions());
        const auto backToPage = [&] {
            if (main().currentPage() != page) showPage();
            if (const auto list = main().currentList()) main().grid(*list)->setFocus();
        };
        walker.walk(where, buttons, entries, backToPage);
        if (const auto list = main().currentList()) {
            backToPage();
            walker.press(where, main().grid(*list), Qt::Key_Return);
        }
    }

    // The left-hand buttons, the dictionaries page's buttons, the reports page's tabs.
    void walkPages(CommandWalker& walker) {
        QWidget* left = main().findChild<QWidget*>("PanelLeft");
        QWidget* dictionaries = main().findChild<QWidget*>("PanelSlowniki");
        for (QAbstractButton* pageButton : CommandWalker::buttonsIn(left)) {
            if (!pageButton->isEnabled()) continue;
            walker.click(QStringLiteral("PanelLeft"), pageButton);
            walkPage(walker, [&] { clickWithMouse(pageButton); });
            if (main().pages()->currentWidget()->isAncestorOf(dictionaries)) {
                for (QAbstractButton* inner : CommandWalker::buttonsIn(dictionaries)) {
                    if (!inner->isEnabled()) continue;
                    walker.click(QStringLiteral("PanelSlowniki"), inner);
                    walkPage(walker, [&] {
                        clickWithMouse(pageButton);
                        clickWithMouse(inner);
                    });
                }
            }
            if (main().pages()->currentWidget()->isAncestorOf(main().reportsPages())) {
                for (int n = 0; n < main().reportsPages()->count(); ++n)
                    walkPage(walker, [&] {
                        clickWithMouse(pageButton);
                        clickTab(main().reportsPages(), n);
                    });
            }
        }
    }

    void walkMenu(CommandWalker& walker, QMenu* menu) {
        for (QAction* entry : menu->actions())
            if (QMenu* sub = entry->menu(); sub && entry->isEnabled()) walkMenu(walker, sub);
        QList<QAction*> entries;
        for (QAction* entry : CommandWalker::commandsAmong(menu->actions()))
            if (entry->objectName() != QLatin1String("menuZakoncz")) entries << entry;
        walker.walk(QStringLiteral("menu"), {}, entries);
    }

    // The order editor open on the order, each list tab shown by a click on its title.
    void walkOrderEditorTabs(CommandWalker& walker) {
        clickWithMouse(main().findChild<QAbstractButton*>("SBZlecenia"));
        TfZlecenia& editor = windows->zlecenia;
        walker.keepOpen(&editor);
        bool walked = false;
        whenModalShows([&](QWidget* window) {
            ASSERT_EQ(window, &editor) << window->metaObject()->className();
            auto* tabs = editor.findChild<QTabWidget*>("ZleceniePageControl");
            for (auto which : {TfZlecenia::ListTab::Positions, TfZlecenia::ListTab::Deadlines,
                               TfZlecenia::ListTab::History}) {
                const TfZlecenia::OrderListTab& tab = editor.listTab(which);
                const auto showTab = [&] {
                    if (tabs->currentWidget() != tab.page) clickTab(tabs, tabs->indexOf(tab.page));
                    tab.grid->setFocus();
                };
                showTab();
                walker.walk(tab.page->objectName(), CommandWalker::buttonsIn(tab.buttonBar),
                            CommandWalker::commandsAmong(tab.popup->actions()), showTab);
            }
            walked = true;
            clickWithMouse(editor.findChild<QAbstractButton*>("SBAnuluj"));
        });
        clickWithMouse(main().editingBar().edytuj);
        walker.keepOpen(nullptr);
        EXPECT_TRUE(walked);
        EXPECT_FALSE(editor.isVisible());
    }
};

TEST_F(CommandWalk, EveryEnabledCommandRunsItsOperation) {
    ASSERT_TRUE(startAs());
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    // The desktop's programs (the mail program, the opener of files) are not started.
    QTemporaryDir emptyFolder;
    ScopedEnvironment noPrograms("PATH", QFile::encodeName(emptyFolder.path()));

    CommandWalker walker(main());
    walkPages(walker);
    for (QAction* top : main().menuBar()->actions()) walkMenu(walker, top->menu());
    walkOrderEditorTabs(walker);

    // The walk reached every kind of place, and the commands opened their windows.
    const QStringList walked = walker.walked();
    for (const char* name :
         {"PanelLeft: SBStart", "PanelLeft: SBRaporty", "PanelSlowniki: SBBiblioteka",
          "PanelSlowniki: SBDaneFirmy", "zleceniaTab: SBEdytuj", "zleceniaTab: SBFiltruj",
          "zleceniaTab: popupUsun", "firmsTab: SBKopiuj", "firmsTab: popupSzukaj",
          "terminarzTab: SBPodglad", "osobowaTab: Return in osobowaGrid", "menu: menuStart",
          "menu: menuRaportyDodatkowe", "menu: menuKontrahenci", "menu: menuOProgramie",
          "menu: menuPomocTechniczna", "pozycjeTab: SBDodajPozycje",
          "terminyTab: popupEdytujTermin", "historiaTab: SBUsunHistorie"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
    for (const char* window :
         {"TfZlecenia", "TfFirma", "TfTerminy", "TfPozycje", "TfHistoria", "TfBiblioteka",
          "TfAbout", "FindText", "TfOsobowa", "TfUslugi", "TfImportPracownik"})
        EXPECT_TRUE(walker.closedWindows().contains(QString::fromLatin1(window))) << window;
    EXPECT_FALSE(walked.contains(QStringLiteral("menu: menuZakoncz")));
    main().hide();
}

}  // namespace
