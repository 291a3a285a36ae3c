/*
 * Edits one account in a modal dialog made of four limited text fields framed by the shared editor
 * frame with save and cancel buttons. The caller calls fill, then edit, which runs exec and
 * returns m_confirmed. Every show not made by the window system resets m_confirmed and puts the
 * focus on the name or, when that is locked, on the description. save runs its checks in a fixed
 * order and sets m_confirmed and accepts only when all of them pass, while cancel rejects with
 * m_confirmed still false. The getters return the field texts untrimmed.
 */
#include "tfuseredit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "editorform.h"
#include "hints.h"
#include "messages.h"
#include "windows1250validator.h"

namespace {

// Builds one text field whose length limit and validator come from the caller; the validator is
// owned by the field.
QLineEdit* field(const char* name, int maxLength, const QString& hint, QWidget* parent) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setMaxLength(maxLength);
    f->setValidator(new Windows1250Validator(f));
    setHint(f, hint);
    return f;
}

}  // namespace

TfUserEdit::TfUserEdit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfUserEdit"));
    setWindowTitle(kCaption);

    fNAZWA = field("fNAZWA", kNameLength, QStringLiteral("Nazwa użytkownika"), this);
    fOPIS = field("fOPIS", kDescriptionLength, QStringLiteral("Opis użytkownika"), this);
    fHASLO = field("fHASLO", kPasswordLength, QStringLiteral("Hasło dostępu"), this);
    fHASLO2 = field("fHASLO2", kPasswordLength,
                    QStringLiteral("Wprowadź ponownie hasło w celu sprawdzenia poprawności"), this);
    // Both password fields hide what is typed.
    for (QLineEdit* secret : {fHASLO, fHASLO2}) secret->setEchoMode(QLineEdit::Password);

    auto* form = new QGridLayout;
    editorform::addRow(form, QStringLiteral("Nazwa"), fNAZWA);
    editorform::addRow(form, QStringLiteral("Opis"), fOPIS);
    editorform::addRow(form, QStringLiteral("Hasło"), fHASLO);
    editorform::addRow(form, QStringLiteral("Powtórka hasła"), fHASLO2);

    const EditorButtons buttons = editorform::frameWindow(*this, kCaption, form);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    // Created with new and not kept; it is given the dialog, the four fields and a callback that
    // runs save.
    new editorform::EditorKeys(*this, {fNAZWA, fOPIS, fHASLO, fHASLO2}, [this] { save(); });

    // Tab goes through the four fields in order, then to Save and Cancel.
    setTabOrder(fNAZWA, fOPIS);
    setTabOrder(fOPIS, fHASLO);
    setTabOrder(fHASLO, fHASLO2);
    setTabOrder(fHASLO2, m_save);
    setTabOrder(m_save, m_cancel);

    connect(m_save, &QPushButton::clicked, this, &TfUserEdit::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 220);
}

TfUserEdit::~TfUserEdit() = default;

void TfUserEdit::fill(bool newAccount, const QString& name, const QString& password,
                      const QString& description) {
    // A disabled name field is what locks the name of an existing account; showEvent also tests
    // this to pick the field that gets the focus.
    fNAZWA->setEnabled(newAccount);
    fNAZWA->setText(name);
    fOPIS->setText(description);
    fHASLO->setText(password);
    fHASLO2->setText(password);
}

// Returns m_confirmed rather than the result of exec; m_confirmed is set true only in save, just
// before accept.
bool TfUserEdit::edit() {
    exec();
    return m_confirmed;
}

QString TfUserEdit::name() const {
    return fNAZWA->text();
}

QString TfUserEdit::password() const {
    return fHASLO->text();
}

QString TfUserEdit::description() const {
    return fOPIS->text();
}

void TfUserEdit::showEvent(QShowEvent* event) {
    // A window given back by the window system after minimising keeps its state.
    if (!event->spontaneous()) {
        m_confirmed = false;
        // With a locked name the focus goes to the description, the first field that can be
        // changed.
        QLineEdit* first = fNAZWA->isEnabled() ? fNAZWA : fOPIS;
        first->selectAll();
        first->setFocus();
    }
    QDialog::showEvent(event);
}

// Always returns false; callers here ignore the value and return straight after the call.
bool TfUserEdit::refuse(const QString& message, QLineEdit* field) {
    showInformation(QStringLiteral("Uwaga"), message);
    field->setFocus();
    return false;
}

void TfUserEdit::save() {
    // The trimmed password is used only for the empty and length checks; the comparison below and
    // password() use the text untrimmed.
    const QString password = fHASLO->text().trimmed();
    // The fields take no character the database cannot hold; text put there otherwise
    // (pasted past the check) is refused rather than stored as something else.
    for (QLineEdit* f : {fNAZWA, fOPIS, fHASLO, fHASLO2}) {
        if (win1250::canEncode(f->text())) continue;
        refuse(QStringLiteral("Pole \"%1\" zawiera znaki, których nie można zapisać. Popraw pole")
                   .arg(f->accessibleName()),
               f);
        return;
    }
    if (fNAZWA->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Nie wprowadzono nazwy użytkownika. Popraw pole"), fNAZWA);
        return;
    }
    if (password.isEmpty()) {
        refuse(QStringLiteral("Nie wprowadzono hasła. Popraw pole"), fHASLO);
        return;
    }
    // kShortestPassword is 3, so for example "ab " trims to two characters and is refused, while "
    // abc" passes.
    if (password.size() < kShortestPassword) {
        refuse(QStringLiteral("Hasło zbyt krótkie. Powinno składać się conajmniej z trzech znaków. "
                              "Popraw pole"),
               fHASLO);
        return;
    }
    // The texts are compared untrimmed, so "abc" and "abc " count as different passwords.
    if (fHASLO->text() != fHASLO2->text()) {
        refuse(QStringLiteral("Wprowadzone hasło jest inne od ponownie wprowadzonego. Popraw pole"),
               fHASLO);
        return;
    }
    m_confirmed = true;
    accept();
}
