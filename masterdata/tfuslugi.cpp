/*
 * Builds the editor for a service or goods item and moves a ServiceRecord into and out of it. An
 * AmountCoupling ties together the net, VAT rate, VAT and gross fields and also follows the
 * quantity and reminder fields, so amounts are written through its setQuietly rather than onto the
 * fields directly. fill reloads the type, kind and VAT lists from the data module before setting
 * keys, so the record's keys refer to freshly filled lists. save checks the name, then the three
 * amounts, then the two quantities. It stops at the first failure with a message and the focus on
 * that field, and only then calls confirm.
 */
#include "tfuslugi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "amountcoupling.h"
#include "amountfield.h"
#include "amounts.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "messages.h"
#include "tmydatabase.h"

using namespace editorform;

TfUslugi::TfUslugi(TmyDataBase& dataModule, QWidget* parent)
    : RecordWindow(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("TfUslugi"));
    setWindowTitle(kCaption);
    buildForm();
    // Created after buildForm, because it needs the amount fields and the VAT combo to exist.
    m_amounts = new AmountCoupling(fNETTO, stawkaVAT, fVAT, fBRUTTO, this);
    for (AmountField* quantity : {fILOSC, fPRZYPOMNIJ}) m_amounts->addFollowedField(quantity);
    new EditorKeys(*this,
                   {fUSLTO, fAKT, fNAZWA, fRDUSL, fNETTO, stawkaVAT, fVAT, fBRUTTO, fILOSC,
                    fPRZYPOMNIJ, fOPISUSLUGI},
                   [this] { save(); });
    connect(m_save, &QPushButton::clicked, this, &TfUslugi::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(goToSlownik, &QToolButton::clicked, this, &TfUslugi::editKinds);
    // Clearing the kind leaves no key, and record then stores 0 as rdusl.
    connect(SBBrakRodzaju, &QToolButton::clicked, this, [this] { fRDUSL->setCurrentIndex(-1); });
    resize(560, 560);
}

TfUslugi::~TfUslugi() = default;

void TfUslugi::buildForm() {
    auto* form = new QGridLayout;
    fUSLTO = lookup("fUSLTO", QStringLiteral("Typ elementu"), this);
    addRow(form, QStringLiteral("Typ"), fUSLTO);
    fAKT = new QCheckBox(QStringLiteral("Usługa aktywna"), this);
    fAKT->setObjectName(QStringLiteral("fAKT"));
    setHint(fAKT, QStringLiteral("Zaznacz to pole jeśli usługa jest aktywna"));
    addUnlabelled(form, fAKT);
    fNAZWA = textField("fNAZWA", 254, this);
    setHint(fNAZWA, QStringLiteral("Nazwa usługi / towaru"));
    addRow(form, QStringLiteral("Nazwa"), fNAZWA);
    fRDUSL = lookup("fRDUSL", QStringLiteral("Rodzaj usługi / towaru"), this);
    goToSlownik = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik"),
                             QStringLiteral("Edytuj słowniki"), this);
    SBBrakRodzaju = flatButton(QStringLiteral("X"), QStringLiteral("SBBrakRodzaju"),
                               QStringLiteral("Nie wskazuj żadnego rodzaju"), this);
    addRow(form, QStringLiteral("Rodzaj"), fRDUSL, {goToSlownik, SBBrakRodzaju});

    const auto amount = [&](const char* name, const QString& caption, const QString& hint) {
        AmountField* field = amountField(name, this);
        setHint(field, hint);
        addRow(form, caption, field);
        return field;
    };
    fNETTO = amount("fNETTO", QStringLiteral("Wartość netto"), QStringLiteral("Wartość netto"));
    stawkaVAT = new QComboBox(this);
    stawkaVAT->setObjectName(QStringLiteral("stawkaVAT"));
    addRow(form, QStringLiteral("Stawka VAT"), stawkaVAT);
    fVAT = amount("fVAT", QStringLiteral("Kwota VAT"), QStringLiteral("Kwota VAT"));
    fBRUTTO = amount("fBRUTTO", QStringLiteral("Brutto"), QStringLiteral("Wartość brutto"));
    fILOSC = amount("fILOSC", QStringLiteral("Ilość"),
                    QStringLiteral("Ilość na stanie  ( *opcjonalnie"));
    fPRZYPOMNIJ = amount(
        "fPRZYPOMNIJ", QStringLiteral("Przypomnij przy ilości"),
        QStringLiteral("Poinformuj o braku gdy jego ilość osiągnie zadaną wartość ( *opcjonalnie"));
    fOPISUSLUGI = memoField("fOPISUSLUGI", 2000, QStringLiteral("Opis usługi / towaru"), this);
    fOPISUSLUGI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addRow(form, QStringLiteral("Opis"), fOPISUSLUGI, {}, Qt::AlignTop);

    const EditorButtons buttons =
        frameWindow(*this, QStringLiteral("Edytuj informacje dotyczące usługi / towaru"), form);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
}

// The decimal separator from the data module's display format, used for every amount read or
// written here.
QString TfUslugi::separator() const {
    return m_dataModule.displayFormat().decimalSeparator;
}

void TfUslugi::reloadKinds() {
    m_dataModule.refreshDataSet(m_dataModule.DBFRodzajUslugi);
    fRDUSL->fill(m_dataModule.DBFRodzajUslugi, QStringLiteral("KOD"), QStringLiteral("OPIS"));
}

void TfUslugi::reloadLists() {
    m_dataModule.refreshDataSet(m_dataModule.DBFTypUslugi);
    fUSLTO->fill(m_dataModule.DBFTypUslugi, QStringLiteral("KOD"), QStringLiteral("OPIS"));
    // Kinds can also be reloaded on their own, after the dictionary has been edited.
    reloadKinds();
    stawkaVAT->clear();
    stawkaVAT->addItems(m_dataModule.vatChoices());
    m_amounts->setDecimalSeparator(separator());
}

void TfUslugi::clear() {
    fill({});
}

void TfUslugi::fill(const ServiceRecord& record) {
    reloadLists();
    // Keys are set only after reloadLists has refilled the lookups.
    fUSLTO->setKey(record.uslto);
    fRDUSL->setKey(record.rdusl);
    fNAZWA->setText(record.nazwa);
    fOPISUSLUGI->setStoredText(record.opisuslugi);
    m_amounts->show(record.netto, record.vat, record.brutto);
    m_amounts->setQuietly(fILOSC, amounts::formatted(record.ilosc, separator()));
    m_amounts->setQuietly(fPRZYPOMNIJ, amounts::formatted(record.przypomnij, separator()));
    fAKT->setChecked(record.akt);
}

ServiceRecord TfUslugi::record() const {
    ServiceRecord record;
    // With no type chosen, the record gets ServiceRecord::kService; with no kind chosen, it gets
    // 0.
    record.uslto = fUSLTO->key().value_or(ServiceRecord::kService);
    record.rdusl = fRDUSL->key().value_or(0);
    record.nazwa = fNAZWA->text();
    record.opisuslugi = fOPISUSLUGI->storedText();
    record.netto = m_amounts->amount(fNETTO);
    record.vat = m_amounts->amount(fVAT);
    record.brutto = m_amounts->amount(fBRUTTO);
    record.ilosc = m_amounts->amount(fILOSC);
    record.przypomnij = m_amounts->amount(fPRZYPOMNIJ);
    record.akt = fAKT->isChecked();
    return record;
}

void TfUslugi::prepareForShowing() {
    // The VAT rate starts at the list's first entry every time the window is shown, whatever the
    // record held, because fill does not set it.
    stawkaVAT->setCurrentIndex(0);
    goToSlownik->setVisible(dictionaryButtonsShown());
    fNAZWA->setFocus();
}

bool TfUslugi::checkQuantity(AmountField* field, const QString& message) {
    QString text = field->text();
    // An empty field counts as zero, so the optional quantities may be left blank.
    if (text.trimmed().isEmpty()) text = QStringLiteral("0");
    const std::optional<double> value = amounts::read(text, separator());
    // Fails when the text does not read as a number or when its absolute value reaches
    // kQuantityLimit; the limit itself is refused.
    if (!value || std::abs(*value) >= kQuantityLimit) {
        showInformation(QStringLiteral("Uwaga"), message);
        field->setFocus();
        return false;
    }
    // On success, the field is rewritten from the value read, without going through the coupling's
    // reckoning.
    m_amounts->setQuietly(field, amounts::shortest(*value, separator()));
    return true;
}

void TfUslugi::save() {
    const QString title = QStringLiteral("Uwaga");
    if (fNAZWA->text().trimmed().isEmpty()) {
        showInformation(title, kNoNameMessage);
        fNAZWA->setFocus();
        return;
    }
    using amounts::Field;
    // The check of the order's amounts, with nothing to pay that could fail.
    const amounts::Check check = amounts::check(
        {QStringLiteral("0"), fNETTO->text(), fVAT->text(), fBRUTTO->text()}, separator());
    // Each amount that passed is shown as it was read. The same values in another form
    // work nothing out again: what is checked is what the user typed.
    const std::pair<Field, AmountField*> fields[] = {
        {Field::Netto, fNETTO}, {Field::Vat, fVAT}, {Field::Brutto, fBRUTTO}};
    amounts::Texts rewritten = check.rewritten;
    for (const auto& [which, field] : fields) m_amounts->setQuietly(field, rewritten[which]);
    // On failure, the focus goes to whichever of the three fields the check names; if it names
    // none of them, no field takes the focus.
    if (!check.passed) {
        showInformation(title, check.message);
        for (const auto& [which, field] : fields)
            if (which == check.failedField) field->setFocus();
        return;
    }
    // Quantities are checked only after the amounts pass, the quantity before the reminder.
    if (!checkQuantity(fILOSC, kBadQuantityMessage)) return;
    if (!checkQuantity(fPRZYPOMNIJ, kBadReminderMessage)) return;
    confirm();
}

void TfUslugi::editKinds() {
    // The kind list is reloaded only when editDictionary returns true.
    if (editDictionary(kKindDictionary)) reloadKinds();
}
