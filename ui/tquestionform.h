#pragma once

#include "messagewindow.h"

class QPushButton;

// The question window: a question answered with "Tak" or "Nie".
class TquestionForm : public MessageWindow {
    Q_OBJECT
public:
    explicit TquestionForm(QWidget* parent = nullptr);
    ~TquestionForm() override;

    static TquestionForm* instance();

    // Modal. "Tak" answers yes; "Nie", Escape and the close box answer no.
    // While the program is ending nothing is shown and the answer is no.
    bool ask(const QString& title, const QString& text);

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

private:
    QPushButton* m_yes;
    QPushButton* m_no;
};
