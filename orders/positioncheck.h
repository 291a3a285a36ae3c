#pragma once

#include <QString>
#include <optional>

// What a position needs before its window closes confirmed, free of the window so that
// every case can be tried on its own. Amounts and the quantity are read with the one
// decimal separator the window types and shows them with.
namespace positioncheck {

enum class Field { Nazwa, Ilosc, Lp, Netto, Vat, Brutto, DataOd, Termin };

struct Texts {
    QString nazwa;
    QString ilosc;
    QString lp;
    QString netto;
    QString vat;
    QString brutto;
    // Something typed into a date field that is no whole date: saved as it stands it
    // would quietly become no date at all.
    bool dataOdIncomplete = false;
    bool terminIncomplete = false;
};

// The checks in their order; they stop at the first failure. Each field that passed is
// rewritten as it was read: the quantity in its shortest form, the ordinal as the whole
// number, a blank amount as "0".
struct Result {
    bool passed = false;
    Field failedField = Field::Nazwa;
    QString message;
    Texts rewritten;
};
Result check(const Texts& texts, const QString& decimalSeparator);

// The ordinal number: a whole number that the INTEGER column LP holds.
std::optional<int> readLp(const QString& text);

inline const QString kDataOdCaption = QStringLiteral("Data pozycji");
inline const QString kTerminCaption = QStringLiteral("Termin realizacji");

}  // namespace positioncheck
