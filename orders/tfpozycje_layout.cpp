// The controls of the position window, in the order the keyboard visits them.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "amountfield.h"
#include "calendardatefield.h"
#include "datefield.h"
#include "editorbuttons.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tfpozycje.h"
#include "windowheading.h"
#include "windows1250validator.h"

namespace {

// A row of the form: the label (the field's accessible name) and the field with
// whatever goes beside it.
void addRow(QGridLayout* grid, const QString& caption, QWidget* field,
            const QList<QWidget*>& beside = {}, Qt::Alignment labelAlignment = {}) {
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    grid->addWidget(label, row, 0, labelAlignment);
    auto* line = new QHBoxLayout;
    line->addWidget(field, 1);
    for (QWidget* w : beside) line->addWidget(w);
    grid->addLayout(line, row, 1);
}

// A date row: the label names the date field; the calendar comes along beside it.
void addDateRow(QGridLayout* grid, const QString& caption, CalendarDateField* date) {
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    label->setBuddy(date->field());
    date->field()->setAccessibleName(caption);
    date->calendar()->setAccessibleName(caption + QStringLiteral(" - kalendarz"));
    grid->addWidget(label, row, 0);
    grid->addWidget(date, row, 1);
}

void addNote(QGridLayout* grid, const QString& text) {
    auto* note = new QLabel(text);
    QFont small = note->font();
    small.setItalic(true);
    note->setFont(small);
    grid->addWidget(note, grid->rowCount(), 1);
}

LookupCombo* lookup(const char* name, const QString& hint, QWidget* parent) {
    auto* combo = new LookupCombo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    setHint(combo, hint);
    return combo;
}

AmountField* amountField(const char* name, QWidget* parent) {
    auto* field = new AmountField(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

}  // namespace

QToolButton* TfPozycje::flatButton(const QString& caption, const QString& name,
                                   const QString& hint) {
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // Reachable by Tab: the window is used without a mouse too.
    button->setFocusPolicy(Qt::StrongFocus);
    setHint(button, hint);
    button->setAccessibleName(hint);
    return button;
}

void TfPozycje::buildForm() {
    auto* form = new QGridLayout;

    fNAZWA = new QComboBox(this);
    fNAZWA->setObjectName(QStringLiteral("fNAZWA"));
    fNAZWA->setEditable(true);
    // A typed name is the position's name, not a new entry of the list.
    fNAZWA->setInsertPolicy(QComboBox::NoInsert);
    fNAZWA->lineEdit()->setMaxLength(kNameLength);
    fNAZWA->setValidator(new Windows1250Validator(fNAZWA));
    setHint(fNAZWA, QStringLiteral("Nazwa pozycji zlecenia"));
    goToSlownik = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik"),
                             QStringLiteral("Edytuj słowniki"));
    addRow(form, QStringLiteral("Nazwa"), fNAZWA, {goToSlownik});

    fLP = new QLineEdit(this);
    fLP->setObjectName(QStringLiteral("fLP"));
    fLP->setMaxLength(kLpLength);
    setHint(fLP, QStringLiteral("Liczba porządkowa"));
    addRow(form, QStringLiteral("Lp"), fLP);

    fSTATP = lookup("fSTATP", QStringLiteral("Status pozycji"), this);
    addRow(form, QStringLiteral("Status"), fSTATP);

    fDATAOD = new CalendarDateField(QStringLiteral("fDATAOD"), m_dates, this);
    setHint(fDATAOD->field(), QStringLiteral("Data pozycji zlecenia"));
    addDateRow(form, positioncheck::kDataOdCaption, fDATAOD);

    fTERMIN = new CalendarDateField(QStringLiteral("fTERMIN"), m_dates, this);
    setHint(fTERMIN->field(), QStringLiteral("Termin realizacji pozycji zlecenia"));
    addDateRow(form, positioncheck::kTerminCaption, fTERMIN);

    fWYKONAWCA =
        lookup("fWYKONAWCA", QStringLiteral("Wybierz z kartoteki osobowej pracownika"), this);
    SpeedButton1 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton1"),
                              QStringLiteral("Nie wskazuj żadnego pracownika"));
    addRow(form, QStringLiteral("Odpowiedzialny"), fWYKONAWCA, {SpeedButton1});
    addNote(form, QStringLiteral("Jeśli brakuje pracownika dopisz go w kartotece osobowej"));

    fIDUSLUGI = lookup("fIDUSLUGI",
                       QStringLiteral("Wybierz usługę / towar powiązany z pozycją zlecenia"), this);
    SpeedButton3 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton3"),
                              QStringLiteral("Nie wskazuj żadnego elementu"));
    addRow(form, QStringLiteral("Usługa / towar"), fIDUSLUGI, {SpeedButton3});
    addNote(form, QStringLiteral("Jeśli brakuje pozycji dodaj ją w rejestrze usług / towarów"));

    fOPISPOZYCJI = new MemoField(this);
    fOPISPOZYCJI->setObjectName(QStringLiteral("fOPISPOZYCJI"));
    fOPISPOZYCJI->setMaxLength(kDescriptionLength);
    setHint(fOPISPOZYCJI, QStringLiteral("Opis pozycji / uwagi"));
    addRow(form, QStringLiteral("Opis"), fOPISPOZYCJI, {}, Qt::AlignTop);

    fNETTO = amountField("fNETTO", this);
    addRow(form, QStringLiteral("Wartość netto"), fNETTO);
    stawkaVAT = new QComboBox(this);
    stawkaVAT->setObjectName(QStringLiteral("stawkaVAT"));
    addRow(form, QStringLiteral("Stawka VAT"), stawkaVAT);
    fVAT = amountField("fVAT", this);
    addRow(form, QStringLiteral("Kwota VAT"), fVAT);
    fBRUTTO = amountField("fBRUTTO", this);
    addRow(form, QStringLiteral("Brutto"), fBRUTTO);
    fILOSC = amountField("fILOSC", this);
    setHint(fILOSC, QStringLiteral("Ilość"));
    addRow(form, QStringLiteral("Ilość"), fILOSC);
    form->setColumnStretch(1, 1);

    const EditorButtons buttons = makeEditorButtons(this);
    m_save = buttons.save;
    m_cancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kHeading, this));
    layout->addLayout(form, 1);
    layout->addLayout(buttons.row);
    resize(560, 620);
}
