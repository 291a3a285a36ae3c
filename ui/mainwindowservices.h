#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "hook.h"

// The five lists of the main window, in the order the commands look for the one on
// screen.
enum class MainList { Employees, Contractors, Deadlines, Services, Orders };
inline constexpr int kMainListCount = 5;

// What the editing bar and the list's context menu do on one list. The list's owner
// sets them; a command whose feature is not built stays unset and its controls are
// disabled (unbuiltcommands.h), and any other unset one is a wiring fault when called.
struct ListCommands {
    // After the page switch has reopened the list; a list that needs nothing more
    // leaves it empty.
    std::function<void()> shown;
    Hook<void()> add{"ListCommands::add"};
    Hook<void()> edit{"ListCommands::edit"};
    Hook<void()> preview{"ListCommands::preview"};
    Hook<void()> remove{"ListCommands::remove"};
    Hook<void()> search{"ListCommands::search"};
    Hook<void()> print{"ListCommands::print"};
    Hook<void()> exportCsv{"ListCommands::exportCsv"};
    Hook<void()> sums{"ListCommands::sums"};
};

// One of the user's dated notes as the reminder after login sees it.
struct NoteSlot {
    int number = 0;  // 1-30
    QString text;
    QString date;  // dd-mm-yyyy, may be empty or not a date
};

// The windows and routines of other parts of the program that the main window calls:
// the lists' operations, the reminders, the grid layouts, the reports page and the
// menu entries' windows. Each part sets what it provides when the program's windows
// are wired together; what the start-up and the page switches call of a feature not
// built yet is set to that feature's absence, in one place of the wiring. A call to an
// unset hook is a wiring fault.
struct MainWindowServices {
    std::array<ListCommands, kMainListCount> lists;

    // Grid layouts: registering the grids at start-up, saving them when the program
    // closes, and the menu's return to the designed widths.
    Hook<void()> registerGrids{"MainWindowServices::registerGrids"};
    Hook<void()> saveGridLayouts{"MainWindowServices::saveGridLayouts"};
    Hook<void()> restoreDefaultWidths{"MainWindowServices::restoreDefaultWidths"};

    // The start page's order summary, refilled whenever the start page is shown.
    Hook<void()> refreshOrderSummary{"MainWindowServices::refreshOrderSummary"};
    // The dictionary window, and the own company's editor of the dictionaries page.
    Hook<void()> showDictionaries{"MainWindowServices::showDictionaries"};
    Hook<void()> editOwnCompany{"MainWindowServices::editOwnCompany"};
    // The reports page: its lookups when shown, its controls' reset after a login.
    Hook<void()> refreshReportLookups{"MainWindowServices::refreshReportLookups"};
    Hook<void()> resetReportControls{"MainWindowServices::resetReportControls"};

    // The scratch pad: emptied to its two opening lines after a login, shown on demand.
    Hook<void(const QStringList& lines)> resetScratchPad{"MainWindowServices::resetScratchPad"};
    Hook<void()> showScratchPad{"MainWindowServices::showScratchPad"};
    // The dated notes: loaded after a login; the reminder opens one at a time.
    Hook<void()> loadNotes{"MainWindowServices::loadNotes"};
    Hook<std::vector<NoteSlot>()> notes{"MainWindowServices::notes"};
    Hook<void(const NoteSlot&)> showNote{"MainWindowServices::showNote"};
    // The tip of the day: shown with its "do not show again" box ticked as given;
    // returns the box's state when the window closed.
    Hook<bool(bool dontShowAgain)> showTipOfTheDay{"MainWindowServices::showTipOfTheDay"};
    // The deadline check; announceEmpty says so when nothing is due.
    Hook<void(bool announceEmpty)> checkDeadlines{"MainWindowServices::checkDeadlines"};
    // The order-number counter: whether its reset period has passed, and its reset.
    Hook<bool()> orderNumberResetDue{"MainWindowServices::orderNumberResetDue"};
    Hook<void()> resetOrderNumber{"MainWindowServices::resetOrderNumber"};

    // When the window is first shown: the start-up (database, login, upgrade, rights),
    // run once the window is on screen, so that its windows appear over it.
    Hook<void()> startup{"MainWindowServices::startup"};
    // Once, on the first paint after a start-up that succeeded: the reminders.
    Hook<void()> firstPaint{"MainWindowServices::firstPaint"};
    // The window "O programie".
    Hook<void()> showAbout{"MainWindowServices::showAbout"};
    // The date range (yyyymmdd; the widest bound for an empty "to") into the lists that
    // filter by it, before the main window reopens the one on screen.
    Hook<void(int from, int to)> applyDateRange{"MainWindowServices::applyDateRange"};

    // Menu entries whose windows belong to other parts.
    Hook<void()> showOptions{"MainWindowServices::showOptions"};
    Hook<void()> manageUsers{"MainWindowServices::manageUsers"};
    Hook<void()> editNotes{"MainWindowServices::editNotes"};
    Hook<void()> bulkDelete{"MainWindowServices::bulkDelete"};
    Hook<void()> bulkDeactivateDeadlines{"MainWindowServices::bulkDeactivateDeadlines"};
    Hook<void()> importEmployees{"MainWindowServices::importEmployees"};
    Hook<void()> installAddon{"MainWindowServices::installAddon"};
};
