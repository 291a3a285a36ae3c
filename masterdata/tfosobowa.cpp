/*
 * Builds the employee editor form from a table of text-field definitions and moves an
 * EmployeeRecord into and out of those fields. Each definition pairs a line edit with a pointer to
 * the record member it shows, so fill and record walk one list in both directions. The two memo
 * fields are handled on their own. save only validates and trims the evidence number and checks
 * the surname before calling confirm. When the window is shown, the focus goes to the first
 * enabled field.
 */
#include "tfosobowa.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "editorform.h"
#include "hints.h"
#include "memofield.h"
#include "messages.h"

using namespace editorform;

TfOsobowa::TfOsobowa(QWidget* parent) : RecordWindow(parent) {
    setObjectName(QStringLiteral("TfOsobowa"));
    setWindowTitle(kCaption);

    struct FieldDefinition {
        const char* name;
        const char* label;
        const char* hint;
        int maxLength;
        // A pointer to a QString member of EmployeeRecord; fill and record apply it with .* to
        // reach the matching value.
        QString EmployeeRecord::*member;
    };
    // In tab order.
    const FieldDefinition definitions[] = {
        {"fNREWID", "Numer ewidencyjny", "Numer ewidencyjny", 20, &EmployeeRecord::nrewid},
        {"fNIP", "NIP", "NIP", 13, &EmployeeRecord::nip},
        {"fNAZWISKO", "Nazwisko", "Nazwisko", 50, &EmployeeRecord::nazwisko},
        {"fIMIE", "Imię", "Imię", 30, &EmployeeRecord::imie},
        {"fEMAIL", "Email", "Email", 100, &EmployeeRecord::email},
        {"fADRES", "Ulica", "Adres zamieszkania", 50, &EmployeeRecord::adres},
        {"fNUMER", "Numer domu", "Numer domu", 10, &EmployeeRecord::numer},
        {"fMIASTO", "Miasto", "Miasto", 50, &EmployeeRecord::miasto},
        {"fKOD", "Kod pocztowy", "Kod pocztowy", 10, &EmployeeRecord::kod},
        {"fKRAJ", "Kraj", "Kraj", 30, &EmployeeRecord::kraj},
        {"fTELEFON", "Telefon", "Telefon (-y)", 100, &EmployeeRecord::telefon},
    };
    auto* form = new QGridLayout;
    QList<QWidget*> keyed;
    for (const FieldDefinition& d : definitions) {
        QLineEdit* edit = textField(d.name, d.maxLength, this);
        setHint(edit, QString::fromUtf8(d.hint));
        addRow(form, QString::fromUtf8(d.label), edit);
        m_textFields.append({d.member, edit});
        keyed.append(edit);
    }
    // These indices follow the definition table (0 number, 1 NIP, 2 surname), so a reordered table
    // must keep them in step.
    fNREWID = m_textFields[0].edit;
    fNIP = m_textFields[1].edit;
    fNAZWISKO = m_textFields[2].edit;
    fKONTAKT = memoField("fKONTAKT", 2000, QStringLiteral("Adres kontaktowy"), this);
    addRow(form, QStringLiteral("Adres kontaktowy"), fKONTAKT, {}, Qt::AlignTop);
    fINNE = memoField("fINNE", 2000, QStringLiteral("Inne informacje"), this);
    addRow(form, QStringLiteral("Inne"), fINNE, {}, Qt::AlignTop);
    keyed << fKONTAKT << fINNE;

    const EditorButtons buttons = frameWindow(*this, QStringLiteral("Katroteka osobowa"), form);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    // Handles keys over all the text and memo fields, with save as its action.
    new EditorKeys(*this, keyed, [this] { save(); });
    connect(m_save, &QPushButton::clicked, this, &TfOsobowa::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 600);
}

TfOsobowa::~TfOsobowa() = default;

void TfOsobowa::clear() {
    // A default-constructed EmployeeRecord empties every field.
    fill({});
}

void TfOsobowa::fill(const EmployeeRecord& record) {
    for (const TextField& field : m_textFields) field.edit->setText(record.*field.member);
    fKONTAKT->setStoredText(record.kontakt);
    fINNE->setStoredText(record.inne);
}

EmployeeRecord TfOsobowa::record() const {
    EmployeeRecord record;
    for (const TextField& field : m_textFields) record.*field.member = field.edit->text();
    record.kontakt = fKONTAKT->storedText();
    record.inne = fINNE->storedText();
    return record;
}

void TfOsobowa::setNumberEditable(bool editable) {
    fNREWID->setEnabled(editable);
}

void TfOsobowa::prepareForShowing() {
    // When the number is locked, the NIP field takes the focus instead.
    QLineEdit* first = fNREWID->isEnabled() ? fNREWID : fNIP;
    first->selectAll();
    first->setFocus();
}

void TfOsobowa::save() {
    const QString title = QStringLiteral("Uwaga");
    const auto refuse = [&](const QString& message, QLineEdit* field) {
        showInformation(title, message);
        field->setFocus();
    };
    // The checks run in order and stop at the first failure, leaving the focus on that field. For
    // example, a number made only of spaces passes the quote check and fails the empty check.
    if (fNREWID->text().contains(QLatin1Char('"'))) return refuse(kQuoteMessage, fNREWID);
    if (fNREWID->text().trimmed().isEmpty()) return refuse(kNoNumberMessage, fNREWID);
    if (fNAZWISKO->text().trimmed().isEmpty()) return refuse(kNoSurnameMessage, fNAZWISKO);
    // The number is stored trimmed, and only after all checks pass.
    fNREWID->setText(fNREWID->text().trimmed());
    confirm();
}
