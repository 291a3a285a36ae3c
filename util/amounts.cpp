/*
 * Converts between doubles and texts with a decimal separator chosen by the caller, and validates
 * the four amount fields of the financial tab. read accepts only text matching a strict pattern
 * before it converts. formatted and shortest produce Qt's point form and then swap in the
 * separator. check walks the fields in a fixed order, rewrites each in its shortest form, and
 * finally compares netto plus VAT with brutto in whole cents.
 */
#include "amounts.h"

#include <QRegularExpression>
#include <cmath>

namespace amounts {

namespace {

QString withSeparator(QString text, const QString& separator) {
    // QString::number always writes '.', so a separator of "," turns "12.50" into "12,50".
    text.replace(QLatin1Char('.'), separator);
    return text;
}

}  // namespace

QString formatted(double value, const QString& separator) {
    // A value that rounds to nothing is shown as nothing, not as "-0.00".
    if (std::fabs(value) < 0.005) value = 0.0;
    return withSeparator(QString::number(value, 'f', 2), separator);
}

QString shortest(double value, const QString& separator) {
    // -0.0 compares equal to 0.0, so the assignment replaces a negative zero with a positive one.
    if (value == 0.0) value = 0.0;  // no "-0"
    // Fifteen significant digits in 'g' form drop trailing zeros: 12.5 gives "12.5" and then
    // "12,5", and 100.0 gives "100".
    return withSeparator(QString::number(value, 'g', 15), separator);
}

std::optional<double> read(const QString& text, const QString& separator) {
    // Digits, an optional sign, the one decimal separator and an exponent. A point where
    // the separator is a comma is no decimal point here: "1.5" must not mean fifteen
    // tenths in one field and something else in another.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // With "," as the separator, "1,5", ",5", "1," and "-2e3" match, while "1.5" and "1,2,3" do
    // not. The separator is escaped, so a "." separator matches only a literal point.
    const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(%1\d*)?|%1\d+)([eE][+-]?\d+)?$)")
                                        .arg(QRegularExpression::escape(separator)));
    if (!number.match(trimmed).hasMatch()) return std::nullopt;
    QString plain = trimmed;
    plain.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Text that matches but overflows, such as "1e999", is refused here and never returns an
    // infinite value.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

double readOrZero(const QString& text, const QString& separator) {
    return read(text, separator).value_or(0.0);
}

qint64 cents(double value) {
    // llround rounds halves away from zero: 0.125 becomes 12.5 and then 13, and -0.125 becomes
    // -13.
    return std::llround(value * 100.0);
}

QString& Texts::operator[](Field field) {
    switch (field) {
        case Field::DoZaplaty:
            return doZaplaty;
        case Field::Netto:
            return netto;
        case Field::Vat:
            return vat;
        case Field::Brutto:
            // Brutto leaves the switch, so any value not handled above returns brutto.
            break;
    }
    return brutto;
}

Check check(const Texts& texts, const QString& separator) {
    struct Step {
        Field field;
        bool blankIsZero;
        const char* message;
    };
    // The order of this table is the order of the checks and decides which message appears first.
    // Only the amount to pay has blankIsZero false, so a blank amount to pay fails.
    static const Step steps[] = {
        {Field::DoZaplaty, false, "Niepoprawna wartość kwoty do zapłaty. Popraw pole"},
        {Field::Netto, true, "Niepoprawna wartość netto. Popraw pole"},
        {Field::Vat, true, "Niepoprawna kwota VAT. Popraw pole"},
        {Field::Brutto, true, "Niepoprawna wartość brutto. Popraw pole"},
    };
    Check result;
    result.rewritten = texts;
    for (const Step& step : steps) {
        QString& text = result.rewritten[step.field];
        if (step.blankIsZero && text.trimmed().isEmpty()) text = QStringLiteral("0");
        const std::optional<double> value = read(text, separator);
        if (!value) {
            result.failedField = step.field;
            result.message = QString::fromUtf8(step.message);
            return result;
        }
        text = shortest(*value, separator);
    }
    const Texts& r = result.rewritten;
    // Netto 100, VAT 23 and brutto 123 give 10000 + 2300 = 12300, which passes. A brutto of 122.99
    // gives 12299, and the mismatch is reported on Netto.
    if (cents(readOrZero(r.netto, separator)) + cents(readOrZero(r.vat, separator)) !=
        cents(readOrZero(r.brutto, separator))) {
        result.failedField = Field::Netto;
        result.message = kMismatchMessage;
        return result;
    }
    result.passed = true;
    return result;
}

}  // namespace amounts
