#pragma once

#include <QWidget>

class DateField;
class QDateEdit;
class TVXUtilities;

// A date field with its calendar drop-down beside it. The field holds the date as the
// user sees it (dd-mm-yyyy with the system's separator, empty for none); a date picked
// in the calendar is written into the field in that form.
class CalendarDateField : public QWidget {
    Q_OBJECT
public:
    // The field is named fieldName, the calendar "DTP" + the part after the "f".
    CalendarDateField(const QString& fieldName, const TVXUtilities& dates,
                      QWidget* parent = nullptr);

    DateField* field() const { return m_field; }
    QDateEdit* calendar() const { return m_calendar; }

    // yyyymmdd, 0 for none; an empty or incomplete field gives 0.
    int stored() const;
    void setStored(int yyyymmdd);
    // Something typed that is no whole date (saving stops and names the field).
    bool incomplete() const;
    // The caption of the field's label in the words of the refusal.
    static QString incompleteMessage(const QString& caption);
    // The calendar shows the field's date, or today when the field holds none.
    void showFieldDateInCalendar();

private:
    const TVXUtilities& m_dates;
    DateField* m_field;
    QDateEdit* m_calendar;
};
