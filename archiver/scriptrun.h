#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace stashwell {

// How a run of one of the archiver's scripts ended.
struct ScriptOutcome {
    enum class End { NotStarted, Cancelled, Crashed, Exited };
    End end = End::NotStarted;
    int exitCode = -1;
    QString output;  // what the script and gbak wrote, both channels in order

    bool exitedCleanly() const { return end == End::Exited && exitCode == 0; }
};

// Runs a script of the archiver as a child process and waits for it, showing a progress
// window with progressText over parent; the window's button stops the run. The arguments
// go as a list, never through a shell line, so blanks, quotes and dollars in paths stay
// what they are. The password goes in the environment (ISC_PASSWORD, which gbak reads),
// where other users cannot see it, unlike a process's arguments.
ScriptOutcome runScript(QWidget* parent, const QString& scriptPath, const QStringList& arguments,
                        const QString& password, const QString& progressText);

}  // namespace stashwell
