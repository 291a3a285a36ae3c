/*
 * Finds the next row whose grid text contains the search text, comparing both after folding a-z to
 * capitals; start() readies the first call so that it tests the current row rather than skipping
 * it.
 */
#include "listsearch.h"

#include "datasettablemodel.h"
#include "tfibdataset.h"

QString ListSearch::foldAscii(const QString& text) {
    QString folded = text;
    for (QChar& ch : folded)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - ('a' - 'A'));
    return folded;
}

void ListSearch::start() {
    m_model.dataSet()->first();
    m_firstSearch = true;
}

ListSearch::Result ListSearch::findNext(const QString& text) {
    TFIBDataSet& rows = *m_model.dataSet();
    if (!rows.isOpen() || rows.isEmpty() || rows.eof()) return Result::EmptyList;
    // Later calls step past the row the previous match left current, so that row is not found
    // again.
    if (!m_firstSearch) rows.next();
    m_firstSearch = false;

    const QString wanted = foldAscii(text);
    // The grid follows only the row where the search stops, not every row it passes.
    rows.disableControls();
    Result result = Result::NotFound;
    while (!rows.eof()) {
        if (foldAscii(m_model.rowText(rows.recNo())).contains(wanted)) {
            result = Result::Found;
            break;
        }
        rows.next();
    }
    // After a miss the first row is made current.
    if (result == Result::NotFound) rows.first();
    rows.enableControls();
    return result;
}
