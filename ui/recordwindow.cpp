/*
 * Runs the modal life of a record window: each show the program asks for clears the confirmed flag
 * and calls the subclass's prepareForShowing, confirm sets the flag and accepts, and showModal
 * returns the flag after exec. preview wraps exec in the read-only switch.
 */
#include "recordwindow.h"

#include <QPushButton>
#include <QShowEvent>

#include "readonlymode.h"
#include "userrights.h"

bool RecordWindow::showModal() {
    exec();
    return m_confirmed;
}

void RecordWindow::preview() {
    setReadOnlyMode(this, false);
    // Enter closes the preview as "&OK" does.
    m_cancel->setDefault(true);
    exec();
    m_cancel->setDefault(false);
    m_save->setDefault(true);
    // Editing and "&Zapisz" as default are restored after the preview, so the same window can be
    // edited at its next showing.
    setReadOnlyMode(this, true);
}

void RecordWindow::showEvent(QShowEvent* event) {
    // A window given back by the window system after minimising keeps its state.
    if (!event->spontaneous()) {
        m_confirmed = false;
        prepareForShowing();
    }
    QDialog::showEvent(event);
}

void RecordWindow::confirm() {
    m_confirmed = true;
    accept();
}

bool RecordWindow::saveShown() const {
    return m_save && !m_save->isHidden();
}

bool RecordWindow::dictionaryShortcutVisible(const UserRights* rights, bool editable) {
    return editable && rights && rights->has(Right::DictionaryWrite);
}

bool RecordWindow::dictionaryButtonsShown() const {
    // Whether "&Zapisz" is shown serves as the editable test, so a preview, which hides it, hides
    // the "[...]" buttons too.
    return dictionaryShortcutVisible(m_rights, saveShown());
}

bool RecordWindow::editDictionary(const QString& code) const {
    return m_editDictionary(code);
}
