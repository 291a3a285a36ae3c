#pragma once

#include <QCoreApplication>
#include <QDate>
#include <functional>

struct ProgramWindows;

// What the program runs when it starts: the options, connecting (through the database
// window when needed), the login, the database upgrade and the user's rights; then, on
// the main window's first paint, the tip of the day, the options written, the deadline
// check and the due notes.
class ProgramStartup {
public:
    explicit ProgramStartup(ProgramWindows& windows) : m_windows(windows) {}

    // false when the run cannot go on (no database, no login, failed upgrade, or a
    // second copy): the program has been told to end.
    bool run();
    // What the main window's first show runs: the start-up, unless it has run already;
    // a run that cannot go on hides the window and ends the run (the program's event
    // loop; a test that shows the window puts its own end in place).
    void runOnFirstShow();
    void setEndOfRun(std::function<void()> end) { m_endOfRun = std::move(end); }
    // Once, on the first paint after a start-up that succeeded.
    void runFirstPaint();
    bool firstPaintPending() const { return m_firstPaintPending; }
    bool succeeded() const { return m_succeeded; }

private:
    bool connectDatabase();
    void askOrderNumberReset();
    void remindOfNotes();

    ProgramWindows& m_windows;
    std::function<void()> m_endOfRun = [] { QCoreApplication::exit(0); };
    bool m_started = false;
    bool m_succeeded = false;
    bool m_firstPaintPending = true;
};
