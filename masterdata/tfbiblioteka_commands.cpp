// The editing commands of the dictionary window.
#include <QPushButton>

#include "messages.h"
#include "tconfigpp.h"
#include "tfbiblioteka.h"
#include "tfeditbibliotekaall.h"
#include "tmydatabase.h"

// DBFDictionary holds the entries of the dictionary on screen; when it is empty there is no entry
// for edit, copy or delete to act on.
bool TfBiblioteka::currentIsEmpty() const {
    return m_dataModule.DBFDictionary.isEmpty();
}

QString TfBiblioteka::currentText(const QString& column) const {
    return m_dataModule.DBFDictionary.field(column).asString();
}

// Without options the question is always asked; with options, pytajPrzedKasowaniem alone decides.
bool TfBiblioteka::askBeforeDeleting() const {
    return !m_options || m_options->pytajPrzedKasowaniem;
}

void TfBiblioteka::addEntry() {
    if (m_add->isEnabled()) add(false);
}

void TfBiblioteka::copyEntry() {
    // A copy takes its texts from the current entry, so unlike "Dodaj" it needs a non-empty
    // dictionary.
    if (m_copy->isEnabled() && !currentIsEmpty()) add(true);
}

void TfBiblioteka::add(bool copy) {
    const EditableDictionary& dictionary = currentDictionary();
    QString opis;
    QString uzup1;
    // A new entry starts the editor with empty texts; a copy starts it with the current OPIS and
    // UZUP1, and the editor hands UZUP1 back unchanged through its hidden field.
    if (copy) {
        opis = currentText(QStringLiteral("OPIS"));
        uzup1 = currentText(QStringLiteral("UZUP1"));
    }
    if (!m_editor.editEntry(dictionary.title, dictionary.label, opis, uzup1)) return;
    // The dictionary is reread and the new entry located only when addEntry gives back a key.
    const std::optional<qint64> key =
        m_operations.addEntry(dictionary.code, m_editor.opis(), m_editor.uzup1());
    if (key) readAndLocate(*key);
}

void TfBiblioteka::editEntry() {
    // Enter and a double click come here too, and must do nothing without the right.
    if (!m_edit->isEnabled() || currentIsEmpty()) return;
    const EditableDictionary& dictionary = currentDictionary();
    const QString opis = currentText(QStringLiteral("OPIS"));
    const QString uzup1 = currentText(QStringLiteral("UZUP1"));
    if (!m_editor.editEntry(dictionary.title, dictionary.label, opis, uzup1)) return;
    // KOD names the entry that updateEntry changes and that readAndLocate finds again after
    // rereading.
    const qint64 kod = m_dataModule.DBFDictionary.field(QStringLiteral("KOD")).asInteger();
    if (m_operations.updateEntry(kod, dictionary.code, m_editor.opis(), m_editor.uzup1()))
        readAndLocate(kod);
}

void TfBiblioteka::deleteEntry() {
    if (!m_delete->isEnabled() || currentIsEmpty()) return;
    if (askBeforeDeleting() && !ask(QStringLiteral("Pytanie"), kDeleteQuestion)) return;
    const qint64 kod = m_dataModule.DBFDictionary.field(QStringLiteral("KOD")).asInteger();
    // After a delete the dictionary is only reopened; there is no key left to locate.
    if (m_operations.deleteEntry(kod)) m_dataModule.openDictionary(currentDictionary().code);
}

// Reopens the dictionary on screen so the change shows, then moves to the row whose KOD equals
// kod; when reopening fails, no locate is tried.
void TfBiblioteka::readAndLocate(qint64 kod) {
    if (m_dataModule.openDictionary(currentDictionary().code))
        m_dataModule.locateInteger(m_dataModule.DBFDictionary, QStringLiteral("KOD"), kod);
}
