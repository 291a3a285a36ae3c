#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "messagescript.h"
#include "wiringfaults.h"

class QAbstractButton;
class QAction;
class QWidget;

// Triggers controls as a user would and fails the test on one that does nothing: a
// control whose signal nothing of the program listens to, or one that reaches a hook
// nobody set. While it lives every question is answered no, every modal window that
// opens is closed (except one it is told to keep open), and any other window a control
// opened is closed after it.
class CommandWalker : public MessageScript {
public:
    explicit CommandWalker(const QWidget& mainWindow);
    ~CommandWalker() override;
    CommandWalker(const CommandWalker&) = delete;
    CommandWalker& operator=(const CommandWalker&) = delete;

    // The push and tool buttons inside that are shown, in the order of the window.
    static QList<QAbstractButton*> buttonsIn(const QWidget* within);
    // The entries among these that are shown: separators and the entries that only open
    // a sub-menu are not commands.
    static QList<QAction*> commandsAmong(const QList<QAction*>& entries);

    // Each control that is still shown and enabled when its turn comes, the place it
    // sits on brought back on screen before it (a command may have left it): buttons
    // clicked in their middle with the mouse, entries chosen.
    void walk(const QString& where, const QList<QAbstractButton*>& buttons,
              const QList<QAction*>& entries, const std::function<void()>& backToPlace = {});
    void click(const QString& where, QAbstractButton* button);
    void trigger(const QString& where, QAction* entry);
    // A key pressed in a control that handles it itself (Enter in a list).
    void press(const QString& where, QWidget* control, Qt::Key key);

    // The modal window stays open for the test to walk through it.
    void keepOpen(QWidget* window) { m_kept = window; }

    // "where: control" for every control triggered, in order.
    const QStringList& walked() const { return m_walked; }
    // The windows closed after the controls that opened them, by object name.
    const QStringList& closedWindows() const { return m_closed; }

    bool answer(const ShownMessage& message) override;

private:
    // listened: whether anything of the program listens to the control's signal.
    void act(const QString& name, bool listened, const std::function<void()>& how);
    void closeModalWindow();
    void closeOtherWindows();

    const QWidget& m_main;
    MessageScript* m_previousScript;
    WiringFaultRecorder m_faults;
    QTimer m_closer;
    QPointer<QWidget> m_kept;
    QList<QPointer<QWidget>> m_openBefore;
    QStringList m_walked;
    QStringList m_closed;
};
