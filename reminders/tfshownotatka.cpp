/*
 * Shows one slot's note read-only in a modal dialog; showNote records the slot in m_slot, which
 * deleteNote later acts on. A deletion empties the slot's text and date in the shared NoteStore
 * and saves the notes at once through saveNotesAndTell.
 */
#include "tfshownotatka.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "messages.h"
#include "notesaving.h"
#include "notestore.h"
#include "tconfigpp.h"
#include "windowheading.h"

TfShowNotatka::TfShowNotatka(NoteStore& notes, TmyDataBase& dataModule, const TconfigPP& options,
                             QWidget* parent)
    : QDialog(parent), m_notes(notes), m_dataModule(dataModule), m_options(options) {
    setObjectName(QStringLiteral("TfShowNotatka"));
    setWindowTitle(QStringLiteral("Notatka"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Znaleziono notatkę na dziś"), this));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("notatka"));
    m_text->setReadOnly(true);
    m_text->setAccessibleName(QStringLiteral("Notatka"));
    layout->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("    &OK        "), this);
    ok->setObjectName(QStringLiteral("SBOk"));
    ok->setDefault(true);
    auto* remove = new QPushButton(QStringLiteral("  Usuń      "), this);
    remove->setObjectName(QStringLiteral("SBUsun"));
    // With auto-default off, OK stays the button that Enter presses.
    remove->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    resize(420, 240);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(remove, &QPushButton::clicked, this, &TfShowNotatka::deleteNote);
}

void TfShowNotatka::showNote(int n) {
    m_slot = n;
    m_text->setPlainText(m_notes.slot(n).text);
    exec();
}

void TfShowNotatka::deleteNote() {
    // The question is asked only when the option is on; with it off, the note is deleted at once.
    if (!m_options.pytajPrzedKasowaniem ||
        ask(QStringLiteral("Pytanie"), QStringLiteral("Czy usunąć notatkę?"))) {
        // Copying the stored note lets reserved go back unchanged while only text and date are
        // emptied.
        Note note = m_notes.slot(m_slot);
        note.text.clear();
        note.date.clear();
        m_notes.setSlot(m_slot, note);
        saveNotesAndTell(m_notes, m_dataModule);
    }
    // The window closes whether or not the note was deleted.
    accept();
}
