#pragma once

#include <QDialog>

class NoteStore;
class QPlainTextEdit;
class TmyDataBase;
struct TconfigPP;

// "Notatka": a note that fell due, after the login; its "Usuń" empties the slot and
// saves the notes.
class TfShowNotatka : public QDialog {
    Q_OBJECT
public:
    TfShowNotatka(NoteStore& notes, TmyDataBase& dataModule, const TconfigPP& options,
                  QWidget* parent = nullptr);

    // Shown modally with slot n (1-30).
    void showNote(int n);

private:
    void deleteNote();

    NoteStore& m_notes;
    TmyDataBase& m_dataModule;
    const TconfigPP& m_options;
    int m_slot = 0;
    QPlainTextEdit* m_text;
};
