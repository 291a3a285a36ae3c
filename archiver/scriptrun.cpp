/*
 * Runs an archiver shell script as a child process, waiting in a local event loop so the window
 * keeps repainting, and reports how the run ended. The child gets the script's folder as its
 * working directory, the password in its environment, standard input from the null device, and its
 * two output channels merged. A progress dialog is set up hidden and is shown only if the run
 * outlasts a short delay; its cancel button kills the child. After the loop the output is
 * collected, and the ending is classified in a fixed order: not started, cancelled, crashed,
 * exited with a code.
 */
#include "scriptrun.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

namespace stashwell {

namespace {

// A quick run would only flash the progress window.
constexpr int kProgressDelayMs = 400;

}  // namespace

ScriptOutcome runScript(QWidget* parent, const QString& scriptPath, const QStringList& arguments,
                        const QString& password, const QString& progressText) {
    ScriptOutcome outcome;
    // A missing script is reported with the default end, NotStarted, and a message naming the
    // path, before any process is created.
    if (!QFileInfo(scriptPath).isFile()) {
        outcome.output = QStringLiteral("Brak pliku %1").arg(scriptPath);
        return outcome;
    }

    QProcess process;
    // The shell reads the script itself, so a copy that lost its execute bit still runs.
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments(QStringList{scriptPath} + arguments);
    process.setWorkingDirectory(QFileInfo(scriptPath).absolutePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_PASSWORD"), password);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With input from the null device, a tool that asks for input reads end-of-file instead of
    // waiting for ever.
    process.setStandardInputFile(QProcess::nullDevice());

    // A minimum and maximum of zero make the dialog a busy indicator with no percentage.
    QProgressDialog progress(progressText, QStringLiteral("Przerwij"), 0, 0, parent);
    progress.setObjectName(QStringLiteral("postep"));
    progress.setWindowTitle(QStringLiteral("Archiwizacja bazy danych"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Hidden at once: the dialog appears only when showLater fires, and it is hidden again
    // explicitly after the run.
    progress.reset();
    progress.hide();
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, &progress, &QProgressDialog::show);

    bool cancelled = false;
    QEventLoop loop;
    QObject::connect(&progress, &QProgressDialog::canceled, &process, [&] {
        cancelled = true;
        // The script hands itself over to gbak (exec), so this stops gbak too.
        process.kill();
    });
    // A normal end or a failed start ends the wait. A crash is followed by finished as well, so
    // other errors need no quit of their own.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) loop.quit();
    });

    process.start();
    // start() can fail at once, reporting the error before any loop runs. The loop is entered only
    // when that did not happen; otherwise exec would wait for a quit that has already passed.
    if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart) {
        showLater.start(kProgressDelayMs);
        loop.exec();
    }
    showLater.stop();
    progress.hide();

    // Read after the process has ended, so it holds the whole merged output; trimmed() drops the
    // trailing newline.
    outcome.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A failed start leaves no output, so Qt's error text is used instead. Cancelled is tested
    // before the crash case because kill makes the process end as a crash.
    if (process.error() == QProcess::FailedToStart) {
        outcome.end = ScriptOutcome::End::NotStarted;
        if (outcome.output.isEmpty()) outcome.output = process.errorString();
    } else if (cancelled) {
        outcome.end = ScriptOutcome::End::Cancelled;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        outcome.end = ScriptOutcome::End::Crashed;
    } else {
        outcome.end = ScriptOutcome::End::Exited;
        // Only a normal exit sets the code; every other ending keeps -1, so exitedCleanly() is
        // false for them.
        outcome.exitCode = process.exitCode();
    }
    return outcome;
}

}  // namespace stashwell
