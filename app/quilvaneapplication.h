#pragma once

#include <QApplication>
#include <functional>

// The application object; errors that escape an event handler end up here and
// go to the unexpected-error handler instead of ending the program.
class QuilvaneApplication : public QApplication {
    Q_OBJECT
public:
    QuilvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Sees every event before it is delivered (the program's answer to a lost connection
    // watches for the user's next action); none by default.
    void setEventWatch(std::function<void(const QEvent&)> watch) { m_watch = std::move(watch); }

private:
    std::function<void(const QEvent&)> m_watch;
};
