#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "hook.h"

class QPushButton;
class UserRights;

// What every record window has in common (an order, a position, a deadline, a history
// entry, a contractor): shown modally, it closes confirmed only through its own
// checks; its "[...]" buttons open the dictionary window and follow right 8 of the
// user; it is prepared afresh each time the program shows it.
class RecordWindow : public QDialog {
    Q_OBJECT
public:
    // Without rights the "[...]" buttons stay hidden.
    void setRights(const UserRights* rights) { m_rights = rights; }
    // The dictionary window on one dictionary; true when it was shown. Unset, the "[...]"
    // buttons report a wiring fault.
    void setDictionaryEditor(std::function<bool(const QString&)> editDictionary) {
        m_editDictionary = std::move(editDictionary);
    }

    // Set once the checks of "&Zapisz" pass; cleared each time the window is shown.
    bool confirmed() const { return m_confirmed; }
    // Shows the window modally; whether the user confirmed it.
    bool showModal();
    // Shows the window modally for editing; true when the user saved.
    bool edit() { return showModal(); }
    // Shows the record read-only; nothing can be saved.
    void preview();

    // The rule of every editor's "[...]" buttons: offered only while the record can be
    // saved (not in a preview), and to users who may change dictionaries (right 8).
    static bool dictionaryShortcutVisible(const UserRights* rights, bool editable);

protected:
    explicit RecordWindow(QWidget* parent) : QDialog(parent) {}

    // Each time the program shows the window, after the confirmed flag is cleared.
    virtual void prepareForShowing() = 0;
    void showEvent(QShowEvent* event) override;
    // The checks passed: the window closes confirmed.
    void confirm();

    // "&Zapisz" is hidden in a preview.
    bool saveShown() const;
    // A "[...]" button is offered only where the record can be saved, and to users with
    // right 8.
    bool dictionaryButtonsShown() const;
    // false when no dictionary window was shown.
    bool editDictionary(const QString& code) const;

    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;

private:
    const UserRights* m_rights = nullptr;
    Hook<bool(const QString&)> m_editDictionary{"RecordWindow::editDictionary"};
    bool m_confirmed = false;
};
