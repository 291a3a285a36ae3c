/*
 * Holds the fixed list of SLOWNIK dictionaries that the user may edit, and finds a dictionary's
 * place in it. all() builds the list once, on its first call, and returns a reference to that one
 * static list. positionOf walks the same list by code, so a position means an index into the list
 * in exactly this order.
 */
#include "editabledictionaries.h"

namespace editabledictionaries {

// The function-local static is built on first use and lives until program exit; each entry gives
// the code, plural title, singular label, grid title and page name, in that order.
const QList<EditableDictionary>& all() {
    // Two grids, the service kinds' and the contractor kinds', are not titled as their
    // list entries, hence a grid title of their own.
    static const QList<EditableDictionary> dictionaries{
        {QStringLiteral("RDTER"), QStringLiteral("Rodzaje terminów"),
         QStringLiteral("Rodzaj terminu"), QStringLiteral("Rodzaje terminów"),
         QStringLiteral("rdter")},
        {QStringLiteral("RDZLE"), QStringLiteral("Rodzaje zleceń"),
         QStringLiteral("Rodzaj zlecenia"), QStringLiteral("Rodzaje zleceń"),
         QStringLiteral("rdzle")},
        {QStringLiteral("RDUSL"), QStringLiteral("Rodzaje: Usługi / Towary"),
         QStringLiteral("Rodzaj: Usługi / Towary"), QStringLiteral("Rodzaj usług / towarów"),
         QStringLiteral("rdusl")},
        {QStringLiteral("RDKON"), QStringLiteral("Rodzaje kontrahentów"),
         QStringLiteral("Rodzaj kontrahenta"), QStringLiteral("Rodzaj kontrahentów"),
         QStringLiteral("rdkon")},
        {QStringLiteral("NAZZL"), QStringLiteral("Nazwy zleceń"), QStringLiteral("Nazwa zlecenia"),
         QStringLiteral("Nazwy zleceń"), QStringLiteral("nazzl")},
        {QStringLiteral("NAZPO"), QStringLiteral("Nazwy pozycji zleceń"),
         QStringLiteral("Nazwa pozycji zlecenia"), QStringLiteral("Nazwy pozycji zleceń"),
         QStringLiteral("nazpo")},
        {QStringLiteral("VATST"), QStringLiteral("Stawki VAT"), QStringLiteral("Stawka VAT"),
         QStringLiteral("Stawki VAT"), QStringLiteral("vatst")},
    };
    return dictionaries;
}

// Linear search with exact, case-sensitive comparison: "RDTER" gives 0 and "VATST" gives 6, while
// the page name "rdter" gives -1.
int positionOf(const QString& code) {
    const QList<EditableDictionary>& dictionaries = all();
    for (int position = 0; position < dictionaries.size(); ++position)
        if (dictionaries[position].code == code) return position;
    return -1;
}

}  // namespace editabledictionaries
