// The order editor's amounts: netto, VAT and brutto follow each other as the user
// types, a VAT rate works out VAT and brutto, and the service's price or the sum of the
// positions can be taken over.
#include <QComboBox>
#include <QToolButton>

#include "amountfield.h"
#include "lookupcombo.h"
#include "messages.h"
#include "orderamounts.h"
#include "positionsums.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"

void TfZlecenia::connectAmounts() {
    for (AmountField* field : {fNETTO, fVAT, fBRUTTO, fDOZAPLATY}) {
        connect(field, &AmountField::left, this, [this, field] { amountLeft(field); });
        if (field != fDOZAPLATY)
            connect(field, &AmountField::keyPressed, this,
                    [this] { stawkaVAT->setCurrentIndex(-1); });
    }
    connect(fNETTO, &QLineEdit::textChanged, this, [this] { nettoOrVatChanged(true); });
    connect(fVAT, &QLineEdit::textChanged, this, [this] { nettoOrVatChanged(false); });
    connect(fBRUTTO, &QLineEdit::textChanged, this, &TfZlecenia::bruttoChanged);
    // The user's choice only: emptying the selection works nothing out.
    connect(stawkaVAT, &QComboBox::activated, this, &TfZlecenia::vatRateChosen);
    connect(fIDUSLUGI, &QComboBox::activated, this, &TfZlecenia::serviceChosen);
    connect(SBSumaPozycji, &QToolButton::clicked, this, &TfZlecenia::insertPositionSums);
    connect(SBPrzeniesDoZaplaty, &QToolButton::clicked, this, &TfZlecenia::copyBruttoToPay);
}

double TfZlecenia::amountOf(const AmountField* field) const {
    return orderamounts::readOrZero(field->text(), decimalSeparator());
}

void TfZlecenia::setAmountQuietly(AmountField* field, const QString& text) {
    ++m_quietAmounts;
    field->setText(text);
    --m_quietAmounts;
}

void TfZlecenia::nettoOrVatChanged(bool netto) {
    if (m_quietAmounts > 0) return;
    if (netto && !m_applyingRate) stawkaVAT->setCurrentIndex(-1);
    if (fBRUTTO->hasFocus()) return;
    fBRUTTO->setText(
        orderamounts::formatted(amountOf(fNETTO) + amountOf(fVAT), decimalSeparator()));
}

void TfZlecenia::bruttoChanged() {
    if (m_quietAmounts > 0 || fNETTO->hasFocus()) return;
    const double netto = amountOf(fBRUTTO) - amountOf(fVAT);
    // A negative netto is no netto: the mismatch is left for the saving check to show.
    if (netto < 0) return;
    fNETTO->setText(orderamounts::formatted(netto, decimalSeparator()));
}

void TfZlecenia::vatRateChosen(int index) {
    const QString separator = decimalSeparator();
    const std::optional<double> netto = orderamounts::read(fNETTO->text(), separator);
    bool isRate = false;
    const int rate = stawkaVAT->itemText(index).trimmed().toInt(&isRate);
    if (!netto || !isRate) return;
    // Brutto is netto plus the VAT as shown, so that the three agree to the cent
    // whatever the rounding of the VAT.
    const QString vat = orderamounts::formatted(*netto * rate * 0.01, separator);
    m_applyingRate = true;
    fVAT->setText(vat);
    fBRUTTO->setText(
        orderamounts::formatted(*netto + orderamounts::readOrZero(vat, separator), separator));
    m_applyingRate = false;
}

void TfZlecenia::amountLeft(AmountField* field) {
    // The same value in the "0.00" form: nothing to work out again.
    setAmountQuietly(field, orderamounts::formatted(amountOf(field), decimalSeparator()));
}

void TfZlecenia::writeAmounts(double netto, double vat, double brutto) {
    const QString separator = decimalSeparator();
    fNETTO->setText(orderamounts::formatted(netto, separator));
    fVAT->setText(orderamounts::formatted(vat, separator));
    fBRUTTO->setText(orderamounts::formatted(brutto, separator));
}

void TfZlecenia::serviceChosen() {
    const std::optional<qint64> service = fIDUSLUGI->key();
    if (!service || !m_options.dodajKwoteDoZlecenia) return;
    if (!ask(QStringLiteral("Pytanie"),
             QStringLiteral("Czy uaktualnić pola kwoty zlecenia zastępując je ceną usługi / "
                            "towaru?")))
        return;
    TFIBDataSet& services = m_dataModule.DBFUslugiPrompt;
    if (!m_dataModule.locateInteger(services, QStringLiteral("IDUSLUGI"), *service)) return;
    writeAmounts(services.field(QStringLiteral("NETTO")).asFloat(),
                 services.field(QStringLiteral("VAT")).asFloat(),
                 services.field(QStringLiteral("BRUTTO")).asFloat());
}

void TfZlecenia::insertPositionSums() {
    if (!ask(QStringLiteral("Pytanie"),
             QStringLiteral(" Czy wstawić jako wartość zlecenia zsumowane wartości "
                            "poszczególnych pozycji zlecenia?")))
        return;
    if (const std::optional<PositionSums> sums = sumPositions(m_dataModule, m_orderKey))
        writeAmounts(sums->netto, sums->vat, sums->brutto);
}

void TfZlecenia::copyBruttoToPay() {
    fDOZAPLATY->setText(fBRUTTO->text());
}
