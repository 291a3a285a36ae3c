// Adding, changing and deleting accounts on the page "Użytkownicy".
#include <QComboBox>

#include "messages.h"
#include "rightsboxes.h"
#include "tfuseredit.h"
#include "tfuserzy.h"
#include "tmydatabase.h"
#include "userrights.h"

// True when there is no row to act on: the list is closed, holds no rows, or its record number is
// negative. Editing and deleting stop on it without a message.
bool TfUserzy::currentIsEmpty() const {
    const TFIBDataSet& users = m_dataModule.DBFUsers;
    return !users.isOpen() || users.isEmpty() || users.recNo() < 0;
}

QString TfUserzy::currentText(const QString& column) const {
    return m_dataModule.DBFUsers.field(column).asString();
}

// The cursor moves to the row whose NAZWA equals name only after a successful reread; when the
// reread fails, the failure has already been reported and the cursor is left where it is.
void TfUserzy::readAndLocate(const QString& name) {
    if (m_operations.readUsers())
        m_dataModule.locateText(m_dataModule.DBFUsers, QStringLiteral("NAZWA"), name);
}

// A Failed result shows nothing here, because addUser has already reported it, and the editor
// opens again with the typed values, as it does after a duplicate name. Only Added or a cancelled
// editor ends the loop.
void TfUserzy::addUser() {
    m_editor.fill(true);
    // The editor comes back with what was typed until the account is stored or the
    // user gives up.
    for (;;) {
        if (!m_editor.edit()) return;
        const UserOperations::AddResult result =
            m_operations.addUser(m_editor.name(), m_editor.password(), m_editor.description());
        if (result == UserOperations::AddResult::Added) break;
        if (result == UserOperations::AddResult::DuplicateName)
            showInformation(QStringLiteral("Uwaga"),
                            QStringLiteral("Istnieje już osoba o podanej nazwie login"));
    }
    // addUser has already reread DBFUsers, so the new account's row is there to be found by the
    // name taken from the editor.
    m_dataModule.locateText(m_dataModule.DBFUsers, QStringLiteral("NAZWA"), m_editor.name());
}

void TfUserzy::editUser() {
    if (currentIsEmpty()) return;
    // The name read from the row before editing is the key of the update, so the row that is
    // written is the one that was shown.
    const QString name = currentText(QStringLiteral("NAZWA"));
    m_editor.fill(false, name, currentText(QStringLiteral("HASLO")),
                  currentText(QStringLiteral("OPIS")));
    if (!m_editor.edit()) return;
    const UserOperations::WriteResult result =
        m_operations.updateUser(name, m_editor.password(), m_editor.description());
    if (result == UserOperations::WriteResult::Gone)
        showInformation(QStringLiteral("Uwaga"),
                        QStringLiteral("Konto użytkownika %1 zostało w międzyczasie usunięte na "
                                       "innym stanowisku. Zmiany nie zostały zapisane.")
                            .arg(name));
    // Gone also rereads the list, so that the account deleted elsewhere disappears from it. After
    // Failed the list stays as it was.
    if (result != UserOperations::WriteResult::Failed) readAndLocate(name);
}

void TfUserzy::deleteUser() {
    if (currentIsEmpty()) return;
    const QString name = currentText(QStringLiteral("NAZWA"));
    // SUPERVISOR is trimmed, so a value padded with blanks still counts as "T". Either test alone
    // protects the account.
    if (currentText(QStringLiteral("SUPERVISOR")).trimmed() == QStringLiteral("T") ||
        name == UserRights::kAdministratorName) {
        showInformation(QStringLiteral("Uwaga"), QStringLiteral("Nie można usunąć konta admin"));
        return;
    }
    if (name == m_loggedInName) {
        showInformation(QStringLiteral("Uwaga"),
                        QStringLiteral("Nie można usunąć konta dla zalogowanego użytkownika."));
        return;
    }
    if (!ask(QStringLiteral("Pytanie"), QStringLiteral("Czy usunąć wskazanego użytkownika?")))
        return;
    // The result of the delete is not checked: the lookup and the rights boxes are cleared and the
    // list is reread whether or not the rows went away.
    m_operations.deleteUser(name);
    m_userLookup->clear();
    m_boxes->clear();
    m_operations.readUsers();
}
