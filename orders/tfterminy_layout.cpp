// The controls of the deadline window, in the order the keyboard visits them.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "calendardatefield.h"
#include "datefield.h"
#include "editorbuttons.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tfterminy.h"
#include "windowheading.h"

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

    fAKT = new QCheckBox(QStringLiteral("Termin aktywny?"), this);
    fAKT->setObjectName(QStringLiteral("fAKT"));
    setHint(fAKT, QStringLiteral("Zaznacz to pole jeśli termin jest aktywny"));
    addUnlabelled(form, fAKT);

    fOPISTERMINU = new MemoField(this);
    fOPISTERMINU->setObjectName(QStringLiteral("fOPISTERMINU"));
    fOPISTERMINU->setMaxLength(kDescriptionLength);
    setHint(fOPISTERMINU, QStringLiteral("Opis terminu"));
    addRow(form, QStringLiteral("Opis"), fOPISTERMINU, {}, Qt::AlignTop);

    fINNE = textField("fINNE", kOtherLength, this);
    setHint(fINNE, QStringLiteral("Inne informacje"));
    addRow(form, QStringLiteral("Inne"), fINNE);
    form->setColumnStretch(1, 1);

    const EditorButtons buttons = makeEditorButtons(this);
    m_save = buttons.save;
    m_cancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kHeading, this));
    layout->addLayout(form, 1);
    layout->addLayout(buttons.row);
    resize(520, 400);
}
