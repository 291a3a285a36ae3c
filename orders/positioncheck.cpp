/*
 * Validates and normalises the texts of a position window in a fixed order, and reports the first
 * field that fails together with its message.
 */
#include "positioncheck.h"

#include "amounts.h"
#include "calendardatefield.h"

namespace positioncheck {

std::optional<int> readLp(const QString& text) {
    bool isNumber = false;
    // toInt refuses what lies outside the 32 bits of the column, fractions and blanks.
    const int value = text.trimmed().toInt(&isNumber);
    // So "  12 " gives 12, while "1.5", "" and "abc" give nothing.
    return isNumber ? std::optional<int>(value) : std::nullopt;
}

Result check(const Texts& texts, const QString& decimalSeparator) {
    Result result;
    result.rewritten = texts;
    Texts& r = result.rewritten;
    // Returns a copy of result, so fields rewritten before the failure stay rewritten in the
    // returned texts.
    const auto fail = [&result](Field field, const QString& message) {
        result.failedField = field;
        result.message = message;
        return result;
    };

    if (r.nazwa.trimmed().isEmpty())
        return fail(Field::Nazwa, QStringLiteral("Niepodano nazwy pozycji. Popraw pole"));

    const std::optional<double> ilosc = amounts::read(r.ilosc, decimalSeparator);
    if (!ilosc)
        return fail(Field::Ilosc, QStringLiteral("Niepoprawna wartość ilości. Popraw pole"));
    r.ilosc = amounts::shortest(*ilosc, decimalSeparator);

    const std::optional<int> lp = readLp(r.lp);
    if (!lp)
        return fail(Field::Lp,
                    QStringLiteral("Niepoprawna wartość liczby porządkowej. Popraw pole"));
    r.lp = QString::number(*lp);

    struct Amount {
        Field field;
        QString& text;
        const char* message;
    };
    // Each entry refers into the rewritten texts, so a blank amount becomes "0" there.
    const Amount amounts[] = {
        {Field::Netto, r.netto, "Niepoprawna wartość netto. Popraw pole"},
        {Field::Vat, r.vat, "Niepoprawna kwota VAT. Popraw pole"},
        {Field::Brutto, r.brutto, "Niepoprawna wartość brutto. Popraw pole"},
    };
    for (const Amount& amount : amounts) {
        if (amount.text.trimmed().isEmpty()) amount.text = QStringLiteral("0");
        if (!amounts::read(amount.text, decimalSeparator))
            return fail(amount.field, QString::fromUtf8(amount.message));
    }
    const auto cents = [&decimalSeparator](const QString& text) {
        return amounts::cents(amounts::readOrZero(text, decimalSeparator));
    };
    // Compared in cents: 100,00 + 23,00 gives 10000 + 2300 = 12300 cents, which matches a gross of
    // 123,00.
    if (cents(r.netto) + cents(r.vat) != cents(r.brutto))
        return fail(Field::Netto, amounts::kMismatchMessage);

    if (r.dataOdIncomplete)
        return fail(Field::DataOd, CalendarDateField::incompleteMessage(kDataOdCaption));
    if (r.terminIncomplete)
        return fail(Field::Termin, CalendarDateField::incompleteMessage(kTerminCaption));

    result.passed = true;
    return result;
}

}  // namespace positioncheck
