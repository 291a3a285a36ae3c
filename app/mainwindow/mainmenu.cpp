/*
 * Builds the main window's menu bar: Program, Narzędzia, Dodatki, Widok and Pomoc, in that order.
 * Every entry is kept in a MainMenu field for the window to connect, and each carries an object
 * name so it can be found by name. The add-on menu ends with a fixed number of tool slots, which
 * start empty and hidden until the tools table fills them.
 */
#include "mainmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The default shortcut is an empty sequence, so entries made without one have no key.
QAction* entry(QMenu* menu, const QString& caption, const QString& name,
               const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// The submenu and the entry that opens it get different names, e.g. "menuRaporty" and
// "menuRaportyEntry", so each can be looked up on its own.
QMenu* subMenu(QMenu* menu, const QString& caption, const QString& name) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name + QStringLiteral("Entry"));
    return sub;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar) {
    // The ampersand marks the mnemonic letter, so Alt+P opens this menu; the other menus mark
    // their own letters.
    program = bar->addMenu(QStringLiteral("&Program"));
    program->setObjectName(QStringLiteral("menuProgram"));
    options = entry(program, QStringLiteral("Opcje"), QStringLiteral("menuOpcje"));
    users = entry(program, QStringLiteral("Zarządzanie użytkownikami"),
                  QStringLiteral("menuUzytkownicy"));
    program->addSeparator();
    quit = entry(program, QStringLiteral("Zakończ"), QStringLiteral("menuZakoncz"));

    tools = bar->addMenu(QStringLiteral("&Narzędzia"));
    tools->setObjectName(QStringLiteral("menuNarzedzia"));
    checkDeadlines =
        entry(tools, QStringLiteral("Sprawdź terminy"), QStringLiteral("menuCheckTerms"));
    notes = entry(tools, QStringLiteral("Notatnik"), QStringLiteral("menuNotatnik"));
    tools->addSeparator();
    bulkDelete = entry(tools, QStringLiteral("Hurtowe usuwanie danych"),
                       QStringLiteral("menuHurtoweUsuwanie"));
    bulkDeactivate = entry(tools, QStringLiteral("Hurtowa deaktywacja terminów"),
                           QStringLiteral("menuHurtowaDeaktywacja"));
    importEmployees = entry(tools, QStringLiteral("Importuj pracowników"),
                            QStringLiteral("menuImportPracownikow"));

    addons = bar->addMenu(QStringLiteral("D&odatki"));
    addons->setObjectName(QStringLiteral("menuDodatki"));
    installAddon =
        entry(addons, QStringLiteral("Zainstaluj dodatek"), QStringLiteral("menuInstalujDodatki"));
    addons->addSeparator();
    // The slots are named tool0 to tool15, and slot n runs the command of tool n in the options.
    // They stay hidden with no caption until the tools table sets them.
    for (int n = 0; n < kToolCount; ++n) {
        tool[n] = entry(addons, QString(), QStringLiteral("tool%1").arg(n));
        tool[n]->setVisible(false);
    }

    view = bar->addMenu(QStringLiteral("&Widok"));
    view->setObjectName(QStringLiteral("menuWidok"));
    // Ctrl+F1 to Ctrl+F4 switch the main pages, while Shift+F1 to Shift+F4 below open the four
    // dictionaries.
    start = entry(view, QStringLiteral("Start"), QStringLiteral("menuStart"),
                  QKeySequence(Qt::CTRL | Qt::Key_F1));
    orders = entry(view, QStringLiteral("Zlecenia"), QStringLiteral("menuZlecenia"),
                   QKeySequence(Qt::CTRL | Qt::Key_F2));
    services = entry(view, QStringLiteral("Uslugi"), QStringLiteral("menuUslugi"),
                     QKeySequence(Qt::CTRL | Qt::Key_F3));
    deadlines = entry(view, QStringLiteral("Terminarz"), QStringLiteral("menuTerminarz"),
                      QKeySequence(Qt::CTRL | Qt::Key_F4));
    reports = subMenu(view, QStringLiteral("Raporty"), QStringLiteral("menuRaporty"));
    ordersReports = entry(reports, QStringLiteral("Raporty dotyczące zleceń"),
                          QStringLiteral("menuRaportyZlecen"));
    otherReports = entry(reports, QStringLiteral("Pozostałe zestawienia"),
                         QStringLiteral("menuPozostaleZestawienia"));
    extraReports =
        entry(reports, QStringLiteral("Raporty dodatkowe"), QStringLiteral("menuRaportyDodatkowe"));
    dictionaries = subMenu(view, QStringLiteral("Słowniki"), QStringLiteral("menuSlowniki"));
    // These actions only open a dictionary. The window first switches to the dictionaries page and
    // then to the chosen one.
    library = entry(dictionaries, QStringLiteral("Biblioteka"), QStringLiteral("menuBiblioteka"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F1));
    employees = entry(dictionaries, QStringLiteral("Pracownicy"), QStringLiteral("menuPracownicy"),
                      QKeySequence(Qt::SHIFT | Qt::Key_F2));
    ownCompany = entry(dictionaries, QStringLiteral("Dane naszej firmy"),
                       QStringLiteral("menuDaneFirmy"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    contractors = entry(dictionaries, QStringLiteral("Konrahenci"),
                        QStringLiteral("menuKontrahenci"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    view->addSeparator();
    // Ctrl+Shift+F12 is used here, because plain F12 opens the error log in the help menu.
    scratchPad = entry(view, QStringLiteral("Fiszka"), QStringLiteral("menuFiszka"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    restoreWidths = entry(view, QStringLiteral("Przywróc domyślne szerokości tabel"),
                          QStringLiteral("menuDomyslneSzerokosci"));

    help = bar->addMenu(QStringLiteral("Pomo&c"));
    help->setObjectName(QStringLiteral("menuPomoc"));
    // F1 opens the manual, and F12 below opens the error log.
    manual = entry(help, QStringLiteral("Pomoc"), QStringLiteral("menuInstrukcja"),
                   QKeySequence(Qt::Key_F1));
    support = entry(help, QStringLiteral("Pomoc techniczna via Internet"),
                    QStringLiteral("menuPomocTechniczna"));
    errorLog = entry(help, QStringLiteral("Otwórz log błędów error.log"),
                     QStringLiteral("menuErrorLog"), QKeySequence(Qt::Key_F12));
    tipOfTheDay = entry(help, QStringLiteral("Porada dnia"), QStringLiteral("menuPoradaDnia"));
    help->addSeparator();
    about = entry(help, QStringLiteral("O prog&ramie"), QStringLiteral("menuOProgramie"));
}
