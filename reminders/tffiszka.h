#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// "Fiszka - notatki tymczasowe": the scratch pad, shown beside the main window. Its
// text lives until the next login or the end of the program and is never stored.
class TfFiszka : public QDialog {
    Q_OBJECT
public:
    explicit TfFiszka(QWidget* parent = nullptr);

    void reset(const QStringList& lines);
    void showPad();
    QString text() const;

private:
    QPlainTextEdit* m_memo;
};
