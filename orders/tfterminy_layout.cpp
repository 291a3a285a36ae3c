// The controls of the deadline window, in the order the keyboard visits them.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "calendardatefield.h"
#include "datefield.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tfterminy.h"

// Rows are added in keyboard order. The constructor calls this before it connects SpeedButton1,
// goToSlownik, save and cancel, so those pointers exist by then.
void TfTerminy::buildForm() {
    using namespace editorform;
    auto* form = new QGridLayout;

    fRDTER = lookup("fRDTER", QStringLiteral("Rodzaj terminu ze słownika"), this);
    SpeedButton1 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton1"),
                              QStringLiteral("Nie wskazuj żadnego rodzaju"), this);
    goToSlownik = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik"),
                             QStringLiteral("Edytuj słowniki"), this);
    addRow(form, QStringLiteral("Rodzaj terminu"), fRDTER, {SpeedButton1, goToSlownik});

    fDATATERMINU = new CalendarDateField(QStringLiteral("fDATATERMINU"), m_dates, this);
    addDateRow(form, QStringLiteral("Data terminu"), fDATATERMINU);

    // The checkbox carries its own caption and is placed without a label.
    fAKT = new QCheckBox(QStringLiteral("Termin aktywny?"), this);
    fAKT->setObjectName(QStringLiteral("fAKT"));
    setHint(fAKT, QStringLiteral("Zaznacz to pole jeśli termin jest aktywny"));
    addUnlabelled(form, fAKT);

    fOPISTERMINU = memoField("fOPISTERMINU", kDescriptionLength, QStringLiteral("Opis terminu"), this);
    addRow(form, QStringLiteral("Opis"), fOPISTERMINU, {}, Qt::AlignTop);

    // kOtherLength caps the further information; kDescriptionLength does the same for the memo
    // above.
    fINNE = textField("fINNE", kOtherLength, this);
    setHint(fINNE, QStringLiteral("Inne informacje"));
    addRow(form, QStringLiteral("Inne"), fINNE);
    form->setColumnStretch(1, 1);

    // The returned buttons are kept in m_save and m_cancel, which the constructor connects.
    const EditorButtons buttons = frameWindow(*this, kHeading, form);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    resize(520, 400);
}
