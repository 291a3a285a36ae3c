#pragma once

#include <QString>
#include <optional>

// A message or question as the user would have seen it.
struct ShownMessage {
    enum class Kind { Information, Question };
    Kind kind;
    QString title;
    QString text;
};

// Lets a test answer the message windows instead of a person. While a script is
// installed the windows are filled and sized as usual but not shown; the script
// sees each message and gives the answer to questions.
class MessageScript {
public:
    virtual ~MessageScript() = default;
    // The answer to a question (ignored for information messages).
    virtual bool answer(const ShownMessage& message) = 0;
};

void installMessageScript(MessageScript* script);
MessageScript* installedMessageScript();
