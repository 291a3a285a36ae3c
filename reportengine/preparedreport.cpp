/*
 * Keeps the font table that page items index into, and searches the text of the pages.
 */
#include "preparedreport.h"

// Equal styles share one entry, found by a linear search; a new style is appended and gets the
// last index.
int PreparedReport::fontIndex(const FontStyle& font) {
    const qsizetype index = fonts.indexOf(font);
    if (index >= 0) return int(index);
    fonts.append(font);
    return int(fonts.size() - 1);
}

QList<PreparedReport::Place> PreparedReport::find(const QString& text) const {
    QList<Place> places;
    // An empty text would match every item, so it matches none.
    if (text.isEmpty()) return places;
    for (int p = 0; p < pages.size(); ++p) {
        const QList<PageItem>& items = pages[p].items;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].kind == PageItem::Kind::Text &&
                items[i].text.contains(text, Qt::CaseInsensitive))
                places.append({p, i});
    }
    return places;
}

qsizetype PreparedReport::itemCount() const {
    qsizetype count = 0;
    for (const PreparedPage& page : pages) count += page.items.size();
    return count;
}
