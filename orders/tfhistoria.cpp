/*
 * Lets the user enter one history entry of an order. The constructor builds the form and connects
 * Save to save and Cancel to reject. It also connects the X button to clearing the employee and
 * the dictionary button to editNames. fill and record move a HistoryRecord in and out of the four
 * fields. save only checks the name and the date before confirming, and leaves the write to the
 * caller. reloadLists rereads the lists of names and employees from the data module.
 */
#include "tfhistoria.h"

#include <QComboBox>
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

TfHistoria::TfHistoria(TmyDataBase& dataModule, const TVXUtilities& dates, QWidget* parent)
    : RecordWindow(parent), m_dataModule(dataModule), m_dates(dates) {
    setObjectName(QStringLiteral("TfHistoria"));
    setWindowTitle(kCaption);
    buildForm();
    connect(m_save, &QPushButton::clicked, this, &TfHistoria::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // An empty key leaves the entry with no employee chosen.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { fWYKONAWCA->setTextKey({}); });
    connect(goToSlownik, &QToolButton::clicked, this, &TfHistoria::editNames);
    // Enter in any of the four fields runs save, as the button does.
    new editorform::EditorKeys(*this, {fNAZWA, fDATACZYNNOSCI, fWYKONAWCA, fOPISHISTORII},
                               [this] { save(); });
}

TfHistoria::~TfHistoria() = default;

void TfHistoria::prepareForShowing() {
    fNAZWA->setFocus();
    fDATACZYNNOSCI->showFieldDateInCalendar();
    // The dictionary button is shown only when dictionaryButtonsShown allows it.
    goToSlownik->setVisible(dictionaryButtonsShown());
}

void TfHistoria::reloadLists() {
    editorform::reloadNames(*fNAZWA, m_dataModule, m_dataModule.DBFNazwyPozycji);
    // The employees are reread before the list is filled, so employees added since appear. NREWID
    // is filled as a text key, so a key such as 007 keeps its zeros.
    m_dataModule.refreshDataSet(m_dataModule.DBFEmployeesPrompt);
    fWYKONAWCA->fill(m_dataModule.DBFEmployeesPrompt, QStringLiteral("NREWID"),
                     QStringLiteral("PRACOWNIK"), LookupCombo::KeyKind::Text);
}

void TfHistoria::clear() {
    fill(HistoryRecord{});
}

void TfHistoria::fill(const HistoryRecord& entry) {
    // The index is cleared first so that no earlier choice stays selected. The edit text then
    // holds the entry's name whether or not the list has it.
    fNAZWA->setCurrentIndex(-1);
    fNAZWA->setEditText(entry.nazwa);
    fDATACZYNNOSCI->setStored(entry.dataCzynnosci);
    fWYKONAWCA->setTextKey(entry.wykonawca);
    fOPISHISTORII->setStoredText(entry.opisHistorii);
}

HistoryRecord TfHistoria::record() const {
    HistoryRecord entry;
    entry.nazwa = fNAZWA->currentText();
    entry.dataCzynnosci = fDATACZYNNOSCI->stored();
    entry.wykonawca = fWYKONAWCA->textKey();
    entry.opisHistorii = fOPISHISTORII->storedText();
    return entry;
}

void TfHistoria::save() {
    // A name of spaces only counts as no name.
    if (TVXUtilities::TrimmedLength(fNAZWA->currentText()) == 0) {
        showInformation(QStringLiteral("Uwaga"), kNameMessage);
        fNAZWA->setFocus();
        return;
    }
    // The date of the activity may stay empty and its digits are taken as they are
    // (31-02-2010 is kept as 20100231); only a date typed in part is refused, as saved
    // it would quietly become no date at all.
    if (fDATACZYNNOSCI->incomplete()) {
        showInformation(QStringLiteral("Uwaga"),
                        CalendarDateField::incompleteMessage(kDateCaption));
        fDATACZYNNOSCI->field()->setFocus();
        return;
    }
    // Only reached when both checks pass; the caller writes the entry after the confirmation.
    confirm();
}

void TfHistoria::editNames() {
    // When the dictionary was not edited, the names are not reread.
    if (!editDictionary(kNameDictionary)) return;
    editorform::reloadNames(*fNAZWA, m_dataModule, m_dataModule.DBFNazwyPozycji);
}
