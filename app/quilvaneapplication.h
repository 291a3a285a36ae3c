#pragma once

#include <QApplication>

// The application object; errors that escape an event handler end up here and
// go to the unexpected-error handler instead of ending the program.
class QuilvaneApplication : public QApplication {
    Q_OBJECT
public:
    QuilvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
