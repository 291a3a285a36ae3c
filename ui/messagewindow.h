#pragma once

#include <QDialog>
#include <QSize>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The common frame of the information and question windows: a header line that
// repeats the title beside an icon, the word-wrapped message, and a button row
// at the bottom right. Created once and refilled for every message.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    // The window grows with the message so that long texts stay readable.
    static QSize sizeForText(const QString& text);

    void fill(const QString& title, const QString& text);

    QString title() const;
    QString text() const;

protected:
    MessageWindow(const QString& defaultCaption, QWidget* parent);
    QPushButton* addButton(const QString& caption, const QString& objectName);

private:
    QLabel* m_icon;
    QLabel* m_header;
    QLabel* m_message;
    QHBoxLayout* m_buttonRow;
};
