/*
 * Takes the place of the installed message script while it lives and restores the previous one
 * when destroyed; every message is recorded, and only questions consume queued answers.
 */
#include "scriptedmessages.h"

#include <gtest/gtest.h>

ScriptedMessages::ScriptedMessages() : m_previous(installedMessageScript()) {
    installMessageScript(this);
}

ScriptedMessages::~ScriptedMessages() {
    installMessageScript(m_previous);
    EXPECT_TRUE(m_answers.isEmpty())
        << m_answers.size() << " scripted answers were never asked for";
}

QStringList ScriptedMessages::texts() const {
    QStringList result;
    for (const auto& m : m_shown) result << m.text;
    return result;
}

bool ScriptedMessages::answer(const ShownMessage& message) {
    m_shown.append(message);
    // Informations take no answer, so they leave the queue untouched and simply return false.
    if (message.kind != ShownMessage::Kind::Question) return false;
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << message.title.toStdString() << " / "
                      << message.text.toStdString();
        return false;
    }
    return m_answers.dequeue();
}
