/*
 * Drives the deadline window. The constructor builds the form, then wires save, cancel, the kind
 * buttons and an EditorKeys that calls save. load reads the kinds again before filling the fields,
 * so a stored kind key can be found. record reads the fields back. save checks the date text with
 * m_dates before it confirms.
 */
#include "tfterminy.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "calendardatefield.h"
#include "datefield.h"
#include "editorform.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "messages.h"
#include "tmydatabase.h"
#include "tvxutilities.h"

TfTerminy::TfTerminy(TmyDataBase& dataModule, const TVXUtilities& dates, QWidget* parent)
    : RecordWindow(parent), m_dataModule(dataModule), m_dates(dates) {
    setObjectName(QStringLiteral("TfTerminy"));
    setWindowTitle(kCaption);
    buildForm();
    connect(m_save, &QPushButton::clicked, this, &TfTerminy::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Key 0 is also what record() writes when no kind is chosen.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { fRDTER->setKey(0); });
    connect(goToSlownik, &QToolButton::clicked, this, &TfTerminy::editKinds);
    // These five fields and save are handed to EditorKeys, so Enter in one of them runs the same
    // date check as "&Zapisz".
    new editorform::EditorKeys(*this, {fRDTER, fDATATERMINU, fAKT, fOPISTERMINU, fINNE},
                               [this] { save(); });
}

TfTerminy::~TfTerminy() = default;

// This runs on each showing: focus goes to the kind, the calendar shows the field's date, and the
// dictionary button follows dictionaryButtonsShown.
void TfTerminy::prepareForShowing() {
    fRDTER->setFocus();
    fDATATERMINU->showFieldDateInCalendar();
    goToSlownik->setVisible(dictionaryButtonsShown());
}

void TfTerminy::reloadKinds() {
    m_dataModule.refreshDataSet(m_dataModule.DBFRodzajTerminu);
    fRDTER->fill(m_dataModule.DBFRodzajTerminu, QStringLiteral("KOD"), QStringLiteral("OPIS"));
}

void TfTerminy::clear() {
    fill(DeadlineRecord{});
}

void TfTerminy::fill(const DeadlineRecord& deadline) {
    fRDTER->setKey(deadline.rdter);
    fAKT->setChecked(deadline.akt);
    fDATATERMINU->setStored(deadline.dataTerminu);
    fOPISTERMINU->setStoredText(deadline.opisTerminu);
    fINNE->setText(deadline.inne);
}

// The kinds are reloaded before the fields are filled, so the deadline's kind is looked up in the
// fresh list.
void TfTerminy::load(const DeadlineRecord& deadline) {
    reloadKinds();
    fill(deadline);
}

DeadlineRecord TfTerminy::record() const {
    DeadlineRecord deadline;
    deadline.rdter = fRDTER->key().value_or(0);
    deadline.dataTerminu = fDATATERMINU->stored();
    deadline.akt = fAKT->isChecked();
    deadline.opisTerminu = fOPISTERMINU->storedText();
    deadline.inne = fINNE->text();
    return deadline;
}

void TfTerminy::save() {
    // The digits are read as day, month and year; the length of the month is not
    // checked, so 31-02-2010 is kept as 20100231.
    if (!m_dates.IsDateText(fDATATERMINU->field()->dateText())) {
        showInformation(QStringLiteral("Uwaga"), kDateMessage);
        fDATATERMINU->field()->setFocus();
        return;
    }
    // confirm is reached only once the date text has passed.
    confirm();
}

// The kinds are read again only when editDictionary returns true.
void TfTerminy::editKinds() {
    if (!editDictionary(kKindDictionary)) return;
    reloadKinds();
}
