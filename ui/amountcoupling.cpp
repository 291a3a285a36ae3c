/*
 * Keeps netto, VAT and brutto consistent through Qt signal connections. A text change in netto or
 * VAT works out brutto, a brutto change works out netto, and a rate chosen in the combo writes VAT
 * and brutto from netto. m_quiet, raised by setQuietly around writes made by the program, stops
 * any working-out. The focus checks leave the field being typed in alone. m_applyingRate stops the
 * fields written for a rate from emptying that rate.
 */
#include "amountcoupling.h"

#include <QComboBox>

#include "amountfield.h"
#include "amounts.h"

AmountCoupling::AmountCoupling(AmountField* netto, QComboBox* rate, AmountField* vat,
                               AmountField* brutto, QObject* parent)
    : QObject(parent), m_netto(netto), m_rate(rate), m_vat(vat), m_brutto(brutto) {
    // Only the three core amounts are added here; the rate combo is no AmountField and reads no
    // separator.
    for (AmountField* field : {netto, vat, brutto}) {
        addLoneField(field);
        connect(field, &AmountField::keyPressed, this, &AmountCoupling::clearRate);
    }
    connect(netto, &QLineEdit::textChanged, this, [this] { nettoOrVatChanged(true); });
    connect(vat, &QLineEdit::textChanged, this, [this] { nettoOrVatChanged(false); });
    connect(brutto, &QLineEdit::textChanged, this, &AmountCoupling::bruttoChanged);
    // The user's choice only: emptying the selection works nothing out.
    connect(rate, &QComboBox::activated, this, &AmountCoupling::rateChosen);
}

void AmountCoupling::addLoneField(AmountField* field) {
    m_fields.append(field);
    field->setDecimalSeparator(m_separator);
    connect(field, &AmountField::left, this, [this, field] { formatLeft(field); });
}

void AmountCoupling::addFollowedField(AmountField* field) {
    addLoneField(field);
    connect(field, &AmountField::keyPressed, this, &AmountCoupling::clearRate);
    connect(field, &QLineEdit::textChanged, this, [this] { nettoOrVatChanged(true); });
}

void AmountCoupling::setDecimalSeparator(const QString& separator) {
    m_separator = separator;
    for (AmountField* field : m_fields) field->setDecimalSeparator(separator);
}

double AmountCoupling::amount(const AmountField* field) const {
    return amounts::readOrZero(field->text(), m_separator);
}

// A counter rather than a flag, so a quiet write nested inside another keeps the guard raised
// until the outer one ends.
void AmountCoupling::setQuietly(AmountField* field, const QString& text) {
    ++m_quiet;
    field->setText(text);
    --m_quiet;
}

void AmountCoupling::clearRate() {
    m_rate->setCurrentIndex(-1);
}

void AmountCoupling::nettoOrVatChanged(bool netto) {
    if (m_quiet > 0) return;
    // While rateChosen writes VAT and brutto, the knock-on netto update would otherwise empty the
    // rate just chosen.
    if (netto && !m_applyingRate) clearRate();
    // While the user types in brutto, writing brutto here would overwrite the typing; the brutto
    // change drives netto instead.
    if (m_brutto->hasFocus()) return;
    m_brutto->setText(amounts::formatted(amount(m_netto) + amount(m_vat), m_separator));
}

void AmountCoupling::bruttoChanged() {
    if (m_quiet > 0 || m_netto->hasFocus()) return;
    // Example: brutto 123.00 and VAT 23.00 give netto 100.00; brutto 10.00 and VAT 23.00 give -13,
    // which is skipped.
    const double netto = amount(m_brutto) - amount(m_vat);
    // A negative netto is no netto: the mismatch is left for the saving check to show.
    if (netto < 0) return;
    m_netto->setText(amounts::formatted(netto, m_separator));
}

void AmountCoupling::rateChosen(int index) {
    const std::optional<double> netto = amounts::read(m_netto->text(), m_separator);
    bool isRate = false;
    // The rate is the item's integer text, so "23" gives 23; an item that is not a whole number
    // leaves isRate false.
    const int rate = m_rate->itemText(index).trimmed().toInt(&isRate);
    // Unlike amount(), an empty or unreadable netto is not taken as 0 here: nothing is worked out.
    // Example: netto 100.00 at rate 23 gives VAT 23.00 and brutto 123.00.
    if (!netto || !isRate) return;
    // Brutto is netto plus the VAT as shown, so that the three agree to the cent
    // whatever the rounding of the VAT.
    const QString vat = amounts::formatted(*netto * rate * 0.01, m_separator);
    m_applyingRate = true;
    m_vat->setText(vat);
    m_brutto->setText(
        amounts::formatted(*netto + amounts::readOrZero(vat, m_separator), m_separator));
    m_applyingRate = false;
}

void AmountCoupling::formatLeft(AmountField* field) {
    // The same value in the "0.00" form: nothing to work out again.
    setQuietly(field, amounts::formatted(amount(field), m_separator));
}

void AmountCoupling::write(double netto, double vat, double brutto) {
    // show writes quietly, so no signal empties the rate; the rate is emptied explicitly
    // afterwards.
    show(netto, vat, brutto);
    clearRate();
}

void AmountCoupling::show(double netto, double vat, double brutto) {
    // Unlike write, show leaves the rate combo as it is.
    setQuietly(m_netto, amounts::formatted(netto, m_separator));
    setQuietly(m_vat, amounts::formatted(vat, m_separator));
    setQuietly(m_brutto, amounts::formatted(brutto, m_separator));
}
