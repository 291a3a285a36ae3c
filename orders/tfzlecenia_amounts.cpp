// The order editor's amounts: netto, VAT and brutto follow each other as the user
// types, a VAT rate works out VAT and brutto, and the service's price or the sum of the
// positions can be taken over.
#include <QComboBox>
#include <QToolButton>

#include "amountcoupling.h"
#include "amountfield.h"
#include "amounts.h"
#include "lookupcombo.h"
#include "messages.h"
#include "positionsums.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"

// AmountCoupling ties netto, the VAT rate box, VAT and brutto together. It is created only here,
// and amountOf, fill and save all dereference m_amounts, so this must run before any of them.
void TfZlecenia::connectAmounts() {
    m_amounts = new AmountCoupling(fNETTO, stawkaVAT, fVAT, fBRUTTO, this);
    // The amount to pay is added apart from the netto, VAT and brutto group, so typing in it
    // changes none of them; copyBruttoToPay is how brutto reaches it.
    m_amounts->addLoneField(fDOZAPLATY);
    connect(fIDUSLUGI, &QComboBox::activated, this, &TfZlecenia::serviceChosen);
    connect(SBSumaPozycji, &QToolButton::clicked, this, &TfZlecenia::insertPositionSums);
    connect(SBPrzeniesDoZaplaty, &QToolButton::clicked, this, &TfZlecenia::copyBruttoToPay);
}

double TfZlecenia::amountOf(const AmountField* field) const {
    return m_amounts->amount(field);
}

void TfZlecenia::serviceChosen() {
    const std::optional<qint64> service = fIDUSLUGI->key();
    // The question is asked only when a service is chosen and the option to take its price over is
    // on; otherwise the amounts stay as typed.
    if (!service || !m_options.dodajKwoteDoZlecenia) return;
    if (!ask(QStringLiteral("Pytanie"),
             QStringLiteral("Czy uaktualnić pola kwoty zlecenia zastępując je ceną usługi / "
                            "towaru?")))
        return;
    TFIBDataSet& services = m_dataModule.DBFUslugiPrompt;
    // If the service row cannot be found in the prompt data set, the amounts are left unchanged.
    if (!m_dataModule.locateInteger(services, QStringLiteral("IDUSLUGI"), *service)) return;
    // All three amounts are replaced at once from the service row.
    m_amounts->write(services.field(QStringLiteral("NETTO")).asFloat(),
                 services.field(QStringLiteral("VAT")).asFloat(),
                 services.field(QStringLiteral("BRUTTO")).asFloat());
}

void TfZlecenia::insertPositionSums() {
    if (!ask(QStringLiteral("Pytanie"),
             QStringLiteral(" Czy wstawić jako wartość zlecenia zsumowane wartości "
                            "poszczególnych pozycji zlecenia?")))
        return;
    // No sums means they could not be read, and the amounts are then left as they were.
    if (const std::optional<PositionSums> sums = sumPositions(m_dataModule, m_orderKey))
        m_amounts->write(sums->netto, sums->vat, sums->brutto);
}

void TfZlecenia::copyBruttoToPay() {
    // The brutto text is copied as shown, not parsed; save checks it with the other amounts.
    fDOZAPLATY->setText(fBRUTTO->text());
}
