#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

// The five lists of the main window, in the order the commands look for the one on
// screen.
enum class MainList { Employees, Contractors, Deadlines, Services, Orders };
inline constexpr int kMainListCount = 5;

// What the editing bar and the list's context menu do on one list. The list's owner
// sets them; an unset command does nothing.
struct ListCommands {
    // After the page switch has reopened the list.
    std::function<void()> shown;
    std::function<void()> add;
    std::function<void()> edit;
    std::function<void()> preview;
    std::function<void()> remove;
    std::function<void()> search;
    std::function<void()> print;
    std::function<void()> exportCsv;
    std::function<void()> sums;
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
// are wired together; anything unset does nothing, so the main window works without it.
struct MainWindowServices {
    std::array<ListCommands, kMainListCount> lists;

    // Grid layouts: registering the grids at start-up, saving them when the program
    // closes, and the menu's return to the designed widths.
    std::function<void()> registerGrids;
    std::function<void()> saveGridLayouts;
    std::function<void()> restoreDefaultWidths;

    // The start page's order summary, refilled whenever the start page is shown.
    std::function<void()> refreshOrderSummary;
    // The dictionary window, and the own company's editor of the dictionaries page.
    std::function<void()> showDictionaries;
    std::function<void()> editOwnCompany;
    // The reports page: its lookups when shown, its controls' reset after a login.
    std::function<void()> refreshReportLookups;
    std::function<void()> resetReportControls;

    // The scratch pad: emptied to its two opening lines after a login, shown on demand.
    std::function<void(const QStringList& lines)> resetScratchPad;
    std::function<void()> showScratchPad;
    // The dated notes: loaded after a login; the reminder opens one at a time.
    std::function<void()> loadNotes;
    std::function<std::vector<NoteSlot>()> notes;
    std::function<void(const NoteSlot&)> showNote;
    // The tip of the day: shown with its "do not show again" box ticked as given;
    // returns the box's state when the window closed.
    std::function<bool(bool dontShowAgain)> showTipOfTheDay;
    // The deadline check; announceEmpty says so when nothing is due.
    std::function<void(bool announceEmpty)> checkDeadlines;
    // The order-number counter: whether its reset period has passed, and its reset.
    std::function<bool()> orderNumberResetDue;
    std::function<void()> resetOrderNumber;

    // Once, on the first paint after a start-up that succeeded: the reminders.
    std::function<void()> firstPaint;
    // The window "O programie".
    std::function<void()> showAbout;

    // Menu entries whose windows belong to other parts.
    std::function<void()> showOptions;
    std::function<void()> manageUsers;
    std::function<void()> editNotes;
    std::function<void()> bulkDelete;
    std::function<void()> bulkDeactivateDeadlines;
    std::function<void()> importEmployees;
    std::function<void()> installAddon;
};
