/*
 * Builds the contractor editor and moves a ContractorRecord into and out of it. Each plain text
 * field is tied to a QString member of ContractorRecord through a member pointer stored in
 * m_textFields, so clear, fill and record walk one list. The kind list, the memo and the checkbox
 * are handled apart. Both clear and fill reread DBFFirmClass into the kind list first. save calls
 * confirm only when a name has been entered.
 */
#include "tffirma.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editorbuttons.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "messages.h"
#include "tmydatabase.h"
#include "windowheading.h"
#include "windows1250validator.h"

namespace {

// A label that names its field to a screen reader as well.
QLabel* labelFor(QWidget* field, const QString& text) {
    // The field's accessible name is the label without a trailing colon, so "Adres
    // korespondencyjny:" is read out as "Adres korespondencyjny".
    auto* label = new QLabel(text);
    label->setBuddy(field);
    QString name = text;
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    field->setAccessibleName(name);
    return label;
}

}  // namespace

TfFirma::TfFirma(TmyDataBase& dataModule, QWidget* parent)
    : RecordWindow(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("TfFirma"));
    setWindowTitle(kCaption);

    fRDKON = new LookupCombo(this);
    fRDKON->setObjectName(QStringLiteral("fRDKON"));
    setHint(fRDKON, QStringLiteral("Rodzaj kontrahenta"));
    m_dictionaryButton = new QToolButton(this);
    m_dictionaryButton->setObjectName(QStringLiteral("goToSlownik"));
    m_dictionaryButton->setText(QStringLiteral("[...]"));
    setHint(m_dictionaryButton, QStringLiteral("Edytuj słowniki"));
    m_noKindButton = new QToolButton(this);
    m_noKindButton->setObjectName(QStringLiteral("SBBrakRodzaju"));
    m_noKindButton->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    m_noKindButton->setAccessibleName(QStringLiteral("Nie wskazuj żadnego rodzaju"));
    setHint(m_noKindButton, QStringLiteral("Nie wskazuj żadnego rodzaju"));
    fNIEUCZCIWY = new QCheckBox(QStringLiteral("Kontrahent nieuczciwy"), this);
    fNIEUCZCIWY->setObjectName(QStringLiteral("fNIEUCZCIWY"));
    setHint(fNIEUCZCIWY,
            QStringLiteral("Zaznacz to pole jeśli kontrahent nie jest godny zaufania (np. zalega z "
                           "płatnościami)"));

    auto* fields = new QGridLayout;
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(fRDKON, 1);
    kindRow->addWidget(m_dictionaryButton);
    kindRow->addWidget(m_noKindButton);
    fields->addWidget(labelFor(fRDKON, QStringLiteral("Rodzaj kontr.")), 0, 0);
    fields->addLayout(kindRow, 0, 1, 1, 3);
    fields->addWidget(fNIEUCZCIWY, 1, 1, 1, 3);

    // Each row gives the field's object name, label, hint, length limit and the ContractorRecord
    // member it edits; the loop below turns every row into a line edit tied to that member.
    struct FieldDefinition {
        const char* name;
        const char* label;
        const char* hint;
        int maxLength;
        QString ContractorRecord::*member;
    };
    // In reading order, two to a row after the name.
    const FieldDefinition definitions[] = {
        {"fNAZWA", "Nazwa", "Nazwa kontrahenta", 254, &ContractorRecord::nazwa},
        {"fNIP", "NIP", "Numer NIP", 13, &ContractorRecord::nip},
        {"fREGON", "REGON", "REGON", 9, &ContractorRecord::regon},
        {"fNIPUE", "NIP UE", "Numer NIPUP", 20, &ContractorRecord::nipue},
        {"fMIASTO", "Miasto", "Miejscowość", 50, &ContractorRecord::miasto},
        {"fKODPOCZT", "Kod pocztowy", "Kod pocztowy", 10, &ContractorRecord::kodpoczt},
        {"fADRES", "Ulica", "Nazwa ulicy", 80, &ContractorRecord::adres},
        {"fNUMER", "Numer", "Numer budynku", 10, &ContractorRecord::numer},
        {"fTELEFON", "Telefon", "Telefon", 100, &ContractorRecord::telefon},
        {"fFAX", "FAX", "Numer fax", 100, &ContractorRecord::fax},
        {"fEMAIL", "Email", "Adres elektroniczny", 100, &ContractorRecord::email},
        {"fWWW", "WWW", "Adres strony WWW", 100, &ContractorRecord::www},
        {"fKRAJ", "Kraj", "Kraj", 30, &ContractorRecord::kraj},
        {"fBANK", "Bank", "Nazwa banku", 100, &ContractorRecord::bank},
        {"fROR", "Numer konta", "Numer rachunku bankowego", 40, &ContractorRecord::ror},
    };
    // Rows 0 and 1 hold the kind and the checkbox, so text fields start at row 2. Nazwa spans
    // columns 1 to 3 and ends its row; the others fill label and edit at columns 0/1, then 2/3.
    // Trace: Nazwa on row 2, NIP at row 3 column 0, REGON at row 3 column 2, NIP UE at row 4
    // column 0.
    int row = 2;
    int column = 0;
    for (const FieldDefinition& definition : definitions) {
        QLineEdit* edit = addTextField(definition.name, QString::fromUtf8(definition.hint),
                                       definition.maxLength, definition.member);
        const bool wide = definition.member == &ContractorRecord::nazwa;
        fields->addWidget(labelFor(edit, QString::fromUtf8(definition.label)), row, column);
        fields->addWidget(edit, row, column + 1, 1, wide ? 3 : 1);
        if (wide || column == 2) {
            ++row;
            column = 0;
        } else {
            column = 2;
        }
    }
    // When the last field sat at column 0, its row is only half used, so the memo starts on the
    // next row.
    if (column != 0) ++row;

    fKONTAKT = new MemoField(this);
    fKONTAKT->setObjectName(QStringLiteral("fKONTAKT"));
    fKONTAKT->setMaxLength(2000);
    setHint(fKONTAKT, QStringLiteral("Adres korespondencyjny"));
    fields->addWidget(labelFor(fKONTAKT, QStringLiteral("Adres korespondencyjny:")), row, 0,
                      Qt::AlignTop);
    fields->addWidget(fKONTAKT, row++, 1, 1, 3);
    // INNE is added after the memo so that it sits below it, yet it still joins m_textFields, so
    // clear, fill and record treat it like the other text fields.
    QLineEdit* inne = addTextField("fINNE", QStringLiteral("Inne"), 2000, &ContractorRecord::inne);
    fields->addWidget(labelFor(inne, QStringLiteral("Inne")), row, 0);
    fields->addWidget(inne, row++, 1, 1, 3);

    const EditorButtons editorButtons = makeEditorButtons(this);
    m_save = editorButtons.save;
    m_cancel = editorButtons.cancel;
    QHBoxLayout* buttons = editorButtons.row;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(QStringLiteral("Informacje o kontrahencie"), this));
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Each call to tabTo chains one more widget after the previous one, starting from the kind
    // list.
    QWidget* previous = fRDKON;
    const auto tabTo = [this, &previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    tabTo(m_dictionaryButton);
    tabTo(m_noKindButton);
    tabTo(fNIEUCZCIWY);
    // INNE is skipped here because it stands after the memo on screen, so it is chained after
    // fKONTAKT instead.
    for (const TextField& field : m_textFields)
        if (field.member != &ContractorRecord::inne) tabTo(field.edit);
    tabTo(fKONTAKT);
    tabTo(inne);
    tabTo(m_save);
    tabTo(m_cancel);

    connect(m_save, &QPushButton::clicked, this, &TfFirma::save);
    // Escape reaches QDialog, which rejects as "&Anuluj" does.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_dictionaryButton, &QToolButton::clicked, this, &TfFirma::editKinds);
    // Index -1 leaves the list with no kind chosen, which record() stores as rdkon -1.
    connect(m_noKindButton, &QToolButton::clicked, this, [this] { fRDKON->setCurrentIndex(-1); });
    resize(640, 520);
}

TfFirma::~TfFirma() = default;

QLineEdit* TfFirma::addTextField(const char* name, const QString& hint, int maxLength,
                                 QString ContractorRecord::*member) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setValidator(new Windows1250Validator(edit));
    setHint(edit, hint);
    m_textFields.append({member, edit});
    // The name field is also kept apart because prepareForShowing and save use it directly.
    if (member == &ContractorRecord::nazwa) fNAZWA = edit;
    return edit;
}

// Rereading the data set before refilling makes kinds added through the dictionary window appear
// in the list.
void TfFirma::reloadKinds() {
    m_dataModule.refreshDataSet(m_dataModule.DBFFirmClass);
    fRDKON->fill(m_dataModule.DBFFirmClass, QStringLiteral("KOD"), QStringLiteral("OPIS"));
}

void TfFirma::clear() {
    // A new contractor starts with no kind chosen, even if the list was refilled.
    reloadKinds();
    fRDKON->setCurrentIndex(-1);
    for (const TextField& field : m_textFields) field.edit->clear();
    fKONTAKT->setStoredText(QString());
    fNIEUCZCIWY->setChecked(false);
}

void TfFirma::fill(const ContractorRecord& record) {
    reloadKinds();
    fRDKON->setKey(record.rdkon);
    for (const TextField& field : m_textFields) field.edit->setText(record.*field.member);
    fKONTAKT->setStoredText(record.kontakt);
    fNIEUCZCIWY->setChecked(record.nieuczciwy);
}

ContractorRecord TfFirma::record() const {
    ContractorRecord record;
    // With no kind chosen, key() is empty and the record gets -1.
    record.rdkon = fRDKON->key().value_or(-1);
    for (const TextField& field : m_textFields) record.*field.member = field.edit->text();
    record.kontakt = fKONTAKT->storedText();
    record.nieuczciwy = fNIEUCZCIWY->isChecked();
    return record;
}

void TfFirma::setDishonestShown(bool shown) {
    fNIEUCZCIWY->setVisible(shown);
}

void TfFirma::prepareForShowing() {
    // The "[...]" button's visibility is decided again each time the window is shown, and the name
    // is selected so that typing replaces it.
    m_dictionaryButton->setVisible(dictionaryButtonsShown());
    fNAZWA->selectAll();
    fNAZWA->setFocus();
}

void TfFirma::save() {
    // A name of only spaces is refused; confirm is not called, so the window stays open with
    // everything entered kept.
    if (fNAZWA->text().trimmed().isEmpty()) {
        showInformation(QStringLiteral("Uwaga"), kNoNameMessage);
        fNAZWA->setFocus();
        return;
    }
    confirm();
}

void TfFirma::editKinds() {
    // The kind list is reloaded only when editDictionary reports that the dictionary window was
    // shown.
    if (editDictionary(kKindDictionary)) reloadKinds();
}
