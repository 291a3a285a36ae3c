// The commands whose features are not built yet are off on screen, whatever the rights:
// the program's own table, read after the login of a user with every right.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "editingbar.h"
#include "mainwindowtest.h"
#include "qtprinters.h"
#include "unbuiltcommands.h"

namespace {

// The controls of one command: its buttons and context-menu entries. A list names the
// command by its button ("SBCSV"); the order editor's tabs add their list's word to the
// names ("SBCSVPozycje", "popupCSVPozycji"), and the context menu says "popup" for "SB".
struct CommandControls {
    QList<QWidget*> buttons;
    QList<QAction*> entries;
};

CommandControls controlsOf(const QString& command, const QList<QPushButton*>& buttons,
                           const QList<QAction*>& entries) {
    const QString entryName = QStringLiteral("popup") + command.mid(2);
    CommandControls found;
    for (QPushButton* b : buttons)
        if (b->objectName().startsWith(command)) found.buttons << b;
    for (QAction* a : entries)
        if (a->objectName().startsWith(entryName, Qt::CaseInsensitive)) found.entries << a;
    return found;
}

class UnbuiltCommands : public MainWindowTest {
protected:
    // The program's window of that name other than the main window.
    QWidget* ownWindow(const QString& name) {
        return name == windows->sprawdzenieDat.objectName() ? &windows->sprawdzenieDat : nullptr;
    }
    // The list with that grid shown, as the user reaches it; false for another grid.
    bool showMainList(const QString& gridName) {
        const std::pair<MainList, void (TfMain::*)()> pages[] = {
            {MainList::Employees, &TfMain::SBOsobowaClick},
            {MainList::Contractors, &TfMain::SBFirmsClick},
            {MainList::Deadlines, &TfMain::SBTerminarzClick},
            {MainList::Services, &TfMain::SBUslugiClick},
            {MainList::Orders, &TfMain::SBZleceniaClick}};
        for (const auto& [list, show] : pages) {
            if (main().grid(list)->objectName() != gridName) continue;
            main().SBSlownikiClick();
            (main().*show)();
            return true;
        }
        return false;
    }
    CommandControls mainListControls(const QString& command) {
        EditingBar& bar = main().editingBar();
        return controlsOf(command, bar.findChildren<QPushButton*>(), bar.popup->actions());
    }
    // The tab of the order editor whose list has that grid.
    CommandControls editorTabControls(const QString& gridName, const QString& command) {
        auto* grid = windows->zlecenia.findChild<QTableView*>(gridName);
        if (!grid) return {};
        QWidget* page = grid->parentWidget();
        return controlsOf(command, page->findChildren<QPushButton*>(), page->actions());
    }
};

TEST_F(UnbuiltCommands, AreOffForAUserWithEveryRight) {
    ASSERT_TRUE(startAs());
    ASSERT_FALSE(unbuiltCommands().empty());
    for (const UnbuiltCommand& row : unbuiltCommands()) {
        SCOPED_TRACE(
            (row.place + QLatin1Char('/') + row.control + QStringLiteral(", ") + row.feature)
                .toStdString());
        if (row.place == kMainWindowPlace) {
            auto* action = main().findChild<QAction*>(row.control);
            auto* widget = main().findChild<QWidget*>(row.control);
            ASSERT_TRUE(action || widget) << "no such control in the main window";
            EXPECT_FALSE(action ? action->isEnabled() : widget->isEnabled());
            // Off and seen to be off: a left-hand button's caption is not drawn as usual.
            if (widget) {
                const QPalette& palette = widget->palette();
                EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText),
                          palette.color(QPalette::Active, QPalette::ButtonText));
            }
            continue;
        }
        // A button of a window of its own, such as the deadline check's.
        if (auto* window = ownWindow(row.place)) {
            auto* button = window->findChild<QPushButton*>(row.control);
            ASSERT_NE(button, nullptr) << "no such button in that window";
            EXPECT_FALSE(button->isEnabled());
            continue;
        }
        const bool mainList = showMainList(row.place);
        const CommandControls controls =
            mainList ? mainListControls(row.control) : editorTabControls(row.place, row.control);
        ASSERT_FALSE(controls.buttons.isEmpty()) << "no such command on that list";
        for (QWidget* b : controls.buttons)
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (QAction* a : controls.entries)
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        // "Przelicz sumy" alone has no entry in the context menu.
        if (row.control != QLatin1String("SBSumy")) {
            EXPECT_FALSE(controls.entries.isEmpty());
        }
    }
}

}  // namespace
