/*
 * Holds the fixed list of the rights the rights window shows, each with its code, its row and the
 * column saying what it allows. Codes run from 0 to 18 in order, so an entry's index equals its
 * code, which RightsBoxes relies on when it keys boxes by code. Codes 1 to 12 pair "Odczyt" with
 * "Zapis" over six rows; codes 13 to 18 each stand alone under "Dostęp".
 */
#include "righttable.h"

const std::array<RightBox, kRightBoxCount>& rightBoxes() {
    const QString read = QStringLiteral("Odczyt");
    const QString write = QStringLiteral("Zapis");
    const QString access = QStringLiteral("Dostęp");
    // Built on the first call only; the local strings are used just for that first build.
    static const std::array<RightBox, kRightBoxCount> boxes = {{
        {0, QStringLiteral("Użytkownik ma uprawnienia administratora"), QString()},
        {1, QStringLiteral("Rejestr zleceń"), read},
        {2, QStringLiteral("Rejestr zleceń"), write},
        {3, QStringLiteral("Usługi / towary"), read},
        {4, QStringLiteral("Usługi / towary"), write},
        {5, QStringLiteral("Terminarz globalny"), read},
        {6, QStringLiteral("Terminarz globalny"), write},
        {7, QStringLiteral("Biblioteka"), read},
        {8, QStringLiteral("Biblioteka"), write},
        {9, QStringLiteral("Kartoteka osobowa"), read},
        {10, QStringLiteral("Kartoteka osobowa"), write},
        {11, QStringLiteral("Rejestr kontrahentów"), read},
        {12, QStringLiteral("Rejestr kontrahentów"), write},
        {13, QStringLiteral("Podsumowanie zleceń"), access},
        {14, QStringLiteral("Dane naszej firmy"), access},
        {15, QStringLiteral("Raporty"), access},
        {16, QStringLiteral("Ustawienia globalne"), access},
        {17, QStringLiteral("Sprawdzanie terminów"), access},
        {18, QStringLiteral("Notatnik"), access},
    }};
    return boxes;
}
