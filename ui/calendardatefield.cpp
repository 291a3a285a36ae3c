/*
 * Pairs a masked DateField with a QDateEdit popup calendar in one row and converts between the
 * field's text and yyyymmdd integers through the shared TVXUtilities. A date the user picks in the
 * calendar is written into the field. showFieldDateInCalendar goes the other way with the
 * calendar's signals blocked. Focus given to the widget goes to the text field.
 */
#include "calendardatefield.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "datefield.h"
#include "hints.h"
#include "tvxutilities.h"

// The TVXUtilities is held by reference, so it must outlive this widget.
CalendarDateField::CalendarDateField(const QString& fieldName, const TVXUtilities& dates,
                                     QWidget* parent)
    : QWidget(parent), m_dates(dates) {
    const QChar separator = dates.dateSeparator();
    m_field = new DateField(separator, this);
    m_field->setObjectName(fieldName);
    m_field->setMaximumWidth(100);

    m_calendar = new QDateEdit(this);
    // Example: a field named "fStart" gives a calendar named "DTPStart"; mid(1) drops the first
    // character whatever it is.
    m_calendar->setObjectName(QStringLiteral("DTP") + fieldName.mid(1));
    const QString sep(separator);
    // The calendar shows dates with the same separator as the field's mask, so both read alike.
    m_calendar->setDisplayFormat(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep +
                                 QStringLiteral("yyyy"));
    m_calendar->setCalendarPopup(true);
    setHint(m_calendar, QStringLiteral("Wybierz datę z kalendarza"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    layout->addWidget(m_calendar);
    layout->addStretch(1);
    setFocusProxy(m_field);

    // Only the user changes the calendar's date: the window's own setting is silent.
    connect(m_calendar, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { m_field->setText(m_dates.DateToText(date)); });
}

int CalendarDateField::stored() const {
    return m_dates.DateTextToInt(m_field->dateText(), true);
}

void CalendarDateField::setStored(int yyyymmdd) {
    m_field->setText(m_dates.IntToDateText(yyyymmdd, true));
}

bool CalendarDateField::incomplete() const {
    return m_field->incomplete(m_dates);
}

QString CalendarDateField::incompleteMessage(const QString& caption) {
    return QStringLiteral(
               "Niepoprawna data w polu \"%1\". Wpisz całą datę lub wyczyść "
               "pole")
        .arg(caption);
}

void CalendarDateField::showFieldDateInCalendar() {
    // Blocked so that setting the calendar fires no dateChanged that would write back over the
    // field, for instance filling an empty field with today.
    const QSignalBlocker quiet(m_calendar);
    m_calendar->setDate(m_dates.TextToDate(m_field->dateText()));
}
