#pragma once

#include "messagewindow.h"

class QPushButton;

// The information window: a message and one "OK" button.
class TinfoForm : public MessageWindow {
    Q_OBJECT
public:
    explicit TinfoForm(QWidget* parent = nullptr);
    ~TinfoForm() override;

    // The one window of the run, if it has been created.
    static TinfoForm* instance();

    // Modal; "OK", Enter or Escape close it. Shows nothing while the program is ending.
    void showInformation(const QString& title, const QString& text);

    QPushButton* okButton() const { return m_ok; }

private:
    QPushButton* m_ok;
};
