/*
 * Lets the user enter one position of an order. The constructor builds the form, connects Save and
 * Cancel and the field signals, and watches the keys. save passes the texts of the name, quantity,
 * ordinal and amounts, with whether each date is incomplete, to positioncheck::check. It writes
 * the rewritten texts back. On failure it reports the message and focuses the failing field
 * through fieldOf, and otherwise it confirms. An event filter writes the ordinal as a number when
 * the user leaves it.
 */
#include "tfpozycje.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "amountcoupling.h"
#include "amountfield.h"
#include "calendardatefield.h"
#include "datefield.h"
#include "editorbuttons.h"
#include "editorform.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "messages.h"
#include "tmydatabase.h"

namespace {

// The focus left for another control of the window, not for a message over it.
bool leftByUser(const QFocusEvent* focus) {
    // These two reasons mean focus went to another window or a popup, not to a control of this
    // window, so the ordinal is left as typed.
    return focus->reason() != Qt::ActiveWindowFocusReason &&
           focus->reason() != Qt::PopupFocusReason;
}

}  // namespace

TfPozycje::TfPozycje(TmyDataBase& dataModule, const TconfigPP& options, const TVXUtilities& dates,
                     QWidget* parent)
    : RecordWindow(parent), m_dataModule(dataModule), m_options(options), m_dates(dates) {
    setObjectName(QStringLiteral("TfPozycje"));
    setWindowTitle(kCaption);
    buildForm();
    connect(m_save, &QPushButton::clicked, this, &TfPozycje::save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connectFields();
    watchKeys();
}

TfPozycje::~TfPozycje() = default;

void TfPozycje::watchKeys() {
    new editorform::EditorKeys(*this,
                               {fNAZWA, fLP, fSTATP, fDATAOD, fTERMIN, fWYKONAWCA, fIDUSLUGI,
                                fOPISPOZYCJI, fNETTO, stawkaVAT, fVAT, fBRUTTO, fILOSC},
                               [this] { save(); });
    // This filter is what lets eventFilter see the ordinal losing focus.
    fLP->installEventFilter(this);
}

bool TfPozycje::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fLP && event->type() == QEvent::FocusOut &&
        leftByUser(static_cast<QFocusEvent*>(event)))
        writeLpAsNumber();
    // The event is never consumed here; it always passes on to the base filter.
    return QDialog::eventFilter(watched, event);
}

void TfPozycje::prepareForShowing() {
    // The separator is taken again before each showing, so a change of display format applies to
    // the amounts.
    m_amounts->setDecimalSeparator(decimalSeparator());
    goToSlownik->setVisible(dictionaryButtonsShown());
    // The VAT rate starts unchosen at each showing.
    stawkaVAT->setCurrentIndex(-1);
    for (CalendarDateField* date : {fDATAOD, fTERMIN}) date->showFieldDateInCalendar();
    fNAZWA->setFocus();
}

QString TfPozycje::decimalSeparator() const {
    return m_dataModule.displayFormat().decimalSeparator;
}

QWidget* TfPozycje::fieldOf(positioncheck::Field field) const {
    using positioncheck::Field;
    switch (field) {
        case Field::Nazwa:
            return fNAZWA;
        case Field::Ilosc:
            return fILOSC;
        case Field::Lp:
            return fLP;
        case Field::Netto:
            return fNETTO;
        case Field::Vat:
            return fVAT;
        case Field::Brutto:
            return fBRUTTO;
        case Field::DataOd:
            return fDATAOD->field();
        case Field::Termin:
            // Termin falls out of the switch to the return below, so every case gives a field.
            break;
    }
    return fTERMIN->field();
}

void TfPozycje::save() {
    const QString separator = decimalSeparator();
    const positioncheck::Result check = positioncheck::check(
        {fNAZWA->currentText(), fILOSC->text(), fLP->text(), fNETTO->text(), fVAT->text(),
         fBRUTTO->text(), fDATAOD->incomplete(), fTERMIN->incomplete()},
        separator);
    // What passed is shown as it was read; the same values in another form work nothing
    // out again in the other amounts.
    const positioncheck::Texts& shown = check.rewritten;
    // The rewritten texts are written back even when the check fails. setQuietly keeps the coupled
    // amounts from being worked out again.
    m_amounts->setQuietly(fILOSC, shown.ilosc);
    fLP->setText(shown.lp);
    m_amounts->setQuietly(fNETTO, shown.netto);
    m_amounts->setQuietly(fVAT, shown.vat);
    m_amounts->setQuietly(fBRUTTO, shown.brutto);
    if (!check.passed) {
        showInformation(QStringLiteral("Uwaga"), check.message);
        // The focus goes to the field that failed, found through fieldOf.
        fieldOf(check.failedField)->setFocus();
        return;
    }
    // Reached only when the check passed; the caller then writes the position.
    confirm();
}
