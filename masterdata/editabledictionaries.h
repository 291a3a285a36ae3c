#pragma once

#include <QList>
#include <QString>

// One of the dictionaries of SLOWNIK that the user edits in the dictionary window. The
// order statuses (STATU), position statuses (STATP) and service types (USLTO) are
// none of them: the program relies on their fixed codes, so nothing may change them.
struct EditableDictionary {
    QString code;       // IDSLOWNIK
    QString title;      // plural: the window's list and the entry editor's caption
    QString label;      // singular: the entry editor's field label
    QString gridTitle;  // the title of the OPIS column in the dictionary's grid
    QString pageName;   // the name of its page; the grid is named after it
};

namespace editabledictionaries {

// The seven, in the order of the window's list; position 0 is the one the main
// window opens.
const QList<EditableDictionary>& all();

// The position of the dictionary in that list; -1 for any other code.
int positionOf(const QString& code);

}  // namespace editabledictionaries
