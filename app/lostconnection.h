#pragma once

#include <QElapsedTimer>
#include <QString>

class QEvent;
class TmyDataBase;

// The program's answer to a connection to the server found gone, wherever an operation
// meets it: the error log's line and the question whether to end the program, once for
// the loss and not once for every statement that fails after it; yes ends the program at
// once. After no, the program keeps its windows and what is typed in them, and the next
// action of the user first connects again, once, with the configuration in use, and
// reopens the lists; while the server still cannot be reached, that action's loss is
// told again.
class LostConnection {
public:
    explicit LostConnection(TmyDataBase& dataModule);
    ~LostConnection();
    LostConnection(const LostConnection&) = delete;
    LostConnection& operator=(const LostConnection&) = delete;

    // An operation met the loss (connectionloss.h sends it here).
    void lost(const QString& message, const QString& reporterClass);
    // Every event the application delivers passes here first: a click or an action key
    // after a loss connects again.
    void beforeEvent(const QEvent& event);

    bool isLost() const { return m_lost; }

private:
    void reconnect();

    TmyDataBase& m_dataModule;
    bool m_lost = false;
    bool m_told = false;
    bool m_busy = false;
    QElapsedTimer m_lastAttempt;
};
