// "&Zapisz": what an order needs before the window closes confirmed.
#include <QLineEdit>

#include "amountcoupling.h"
#include "amountfield.h"
#include "amounts.h"
#include "calendardatefield.h"
#include "datefield.h"
#include "messages.h"
#include "tfzlecenia.h"

void TfZlecenia::focusOnField(QWidget* field, Tab tab) {
    showTab(tab);
    field->setFocus();
}

void TfZlecenia::save() {
    const QString title = QStringLiteral("Uwaga");
    if (contractorKey() == 0) {
        showInformation(title, QStringLiteral("Nie wskazano zleceniodawcy. Popraw pole"));
        focusOnField(fKONTRAHENT, Tab::Details);
        return;
    }

    using amounts::Field;
    const amounts::Check check = amounts::check(
        {fDOZAPLATY->text(), fNETTO->text(), fVAT->text(), fBRUTTO->text()}, decimalSeparator());
    // Each amount that passed is shown as it was read. The same values in another form
    // work nothing out again: what is checked is what the user typed.
    const std::pair<Field, AmountField*> fields[] = {{Field::DoZaplaty, fDOZAPLATY},
                                                     {Field::Netto, fNETTO},
                                                     {Field::Vat, fVAT},
                                                     {Field::Brutto, fBRUTTO}};
    amounts::Texts rewritten = check.rewritten;
    for (const auto& [which, field] : fields) m_amounts->setQuietly(field, rewritten[which]);
    if (!check.passed) {
        showInformation(title, check.message);
        for (const auto& [which, field] : fields)
            if (which == check.failedField) focusOnField(field, Tab::Financial);
        return;
    }
    // A date half typed would be stored as no date at all, unseen.
    const std::pair<CalendarDateField*, Tab> dates[] = {{fDATAZLECENIA, Tab::Details},
                                                        {fTERMIN, Tab::Details},
                                                        {fDATAREALIZACJI, Tab::Details},
                                                        {fTERMINPLAT, Tab::Financial}};
    for (const auto& [date, tab] : dates) {
        if (!date->incomplete()) continue;
        showInformation(title,
                        CalendarDateField::incompleteMessage(date->field()->accessibleName()));
        focusOnField(date->field(), tab);
        return;
    }
    confirm();
}
