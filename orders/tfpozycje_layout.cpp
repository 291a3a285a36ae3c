// The controls of the position window, in the order the keyboard visits them.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "amountfield.h"
#include "calendardatefield.h"
#include "datefield.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tfpozycje.h"

using namespace editorform;

// Controls are created and added row by row in the order the keyboard visits them. connectFields,
// fill and record use these pointers, so this must run before any of them.
void TfPozycje::buildForm() {
    auto* form = new QGridLayout;

    fNAZWA = nameField("fNAZWA", kNameLength, this);
    setHint(fNAZWA, QStringLiteral("Nazwa pozycji zlecenia"));
    // The "[...]" button opens the name dictionary through editNames, which is wired in
    // connectFields.
    goToSlownik = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik"),
                             QStringLiteral("Edytuj słowniki"), this);
    addRow(form, QStringLiteral("Nazwa"), fNAZWA, {goToSlownik});

    fLP = new QLineEdit(this);
    fLP->setObjectName(QStringLiteral("fLP"));
    // kLpLength caps what can be typed; record() still reads the text through readLp.
    fLP->setMaxLength(kLpLength);
    setHint(fLP, QStringLiteral("Liczba porządkowa"));
    addRow(form, QStringLiteral("Lp"), fLP);

    fSTATP = lookup("fSTATP", QStringLiteral("Status pozycji"), this);
    addRow(form, QStringLiteral("Status"), fSTATP);

    // Both date fields are built on the same m_dates.
    fDATAOD = new CalendarDateField(QStringLiteral("fDATAOD"), m_dates, this);
    setHint(fDATAOD->field(), QStringLiteral("Data pozycji zlecenia"));
    addDateRow(form, positioncheck::kDataOdCaption, fDATAOD);

    fTERMIN = new CalendarDateField(QStringLiteral("fTERMIN"), m_dates, this);
    setHint(fTERMIN->field(), QStringLiteral("Termin realizacji pozycji zlecenia"));
    addDateRow(form, positioncheck::kTerminCaption, fTERMIN);

    fWYKONAWCA =
        lookup("fWYKONAWCA", QStringLiteral("Wybierz z kartoteki osobowej pracownika"), this);
    // This "X" button clears the employee with an empty text key; the click is wired in
    // connectFields.
    SpeedButton1 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton1"),
                              QStringLiteral("Nie wskazuj żadnego pracownika"), this);
    addRow(form, QStringLiteral("Odpowiedzialny"), fWYKONAWCA, {SpeedButton1});
    addNote(form, QStringLiteral("Jeśli brakuje pracownika dopisz go w kartotece osobowej"));

    fIDUSLUGI = lookup("fIDUSLUGI",
                       QStringLiteral("Wybierz usługę / towar powiązany z pozycją zlecenia"), this);
    // This "X" button sets the service key to 0.
    SpeedButton3 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton3"),
                              QStringLiteral("Nie wskazuj żadnego elementu"), this);
    addRow(form, QStringLiteral("Usługa / towar"), fIDUSLUGI, {SpeedButton3});
    addNote(form, QStringLiteral("Jeśli brakuje pozycji dodaj ją w rejestrze usług / towarów"));

    fOPISPOZYCJI = memoField("fOPISPOZYCJI", kDescriptionLength, QStringLiteral("Opis pozycji / uwagi"), this);
    // The label is aligned to the top of the multiline field.
    addRow(form, QStringLiteral("Opis"), fOPISPOZYCJI, {}, Qt::AlignTop);

    fNETTO = amountField("fNETTO", this);
    addRow(form, QStringLiteral("Wartość netto"), fNETTO);
    // The rate combo starts empty; reloadLists fills it with the VAT choices.
    stawkaVAT = new QComboBox(this);
    stawkaVAT->setObjectName(QStringLiteral("stawkaVAT"));
    addRow(form, QStringLiteral("Stawka VAT"), stawkaVAT);
    fVAT = amountField("fVAT", this);
    addRow(form, QStringLiteral("Kwota VAT"), fVAT);
    fBRUTTO = amountField("fBRUTTO", this);
    addRow(form, QStringLiteral("Brutto"), fBRUTTO);
    fILOSC = amountField("fILOSC", this);
    setHint(fILOSC, QStringLiteral("Ilość"));
    addRow(form, QStringLiteral("Ilość"), fILOSC);
    // Only column 1 stretches when the window is widened.
    form->setColumnStretch(1, 1);

    // frameWindow wraps the grid with the heading and buttons and returns the save and cancel
    // buttons, which are kept for the window's own connections.
    const EditorButtons buttons = frameWindow(*this, kHeading, form);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    resize(560, 620);
}
