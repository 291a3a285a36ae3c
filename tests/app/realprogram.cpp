#include "realprogram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

const QString kExecutable = QStringLiteral(QUILVANE_EXECUTABLE);

void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
}

}  // namespace

bool RealProgram::available() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() &&
           QFileInfo(kExecutable).isExecutable();
}

RealProgram::RealProgram(const QString& commonAppDataFolder) : m_appData(commonAppDataFolder) {}

RealProgram::~RealProgram() {
    end(m_program);
    end(m_xvfb);
}

bool RealProgram::start() {
    // -displayfd: the server picks a free display and tells its number, so that tests
    // running side by side never share one.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    const QDeadlineTimer deadline(10000);
    while (!m_xvfb.canReadLine() && !deadline.hasExpired() &&
           m_xvfb.state() != QProcess::NotRunning)
        m_xvfb.waitForReadyRead(100);
    const QString number = QString::fromLatin1(m_xvfb.readLine()).trimmed();
    if (number.isEmpty()) {
        m_failure = QStringLiteral("Xvfb did not start");
        return false;
    }
    m_display = QLatin1Char(':') + number;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QUILVANE_COMMON_APPDATA"), m_appData);
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    // Beside other copies that tests or developers run on this computer.
    m_program.start(kExecutable, {QStringLiteral("ENABLEMULTIRUN")});
    if (!m_program.waitForStarted(10000)) {
        m_failure = QStringLiteral("the program did not start");
        return false;
    }
    return true;
}

bool RealProgram::xdotool(const QStringList& arguments, int timeoutMs) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        m_failure = QStringLiteral("xdotool %1 did not finish").arg(arguments.join(u' '));
        return false;
    }
    if (tool.exitCode() != 0) {
        m_failure =
            QStringLiteral("xdotool %1 failed: %2")
                .arg(arguments.join(u' '), QString::fromLocal8Bit(tool.readAllStandardError()));
        return false;
    }
    return true;
}

bool RealProgram::focusWindow(const QString& titlePattern) {
    // No window manager runs on the display: the keyboard goes where the focus is set.
    return xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern,
                    QStringLiteral("windowfocus"), QStringLiteral("--sync")});
}

bool RealProgram::logIn(const QString& user, const QString& password, const QString& optionsFile) {
    if (!focusWindow(QStringLiteral("^Quilvane Norvex$"))) return false;
    // Mapped is not yet ready for keys: the program takes the keyboard for the window only
    // once it has seen the focus arrive, and keys sent before then go nowhere.
    QThread::msleep(1500);
    // Key by key by their key names: "type" maps characters onto spare key codes on the
    // fly, which a busy program may read before the map has settled.
    QStringList keys = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")};
    for (const QChar c : user) keys << QString(c);
    keys << QStringLiteral("Tab");
    for (const QChar c : password) keys << QString(c);
    keys << QStringLiteral("Return");
    if (!xdotool(keys)) return false;
    // The first paint after a login clears the first-login hint and writes every option.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QFile options(optionsFile);
        if (options.open(QIODevice::ReadOnly) && options.readAll().contains("cbFirstLog=0"))
            return true;
        if (m_program.state() == QProcess::NotRunning) break;
        QThread::msleep(100);
    }
    m_failure = QStringLiteral("the login did not lead to the main window");
    return false;
}

bool RealProgram::pressKeys(const QStringList& keys) {
    if (!focusWindow(QStringLiteral("^Quilvane Norvex "))) return false;
    return xdotool(QStringList{QStringLiteral("key")} + keys);
}
