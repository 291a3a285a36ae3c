/*
 * Installs itself as the file dialog script for as long as it lives and puts back the one it
 * replaced when destroyed; answers are handed out in the order queued, and any left over fail the
 * test.
 */
#include "scriptedfiledialogs.h"

#include <gtest/gtest.h>

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(installedFileDialogScript()) {
    installFileDialogScript(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    installFileDialogScript(m_previous);
    EXPECT_TRUE(m_answers.isEmpty())
        << m_answers.size() << " file dialog answers were never asked for";
}

QString ScriptedFileDialogs::answer(const FileDialogRequest& request) {
    // Recorded before the queue is checked, so an unexpected dialog still shows up in requests().
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return {};
    }
    return m_answers.dequeue();
}
