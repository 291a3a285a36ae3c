#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QList>
#include <functional>

#include "modalwindows.h"

// Answers the showings of one editor window in turn, as a person would: each showing
// runs the next action, which ends with the keys that save or cancel. A showing with no
// action left is cancelled and fails the test, and so does an action left over.
class EditorScript {
public:
    explicit EditorScript(QDialog& editor) : m_editor(editor) {}

    void run(QList<std::function<void()>> actions, const std::function<void()>& command) {
        m_actions = std::move(actions);
        arm();
        ModalWatchdog watchdog;
        command();
        EXPECT_FALSE(watchdog.fired) << "the editor was left open";
        EXPECT_TRUE(m_actions.isEmpty()) << m_actions.size() << " showings of the editor missed";
    }

private:
    void arm() {
        whenModalShows([this](QWidget* modal) {
            if (modal != &m_editor) {
                ADD_FAILURE() << "not the editor: " << modal->objectName().toStdString();
                modal->close();
                return;
            }
            if (m_actions.isEmpty()) {
                ADD_FAILURE() << "the editor was shown once more than expected";
                m_editor.reject();
                return;
            }
            const std::function<void()> action = m_actions.takeFirst();
            if (!m_actions.isEmpty()) arm();
            action();
        });
    }

    QDialog& m_editor;
    QList<std::function<void()>> m_actions;
};
