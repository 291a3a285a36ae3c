// The controls of the history window, in the order the keyboard visits them.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "calendardatefield.h"
#include "editorform.h"
#include "hints.h"
#include "lookupcombo.h"
#include "memofield.h"
#include "tfhistoria.h"

// Builds a grid in which each row holds a caption, a field and optional buttons. The name is
// limited to kNameLength and the description to kDescriptionLength. The constructor connects
// m_save and m_cancel only after buildForm, so buildForm must run first.
void TfHistoria::buildForm() {
    using namespace editorform;
    auto* form = new QGridLayout;

    fNAZWA = nameField("fNAZWA", kNameLength, this);
    setHint(fNAZWA, QStringLiteral("Nazwa zdarzenia"));
    goToSlownik = flatButton(QStringLiteral("[...]"), QStringLiteral("goToSlownik"),
                             QStringLiteral("Edytuj słowniki"), this);
    addRow(form, QStringLiteral("Nazwa"), fNAZWA, {goToSlownik});

    fDATACZYNNOSCI = new CalendarDateField(QStringLiteral("fDATACZYNNOSCI"), m_dates, this);
    addDateRow(form, kDateCaption, fDATACZYNNOSCI);

    fWYKONAWCA =
        lookup("fWYKONAWCA", QStringLiteral("Wybierz z kartoteki osobowej pracownika"), this);
    SpeedButton1 = flatButton(QStringLiteral("X"), QStringLiteral("SpeedButton1"),
                              QStringLiteral("Nie wskazuj żadnego pracownika"), this);
    addRow(form, QStringLiteral("Odpowiedzialny"), fWYKONAWCA, {SpeedButton1});
    addNote(form, QStringLiteral("Jeśli brakuje pracownika dopisz go w kartotece osobowej"));

    fOPISHISTORII = memoField("fOPISHISTORII", kDescriptionLength, QStringLiteral("Opis zdarzenia"), this);
    addRow(form, QStringLiteral("Opis"), fOPISHISTORII, {}, Qt::AlignTop);
    // Column 1 holds the fields, so they take the width the window gains.
    form->setColumnStretch(1, 1);

    // The Save and Cancel buttons come from the frame and are kept for the constructor to connect.
    const EditorButtons buttons = frameWindow(*this, kHeading, form);
    m_save = buttons.save;
    m_cancel = buttons.cancel;
    // Sets the window's starting size.
    resize(520, 420);
}
