#pragma once

#include <QDialog>

class CalendarDateField;
class MemoField;
class NoteStore;
class QLineEdit;
class TmyDataBase;
class TVXUtilities;
struct TconfigPP;

// "Notatki": the 30 note slots, one at a time, with the previous and next slot going
// round from 1 to 30.
class TfNotatki : public QDialog {
    Q_OBJECT
public:
    TfNotatki(NoteStore& notes, TmyDataBase& dataModule, const TconfigPP& options,
              const TVXUtilities& dates, QWidget* parent = nullptr);

    // The menu's "Notatnik": the notes read again as stored now, edited here, and the
    // slots the user changed saved.
    void editNotes();

    int currentSlot() const { return m_current; }
    void done(int result) override;

private:
    void showSlot(int n);
    void storeCurrent();
    void move(int step);
    void clearCurrent();

    NoteStore& m_notes;
    TmyDataBase& m_dataModule;
    const TconfigPP& m_options;
    const TVXUtilities& m_dates;
    int m_current = 1;
    QLineEdit* m_number;
    CalendarDateField* m_date;
    MemoField* m_text;
};
