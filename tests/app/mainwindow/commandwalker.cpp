#include "commandwalker.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Qt keeps a signal's count of receivers to the object itself (QObject::receivers is
// protected); a class derived from QObject may take a pointer to it and read it for any
// object.
struct SignalReceivers : QObject {
    static int of(const QObject* sender, const char* signal) {
        const auto receivers = &SignalReceivers::receivers;
        return (sender->*receivers)(signal);
    }
};

int listenersOf(const QAbstractButton* button) {
    return SignalReceivers::of(button, SIGNAL(clicked(bool)));
}

// Every menu that holds an entry listens to it itself, to close when it is chosen; only
// the others are the program's.
int listenersOf(const QAction* entry) {
    int menus = 0;
    for (const QObject* holder : entry->associatedObjects())
        if (qobject_cast<const QMenu*>(holder)) ++menus;
    return SignalReceivers::of(entry, SIGNAL(triggered(bool))) - menus;
}

QString nameOf(const QObject* control) {
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// The parts Qt builds controls from (the scroll buttons of a tab bar) are not the
// program's commands.
bool isPartOfQt(const QWidget* widget) {
    if (widget->objectName().startsWith(QLatin1String("qt_"))) return true;
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p)) return true;
    return false;
}

}  // namespace

CommandWalker::CommandWalker(const QWidget& mainWindow)
    : m_main(mainWindow), m_previousScript(installedMessageScript()) {
    installMessageScript(this);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) m_openBefore << window;
    QObject::connect(&m_closer, &QTimer::timeout, [this] { closeModalWindow(); });
    m_closer.start(10);
}

CommandWalker::~CommandWalker() {
    installMessageScript(m_previousScript);
}

bool CommandWalker::answer(const ShownMessage&) {
    // "Czy na pewno usunąć...?": the walk leaves the rows it finds.
    return false;
}

void CommandWalker::closeModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_kept) return;
    m_closed << nameOf(modal);
    modal->close();
}

void CommandWalker::closeOtherWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window == &m_main || window == m_kept ||
            qobject_cast<QMenu*>(window) || m_openBefore.contains(window))
            continue;
        m_closed << nameOf(window);
        window->close();
    }
}

void CommandWalker::act(const QString& name, bool listened, const std::function<void()>& how) {
    EXPECT_TRUE(listened) << name.toStdString()
                          << " is enabled but nothing of the program listens to it";
    m_faults.take();
    // The window settles between two clicks of a person: a page just shown is laid out,
    // so that the click lands on the control.
    QCoreApplication::processEvents();
    how();
    QCoreApplication::processEvents();
    closeOtherWindows();
    for (const QString& hook : m_faults.take())
        ADD_FAILURE() << name.toStdString() << " reached the hook " << hook.toStdString()
                      << ", which nothing is connected to";
    m_walked << name;
}

void CommandWalker::click(const QString& where, QAbstractButton* button) {
    act(where + QStringLiteral(": ") + nameOf(button), listenersOf(button) > 0,
        [button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); });
}

void CommandWalker::trigger(const QString& where, QAction* entry) {
    act(where + QStringLiteral(": ") + nameOf(entry), listenersOf(entry) > 0,
        [entry] { entry->trigger(); });
}

void CommandWalker::press(const QString& where, QWidget* control, Qt::Key key) {
    act(where + QStringLiteral(": ") + QKeySequence(key).toString() + QStringLiteral(" in ") +
            nameOf(control),
        true, [control, key] {
            control->setFocus();
            QTest::keyClick(control, key);
        });
}

QList<QAbstractButton*> CommandWalker::buttonsIn(const QWidget* within) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : within->findChildren<QAbstractButton*>())
        if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && !isPartOfQt(b) &&
            b->isVisible())
            buttons << b;
    return buttons;
}

QList<QAction*> CommandWalker::commandsAmong(const QList<QAction*>& entries) {
    QList<QAction*> commands;
    for (QAction* entry : entries)
        if (!entry->isSeparator() && !entry->menu() && entry->isVisible()) commands << entry;
    return commands;
}

void CommandWalker::walk(const QString& where, const QList<QAbstractButton*>& buttons,
                         const QList<QAction*>& entries, const std::function<void()>& backToPlace) {
    const QList<QPointer<QAbstractButton>> guarded(buttons.begin(), buttons.end());
    for (const QPointer<QAbstractButton>& b : guarded) {
        if (backToPlace) backToPlace();
        if (b && b->isVisible() && b->isEnabled()) click(where, b);
    }
    for (QAction* entry : entries) {
        if (backToPlace) backToPlace();
        if (entry->isEnabled()) trigger(where, entry);
    }
}
