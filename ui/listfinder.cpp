/*
 * Joins a FindDialog to a ListSearch over the model. open() calls the search's start before
 * showing and focusing the dialog, and each findNext is passed to the search, with a message when
 * nothing is found.
 */
#include "listfinder.h"

#include <QLineEdit>

#include "finddialog.h"
#include "messages.h"

ListFinder::ListFinder(DataSetTableModel& model, QWidget* dialogParent)
    : m_search(model), m_dialog(new FindDialog(dialogParent)) {
    connect(m_dialog, &FindDialog::findNext, this, &ListFinder::findNext);
}

ListFinder::~ListFinder() {
    // The dialog has a parent that may already have destroyed it; the QPointer then holds null and
    // the delete does nothing.
    delete m_dialog;
}

void ListFinder::open() {
    m_search.start();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->textField()->selectAll();
    m_dialog->textField()->setFocus();
}

ListSearch::Result ListFinder::findNext(const QString& text) {
    const ListSearch::Result result = m_search.findNext(text);
    if (result == ListSearch::Result::NotFound)
        showInformation(QStringLiteral("Informacja"), kNotFoundMessage);
    return result;
}
