#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;

namespace stashwell {

// The archiver's own information window, as the main program has it: a header line that
// repeats the title beside an icon, the word-wrapped message and one "OK" button. The
// archiver links nothing of the main program, so it keeps this copy.
class TinfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TinfoForm(QWidget* parent = nullptr);

    // Long messages get a larger window so that they stay readable.
    static QSize sizeForText(const QString& text);

    // Modal; "OK", Enter or Escape close it.
    void showInformation(const QString& title, const QString& text);

    QString text() const;
    QPushButton* okButton() const { return m_ok; }

private:
    QLabel* m_icon;
    QLabel* m_header;
    QLabel* m_message;
    QPushButton* m_ok;
};

// Shows the information window over parent.
void showInformation(QWidget* parent, const QString& title, const QString& text);

}  // namespace stashwell
