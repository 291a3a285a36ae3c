#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Amounts (netto, VAT, brutto, quantities) as the editors show and read them: typed, shown and read
// with one decimal separator (the system's), so that what is typed reads back.
namespace amounts {

// The "0.00" form.
QString formatted(double value, const QString& separator);
// The shortest text that reads back as the value ("100", "12,5").
QString shortest(double value, const QString& separator);
// A number written with the separator (blanks around it allowed); nullopt for an empty
// text and for anything else that is no number.
std::optional<double> read(const QString& text, const QString& separator);
double readOrZero(const QString& text, const QString& separator);
// The amount in whole cents, as the check that netto + VAT = brutto compares them.
qint64 cents(double value);

// The four amount fields of the financial tab.
enum class Field { DoZaplaty, Netto, Vat, Brutto };

struct Texts {
    QString doZaplaty;
    QString netto;
    QString vat;
    QString brutto;

    QString& operator[](Field field);
};

// The amount checks of saving. Each field that passes its check is rewritten in its
// shortest form (a blank netto, VAT or brutto counts as 0, a blank amount to pay does
// not); the checks stop at the first failure.
struct Check {
    bool passed = false;
    Field failedField = Field::DoZaplaty;
    QString message;
    Texts rewritten;
};
Check check(const Texts& texts, const QString& separator);

inline const QString kMismatchMessage =
    QStringLiteral("Wprowadzone kwoty nie zgadzają się. Popraw pola");

}  // namespace amounts
