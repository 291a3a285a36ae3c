#pragma once

#include <QString>

class DataSetTableModel;

// The search of a list through its find dialog: row by row from the current one, over
// the texts the grid shows, with a wrap back to the first row when the end is reached.
// Only the ASCII letters a-z are folded to capitals, so a Polish letter with a
// diacritic matches only in the same case.
class ListSearch {
public:
    enum class Result {
        Found,      // the row holding the text is current
        NotFound,   // the end was reached: the first row is current again
        EmptyList,  // nothing to search
    };

    explicit ListSearch(DataSetTableModel& model) : m_model(model) {}

    // The dialog opened: the first row becomes current and the next search starts
    // with it rather than after it.
    void start();
    // One find-next request of the dialog.
    Result findNext(const QString& text);

    static QString foldAscii(const QString& text);

private:
    DataSetTableModel& m_model;
    bool m_firstSearch = true;
};
