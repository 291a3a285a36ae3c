#pragma once

#include <QList>
#include <QQueue>

#include "messagescript.h"
#include "qtprinters.h"

// Answers the program's message and question windows in place of a person and
// records every message that would have been shown, in order. A question with no
// answer left in the queue fails the test and is answered no.
class ScriptedMessages : public MessageScript {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answerNext(bool yes) { m_answers.enqueue(yes); }

    const QList<ShownMessage>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

    bool answer(const ShownMessage& message) override;

private:
    MessageScript* m_previous;
    QQueue<bool> m_answers;
    QList<ShownMessage> m_shown;
};
