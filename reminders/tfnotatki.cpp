/*
 * Edits the shared NoteStore one slot at a time: editNotes reloads the store, shows slot 1, runs
 * the dialog modally and then saves. Each move between slots and every close go through
 * storeCurrent, which copies the fields back into the store, so the store, not the widgets, holds
 * the edits between slots. showSlot sets m_current, and storeCurrent and clearCurrent act on
 * whatever slot it names.
 */
#include "tfnotatki.h"
#include "hintedbutton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendardatefield.h"
#include "datefield.h"
#include "hints.h"
#include "memofield.h"
#include "messages.h"
#include "notesaving.h"
#include "notestore.h"
#include "tconfigpp.h"
#include "tvxutilities.h"
#include "windowheading.h"

TfNotatki::TfNotatki(NoteStore& notes, TmyDataBase& dataModule, const TconfigPP& options,
                     const TVXUtilities& dates, QWidget* parent)
    : QDialog(parent),
      m_notes(notes),
      m_dataModule(dataModule),
      m_options(options),
      m_dates(dates) {
    setObjectName(QStringLiteral("TfNotatki"));
    setWindowTitle(QStringLiteral("Notatki"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Edytuj notatki"), this));

    auto* fields = new QFormLayout;
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("ilosc_n"));
    m_number->setReadOnly(true);
    m_number->setMaximumWidth(50);
    setHint(m_number, QStringLiteral("Numer edytowanej notatki z listy notatek (od 1 do 30)"));
    auto* numberLabel = new QLabel(QStringLiteral("Numer notatki:"), this);
    numberLabel->setBuddy(m_number);
    fields->addRow(numberLabel, m_number);
    m_date = new CalendarDateField(QStringLiteral("termin"), dates, this);
    setHint(m_date->field(),
            QStringLiteral("Termin od kiedy notatka nabiera ważności. Po tej dacie program bedzie "
                           "wyświetlał przypomnienie o notatce"));
    auto* dateLabel = new QLabel(QStringLiteral("Termin:"), this);
    dateLabel->setBuddy(m_date->field());
    fields->addRow(dateLabel, m_date);
    layout->addLayout(fields);

    m_text = new MemoField(this);
    m_text->setObjectName(QStringLiteral("notatka"));
    m_text->setMaxLength(250);
    m_text->setAccessibleName(QStringLiteral("Notatka"));
    layout->addWidget(m_text, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* previous =
        hintedButton(QStringLiteral("&<<"), QStringLiteral("SBPoprzednia"),
                     QStringLiteral("Poprzednia notatka z listy notatek"), this);
    QPushButton* next = hintedButton(QStringLiteral("&>>"), QStringLiteral("SBNastepna"),
                                     QStringLiteral("Następna notatka z listy notatek"), this);
    QPushButton* clear = hintedButton(QStringLiteral("  Wyczyść   "), QStringLiteral("SBWyczysc"),
                                      QStringLiteral("Czyści bieżącą notatkę"), this);
    QPushButton* ok =
        hintedButton(QStringLiteral("    &OK        "), QStringLiteral("SBOk"), QString(), this);
    ok->setDefault(true);
    for (QPushButton* b : {previous, next, clear}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    resize(480, 340);

    connect(previous, &QPushButton::clicked, this, [this] { move(-1); });
    connect(next, &QPushButton::clicked, this, [this] { move(1); });
    connect(clear, &QPushButton::clicked, this, &TfNotatki::clearCurrent);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_date->field(), &DateField::returnPressed, this, &QDialog::accept);
}

void TfNotatki::editNotes() {
    m_notes.load(m_dataModule);
    showSlot(1);
    // The note itself is what the user came to write.
    m_text->setFocus();
    exec();
    // This runs after exec returns, when done has already stored the slot on screen, so the last
    // edit is part of the save.
    saveNotesAndTell(m_notes, m_dataModule);
}

void TfNotatki::showSlot(int n) {
    m_current = n;
    const Note& note = m_notes.slot(n);
    m_number->setText(QString::number(n));
    m_date->field()->setText(note.date);
    m_text->setStoredText(note.text);
    // This comes after the date text is set, so the calendar follows this slot's date rather than
    // the previous one.
    m_date->showFieldDateInCalendar();
}

void TfNotatki::storeCurrent() {
    // Starting from the stored note lets the fields the dialog does not edit, such as reserved, go
    // back unchanged.
    Note note = m_notes.slot(m_current);
    const QString text = m_text->storedText();
    // A blank text frees the slot and drops its date as well, so a free slot never keeps a date.
    if (text.trimmed().isEmpty()) {
        note.text.clear();
        note.date.clear();
    } else {
        const QString date = m_date->field()->dateText();
        // A date that IsDateText rejects is stored empty, so the slot keeps its text without a due
        // date.
        note.date = m_dates.IsDateText(date) ? date : QString();
        note.text = text;
    }
    m_notes.setSlot(m_current, note);
}

void TfNotatki::move(int step) {
    storeCurrent();
    // Goes round the slots: from slot 1 with step -1, (0 - 1 + 30) % 30 + 1 = 30, and from slot 30
    // with step 1, (29 + 1 + 30) % 30 + 1 = 1. Adding kSlotCount keeps the left operand of % from
    // going negative.
    showSlot((m_current - 1 + step + NoteStore::kSlotCount) % NoteStore::kSlotCount + 1);
}

void TfNotatki::clearCurrent() {
    // With the option off, the slot is cleared without asking; a declined question leaves both the
    // screen and the store as they were.
    if (m_options.pytajPrzedKasowaniem &&
        !ask(QStringLiteral("Pytanie"), QStringLiteral("Czy usunąć bieżącą notatkę?")))
        return;
    m_date->field()->setText(QString());
    m_text->setStoredText(QString());
    Note note = m_notes.slot(m_current);
    note.text.clear();
    note.date.clear();
    m_notes.setSlot(m_current, note);
}

void TfNotatki::done(int result) {
    // However the window closes, the note on screen is kept.
    storeCurrent();
    QDialog::done(result);
}
