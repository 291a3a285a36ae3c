// The order editor's fields: filling and reading them, their lookups, and the buttons
// of the details tab.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "amountcoupling.h"
#include "amountfield.h"
#include "amounts.h"
#include "calendardatefield.h"
#include "editorform.h"
#include "lookupcombo.h"
#include "memofield.h"

#include "tfzlecenia.h"
#include "tmydatabase.h"

namespace {

// Column names shared by the kind and status lookups, both on the first fill and after the kinds
// dictionary is edited.
const QString kKod = QStringLiteral("KOD");
const QString kOpis = QStringLiteral("OPIS");
// Dictionary names handed to editDictionary by the two "[...]" buttons.
const QString kKindDictionary = QStringLiteral("RDZLE");
const QString kNameDictionary = QStringLiteral("NAZZL");

}  // namespace

void TfZlecenia::connectButtons() {
    // The "X" buttons clear a choice: key 0 for the numeric lookups, and an empty text key for the
    // employee lookup, which is keyed by text.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { fRDZLE->setKey(0); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { fOPIEKUN->setTextKey({}); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { fIDUSLUGI->setKey(0); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TfZlecenia::nextLp);
    connect(goToSlownik1, &QToolButton::clicked, this, &TfZlecenia::editKinds);
    connect(goToSlownik2, &QToolButton::clicked, this, &TfZlecenia::editNames);
    connect(SpeedButton5, &QToolButton::clicked, this, &TfZlecenia::chooseContractor);
    connect(SpeedButton7, &QToolButton::clicked, this, &TfZlecenia::addContractor);
    connect(SBDetaleZleceniodawcy, &QToolButton::clicked, this, &TfZlecenia::showContractorDetails);
    // The user's tick only: the program sets the box without asking for a number.
    connect(fAUTONUMER, &QCheckBox::clicked, this, [this](bool ticked) {
        // Only a tick fills in the previewed number. Unticking keeps whatever text is in the
        // field, and applyAutoNumberBox runs in both cases.
        if (ticked) fNRZLECENIA->setText(m_previewNumber());
        applyAutoNumberBox();
    });
}

void TfZlecenia::refreshLookups() {
    // Each data set is refreshed before its combo is filled, so the lookups show the current rows.
    m_dataModule.refreshDataSet(m_dataModule.DBFRodzajZlecenia);
    fRDZLE->fill(m_dataModule.DBFRodzajZlecenia, kKod, kOpis);
    m_dataModule.refreshDataSet(m_dataModule.DBFStatZlec);
    fSTATU->fill(m_dataModule.DBFStatZlec, kKod, kOpis);
    reloadNames();
    m_dataModule.refreshDataSet(m_dataModule.DBFEmployeesPrompt);
    // Employees are keyed by the text NREWID, so this lookup is read and set with textKey and
    // setTextKey, never with key.
    fOPIEKUN->fill(m_dataModule.DBFEmployeesPrompt, QStringLiteral("NREWID"),
                   QStringLiteral("PRACOWNIK"), LookupCombo::KeyKind::Text);
    m_dataModule.refreshDataSet(m_dataModule.DBFUslugiPrompt);
    fIDUSLUGI->fill(m_dataModule.DBFUslugiPrompt, QStringLiteral("IDUSLUGI"),
                    QStringLiteral("NAZWA"));
}

void TfZlecenia::reloadNames() {
    editorform::reloadNames(*fNAZWA, m_dataModule, m_dataModule.DBFNazwyZlecen);
}

void TfZlecenia::fillVatChoices() {
    // Blocking signals means clearing and refilling the list tells no listener of the rate box
    // that the rate changed.
    const QSignalBlocker quiet(stawkaVAT);
    stawkaVAT->clear();
    stawkaVAT->addItems(m_dataModule.vatChoices());
    // After a refill no rate is selected.
    stawkaVAT->setCurrentIndex(-1);
}

void TfZlecenia::clear() {
    // Clearing is filling with a default record, so both paths set exactly the same fields.
    fill(OrderRecord{});
}

void TfZlecenia::fill(const OrderRecord& order) {
    fLP->setValue(order.lp);
    fNRZLECENIA->setText(order.nrZlecenia);
    fNRDOKUMENTU->setText(order.nrDokumentu);
    fDATAZLECENIA->setStored(order.dataZlecenia);
    fTERMIN->setStored(order.termin);
    fDATAREALIZACJI->setStored(order.dataRealizacji);
    fTERMINPLAT->setStored(order.terminPlat);
    fRDZLE->setKey(order.rdzle);
    // The index is reset first so that the edit text shows the stored name even when it is not one
    // of the list items.
    fNAZWA->setCurrentIndex(-1);
    fNAZWA->setEditText(order.nazwa);
    fSTATU->setKey(order.statu);
    // setContractor also refreshes the description shown beside the button row.
    setContractor(order.zleceniodawca);
    fOPIEKUN->setTextKey(order.opiekun);
    fIDUSLUGI->setKey(order.idUslugi);
    fUWAGI->setStoredText(order.uwagi);
    fUWAGIKLIENTA->setStoredText(order.uwagiKlienta);
    fMATERIALY->setStoredText(order.materialy);
    fINNE[0]->setText(order.inne1);
    fINNE[1]->setText(order.inne2);
    fINNE[2]->setText(order.inne3);
    // The stored amounts are shown as they are: one amount is not worked out from the
    // others while the form is being filled.
    m_amounts->setDecimalSeparator(decimalSeparator());
    m_amounts->show(order.netto, order.vat, order.brutto);
    // The amount to pay goes in quietly as well, formatted with the same separator as the other
    // amounts.
    m_amounts->setQuietly(fDOZAPLATY,
                          amounts::formatted(order.doZaplaty, decimalSeparator()));
    fCZYZAPLACONO->setChecked(order.czyZaplacono);
}

OrderRecord TfZlecenia::record() const {
    OrderRecord order;
    order.lp = fLP->value();
    order.nrZlecenia = fNRZLECENIA->text();
    order.nrDokumentu = fNRDOKUMENTU->text();
    order.dataZlecenia = fDATAZLECENIA->stored();
    order.termin = fTERMIN->stored();
    order.dataRealizacji = fDATAREALIZACJI->stored();
    order.terminPlat = fTERMINPLAT->stored();
    // An empty lookup gives key 0, except the status, which falls back to kInPreparation.
    order.rdzle = fRDZLE->key().value_or(0);
    order.nazwa = fNAZWA->currentText();
    order.statu = fSTATU->key().value_or(OrderRecord::kInPreparation);
    order.zleceniodawca = contractorKey();
    order.opiekun = fOPIEKUN->textKey();
    order.idUslugi = fIDUSLUGI->key().value_or(0);
    order.uwagi = fUWAGI->storedText();
    order.uwagiKlienta = fUWAGIKLIENTA->storedText();
    order.materialy = fMATERIALY->storedText();
    order.inne1 = fINNE[0]->text();
    order.inne2 = fINNE[1]->text();
    order.inne3 = fINNE[2]->text();
    // The amounts are read through the coupling rather than from the raw field text.
    order.netto = amountOf(fNETTO);
    order.vat = amountOf(fVAT);
    order.brutto = amountOf(fBRUTTO);
    order.doZaplaty = amountOf(fDOZAPLATY);
    order.czyZaplacono = fCZYZAPLACONO->isChecked();
    return order;
}

// The contractor.

qint64 TfZlecenia::contractorKey() const {
    bool isNumber = false;
    // The hidden field holds the key as text. Surrounding spaces are trimmed, so " 42 " gives 42.
    // Anything that is not a whole number, including an empty field, gives 0, and save treats 0 as
    // no contractor.
    const qint64 key = fZLECENIODAWCA->text().trimmed().toLongLong(&isNumber);
    return isNumber ? key : 0;
}

void TfZlecenia::setContractor(qint64 idfirmy) {
    fZLECENIODAWCA->setText(QString::number(idfirmy));
    describeContractor();
}

void TfZlecenia::describeContractor() {
    const qint64 key = contractorKey();
    // Key 0 means no contractor: the description is cleared and the remembered key reset.
    if (key == 0) {
        fKONTRAHENT->clear();
        m_describedContractor = 0;
        return;
    }
    const std::optional<QString> description = m_dataModule.describeContractor(key);
    // A description that could not be read (the failure is reported) keeps the one shown
    // for the same contractor: a save that failed on a lost connection opens the editor
    // again, and the user must still see whom the order is for.
    if (description)
        fKONTRAHENT->setText(*description);
    else if (key != m_describedContractor)
        fKONTRAHENT->clear();
    // Only a successful read updates the remembered key. For example, after key 5 was described, a
    // failed read for 5 keeps its text, while a failed read for 7 clears it.
    if (description) m_describedContractor = key;
    // The cursor goes to the start so the beginning of a long description is visible in the
    // read-only field.
    fKONTRAHENT->setCursorPosition(0);
}

void TfZlecenia::chooseContractor() {
    // The chooser starts from the current key; when nothing is chosen, the contractor stays as it
    // is.
    if (const std::optional<qint64> chosen = m_chooseContractor(contractorKey()))
        setContractor(*chosen);
}

void TfZlecenia::addContractor() {
    if (const std::optional<qint64> added = m_addContractor()) setContractor(*added);
}

void TfZlecenia::showContractorDetails() {
    const qint64 key = contractorKey();
    if (key == 0) return;
    TFIBDataSet& firms = m_dataModule.DBFFirms;
    // The firms list is refreshed first, and the preview opens only when the firm's row is found
    // in it.
    if (!m_dataModule.refreshList(ListId::Firms)) return;
    if (m_dataModule.locateInteger(firms, QStringLiteral("IDFIRMY"), key)) m_previewContractor(key);
}

// The other buttons of the details tab.

void TfZlecenia::nextLp() {
    // After a reported failure the order is numbered as the first one.
    fLP->setValue(m_dataModule.nextLp().value_or(1));
}

void TfZlecenia::editKinds() {
    // The lookup is reloaded only when editDictionary returns true.
    if (!editDictionary(kKindDictionary)) return;
    m_dataModule.refreshDataSet(m_dataModule.DBFRodzajZlecenia);
    fRDZLE->fill(m_dataModule.DBFRodzajZlecenia, kKod, kOpis);
}

void TfZlecenia::editNames() {
    if (!editDictionary(kNameDictionary)) return;
    reloadNames();
}
