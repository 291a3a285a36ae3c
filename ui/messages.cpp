/*
 * Shows messages and questions through the shared forms from start-up when they exist; before
 * that, through a temporary form made for the single call.
 */
#include "messages.h"

#include "tinfoform.h"
#include "tquestionform.h"

void showInformation(const QString& title, const QString& text) {
    if (auto* form = TinfoForm::instance()) {
        form->showInformation(title, text);
        return;
    }
    TinfoForm form;
    form.showInformation(title, text);
}

bool ask(const QString& title, const QString& text) {
    if (auto* form = TquestionForm::instance()) return form->ask(title, text);
    TquestionForm form;
    return form.ask(title, text);
}
