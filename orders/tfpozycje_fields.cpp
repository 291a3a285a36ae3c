// The position window's fields: their lists, filling and reading them, the price of a
// chosen service, and the buttons beside the fields.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "amountcoupling.h"
#include "amountfield.h"
#include "amounts.h"
#include "calendardatefield.h"
#include "editorform.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "messages.h"
#include "tconfigpp.h"
#include "tfpozycje.h"
#include "tmydatabase.h"

namespace {

// The column names for the code and description of the status list; reloadLists fills fSTATP from
// them.
const QString kKod = QStringLiteral("KOD");
const QString kOpis = QStringLiteral("OPIS");
// One name for the service key column: it fills fIDUSLUGI and is also the column that
// serviceChosen searches, so the key read back from the combo is looked up in the column it came
// from.
const QString kIdUslugi = QStringLiteral("IDUSLUGI");

}  // namespace

// fill, record and serviceChosen all go through m_amounts, so this must run once, after the form's
// fields exist and before any of those calls.
void TfPozycje::connectFields() {
    m_amounts = new AmountCoupling(fNETTO, stawkaVAT, fVAT, fBRUTTO, this);
    // The quantity is typed and shown as the amounts are, but stands on its own.
    m_amounts->addLoneField(fILOSC);
    // activated is emitted only on a choice made by the user, not on setKey, so fill() setting a
    // stored service never asks about its price.
    connect(fIDUSLUGI, &QComboBox::activated, this, &TfPozycje::serviceChosen);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { fWYKONAWCA->setTextKey({}); });
    // Key 0 is also what record() writes when no service is chosen.
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { fIDUSLUGI->setKey(0); });
    connect(goToSlownik, &QToolButton::clicked, this, &TfPozycje::editNames);
}

// Each data set is refreshed before its combo is filled from it, so the lists show the rows as
// they are in the database now.
void TfPozycje::reloadLists() {
    reloadNames();
    m_dataModule.refreshDataSet(m_dataModule.DBFStatPoz);
    fSTATP->fill(m_dataModule.DBFStatPoz, kKod, kOpis);
    m_dataModule.refreshDataSet(m_dataModule.DBFEmployeesPrompt);
    fWYKONAWCA->fill(m_dataModule.DBFEmployeesPrompt, QStringLiteral("NREWID"),
                     QStringLiteral("PRACOWNIK"), LookupCombo::KeyKind::Text);
    m_dataModule.refreshDataSet(m_dataModule.DBFUslugiPrompt);
    fIDUSLUGI->fill(m_dataModule.DBFUslugiPrompt, kIdUslugi, QStringLiteral("NAZWA"));
    // The blocker lasts to the end of the method, so clearing the rates, adding them and unsetting
    // the choice emit no change signals to whatever listens on the rate combo.
    const QSignalBlocker quiet(stawkaVAT);
    stawkaVAT->clear();
    stawkaVAT->addItems(m_dataModule.vatChoices());
    // No rate is chosen after a reload.
    stawkaVAT->setCurrentIndex(-1);
}

void TfPozycje::reloadNames() {
    editorform::reloadNames(*fNAZWA, m_dataModule, m_dataModule.DBFNazwyPozycji);
}

void TfPozycje::clear() {
    fill(PositionRecord{});
}

void TfPozycje::fill(const PositionRecord& position) {
    // Any chosen list entry is dropped first; the stored name is then put in as typed text,
    // whether or not it appears in the list.
    fNAZWA->setCurrentIndex(-1);
    fNAZWA->setEditText(position.nazwa);
    fLP->setText(QString::number(position.lp));
    fSTATP->setKey(position.statp);
    fDATAOD->setStored(position.dataOd);
    fTERMIN->setStored(position.termin);
    fWYKONAWCA->setTextKey(position.wykonawca);
    fIDUSLUGI->setKey(position.idUslugi);
    fOPISPOZYCJI->setStoredText(position.opisPozycji);
    // The stored amounts are shown as they are: one amount is not worked out from the
    // others while the form is being filled.
    const QString separator = decimalSeparator();
    // The separator is handed to the coupling before the amounts are shown, so they are written
    // with the database's display format.
    m_amounts->setDecimalSeparator(separator);
    m_amounts->show(position.netto, position.vat, position.brutto);
    m_amounts->setQuietly(fILOSC, amounts::formatted(position.ilosc, separator));
}

// Empty or unreadable fields fall back: Lp 0, status kInPreparation, service 0.
PositionRecord TfPozycje::record() const {
    PositionRecord position;
    position.nazwa = fNAZWA->currentText();
    position.lp = positioncheck::readLp(fLP->text()).value_or(0);
    position.statp = fSTATP->key().value_or(PositionRecord::kInPreparation);
    position.dataOd = fDATAOD->stored();
    position.termin = fTERMIN->stored();
    position.wykonawca = fWYKONAWCA->textKey();
    position.idUslugi = fIDUSLUGI->key().value_or(0);
    position.opisPozycji = fOPISPOZYCJI->storedText();
    position.netto = m_amounts->amount(fNETTO);
    position.vat = m_amounts->amount(fVAT);
    position.brutto = m_amounts->amount(fBRUTTO);
    position.ilosc = m_amounts->amount(fILOSC);
    return position;
}

// Puts back the Lp as record() would store it; text that readLp cannot read becomes "0".
void TfPozycje::writeLpAsNumber() {
    fLP->setText(QString::number(positioncheck::readLp(fLP->text()).value_or(0)));
}

// The name list is read again only when editDictionary returns true.
void TfPozycje::editNames() {
    if (!editDictionary(kNameDictionary)) return;
    reloadNames();
}

// Each check returns early and leaves the amounts as they are: no service chosen, the
// dodajKwoteDoPozycji option off, the question answered no, or the service missing from
// DBFUslugiPrompt.
void TfPozycje::serviceChosen() {
    const std::optional<qint64> service = fIDUSLUGI->key();
    if (!service || !m_options.dodajKwoteDoPozycji) return;
    if (!ask(QStringLiteral("Pytanie"), kServicePriceQuestion)) return;
    TFIBDataSet& services = m_dataModule.DBFUslugiPrompt;
    // The prices come from the prompt data set as it was at the last reloadLists, read from the
    // row this lookup finds.
    if (!m_dataModule.locateInteger(services, kIdUslugi, *service)) return;
    // The price of one: the quantity is not multiplied in.
    m_amounts->write(services.field(QStringLiteral("NETTO")).asFloat(),
                     services.field(QStringLiteral("VAT")).asFloat(),
                     services.field(QStringLiteral("BRUTTO")).asFloat());
}
