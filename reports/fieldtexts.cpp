/*
 * Reads one field of a data set's current row through fieldOf and shapes it as text, a date, a
 * number or formatted amount, or a "T" flag. fieldOf turns a null data set and a
 * DatabaseUsageError into no value, which each form maps to an empty text or 0.
 */
#include "fieldtexts.h"

#include "amounts.h"
#include "databaseusageerror.h"
#include "tfibdataset.h"
#include "tvxutilities.h"

namespace {

std::optional<FieldValue> fieldOf(const TFIBDataSet* dataSet, const QString& field) {
    if (!dataSet) return std::nullopt;
    try {
        return dataSet->field(field);
    } catch (const DatabaseUsageError&) {
        return std::nullopt;
    }
}

}  // namespace

QString FieldTexts::text(const TFIBDataSet* dataSet, const QString& field) const {
    const auto value = fieldOf(dataSet, field);
    return value ? value->asString() : QString();
}

QString FieldTexts::date(const TFIBDataSet* dataSet, const QString& field) const {
    const auto value = fieldOf(dataSet, field);
    if (!value) return {};
    const qint64 stored = value->asInteger();
    // Only eight-digit values are dates; 0 for an unset date, or any value below 10000000, gives
    // an empty text.
    if (stored < 10000000 || stored > 99999999) return {};
    // The separator is read from the format at this call, not when the object was made.
    return TVXUtilities(m_format.dateSeparator).IntToDateText(int(stored), true);
}

double FieldTexts::number(const TFIBDataSet* dataSet, const QString& field) const {
    const auto value = fieldOf(dataSet, field);
    return value ? value->asFloat() : 0.0;
}

QString FieldTexts::amount(const TFIBDataSet* dataSet, const QString& field) const {
    return amount(number(dataSet, field));
}

QString FieldTexts::amount(double value) const {
    return amounts::formatted(value, m_format.decimalSeparator);
}

QString FieldTexts::flag(const TFIBDataSet* dataSet, const QString& field) const {
    // Anything but exactly "T", such as "t" or "T ", reads as empty.
    return text(dataSet, field) == QLatin1String("T") ? QStringLiteral("T") : QString();
}
