#pragma once

#include <QList>
#include <QQueue>

#include "filedialogs.h"

// Answers the program's file dialogs in place of a person and records what each
// asked. A dialog with no answer left fails the test and is cancelled.
class ScriptedFileDialogs : public FileDialogScript {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // An empty path cancels the dialog.
    void answerNext(const QString& path) { m_answers.enqueue(path); }
    const QList<FileDialogRequest>& requests() const { return m_requests; }

    QString answer(const FileDialogRequest& request) override;

private:
    FileDialogScript* m_previous;
    QQueue<QString> m_answers;
    QList<FileDialogRequest> m_requests;
};
