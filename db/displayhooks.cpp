/*
 * Turns stored field values into the texts the lists show, one hook per DisplayKind, and installs
 * a list's hooks on its data set. Each hook captures the separators of the DisplayFormat it was
 * made with, so a later format does not reach hooks already installed.
 */
#include "displayhooks.h"

#include <QLocale>
#include <cmath>

#include "tvxutilities.h"

namespace {

QString amountText(double value, const QString& decimalSeparator) {
    // A value that rounds to nothing is shown as nothing, not as "-0.00".
    if (std::fabs(value) < 0.005) value = 0.0;
    QString text = QString::number(value, 'f', 2);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString serviceTypeText(const FieldValue& value) {
    const QString stored = value.asString();
    if (stored == QLatin1String("1")) return QStringLiteral("Usługa");
    if (stored == QLatin1String("2")) return QStringLiteral("Towar");
    if (stored == QLatin1String("3")) return QStringLiteral("Inne");
    // Any other stored value, the empty one included, shows as stored.
    return stored;
}

}  // namespace

DisplayFormat DisplayFormat::system() {
    // Read once per run, as TVXUtilities reads the date separator.
    static const QString decimal = QLocale::system().decimalPoint();
    return {TVXUtilities::systemDateSeparator(), decimal};
}

TFIBDataSet::DisplayHook displayHook(DisplayKind kind, const DisplayFormat& format) {
    switch (kind) {
        case DisplayKind::Date: {
            const TVXUtilities dates(format.dateSeparator);
            return [dates](const FieldValue& value) {
                // A value past the range of a whole number is no date either.
                const qint64 stored = value.asInteger();
                return dates.IntToDateText(stored < 0 || stored > 99999999 ? 0 : int(stored), true);
            };
        }
        case DisplayKind::Amount:
            return [separator = format.decimalSeparator](const FieldValue& value) {
                return amountText(value.asFloat(), separator);
            };
        case DisplayKind::ServiceType:
            return serviceTypeText;
        case DisplayKind::DishonestFlag:
            return [](const FieldValue& value) {
                return value.asString() == QLatin1String("T") ? QStringLiteral("!") : QString();
            };
    }
    return {};
}

void installDisplayHooks(TFIBDataSet& dataSet, const QList<DisplayHookDefinition>& hooks,
                         const DisplayFormat& format) {
    // Clearing first drops the hooks of fields that the new definitions do not name.
    dataSet.clearDisplayHooks();
    for (const DisplayHookDefinition& hook : hooks)
        dataSet.setDisplayHook(hook.field, displayHook(hook.kind, format));
}
