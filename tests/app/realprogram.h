#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The program's own executable, run as a user runs it: on a virtual X display of its own
// (Xvfb), with a data folder that names an existing database, driven by xdotool's key
// presses. Everything it starts ends with it, also when a test fails halfway.
class RealProgram {
public:
    // Whether this computer can run it at all (Xvfb, xdotool and the executable).
    static bool available();

    // The data folder must hold the options file and config.dat already.
    explicit RealProgram(const QString& commonAppDataFolder);
    ~RealProgram();
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    // Starts the display and the program; false (with the reason in failure()) when
    // either did not come up.
    bool start();
    // Types the user and password (letters and digits) into the login window and waits, up to the
    // timeout, for the first paint after the start-up to have written the options file.
    bool logIn(const QString& user, const QString& password, const QString& optionsFile);
    // Sends keys (xdotool's names, "ctrl+F2") to the main window.
    bool pressKeys(const QStringList& keys);

    QProcess& process() { return m_program; }
    QString failure() const { return m_failure; }

private:
    bool xdotool(const QStringList& arguments, int timeoutMs = 15000);
    // Waits for a visible window whose title matches the pattern and gives it the focus.
    bool focusWindow(const QString& titlePattern);

    QString m_appData;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_program;
    QString m_failure;
};
