#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The find dialog of the lists: only the text to look for can be set. It stays open
// beside the list; each "Znajdź następny" asks the list for the next match.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    QString text() const;
    QLineEdit* textField() const { return m_text; }
    QPushButton* findNextButton() const { return m_findNext; }

signals:
    void findNext(const QString& text);

private:
    QLineEdit* m_text;
    QPushButton* m_findNext;
};
