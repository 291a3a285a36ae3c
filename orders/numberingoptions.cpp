#include "numberingoptions.h"

#include "databaseaction.h"
#include "errorlog.h"
#include "messages.h"
#include "tautonumber.h"
#include "tmydatabase.h"
#include "transactionscope.h"

const QString kCounterChangedMessage = QStringLiteral(
    "Ostatnio użyty numer został zmieniony w międzyczasie. Jeśli chcesz go nadal zmienić, "
    "wprowadź pożądaną wartość ponownie.");

NumberingFields loadNumberingFields(TAutoNumber& numbering) {
    TransactionScope transaction(numbering.data().DBFTransaction);
    numbering.LoadSettings();
    transaction.commit();
    return {numbering.Enabled, numbering.ResetEnabled, numbering.ResetYearly,
            numbering.NumberFormat, QString::number(numbering.Counter)};
}

namespace {

// The save in one transaction of its own; a DatabaseError passes on, rolled back.
NumberingSaveOutcome saveAndCommit(TAutoNumber& numbering, const NumberingFields& fields,
                                   bool periodChanged,
                                   const std::function<void(int)>& showStoredCounter) {
    TransactionScope transaction(numbering.data().DBFTransaction);
    bool counterTyped = false;
    // Counter is what the field showed when the window opened (or after the last
    // clash), so an untouched field never overwrites the stored counter.
    if (fields.lastNumber != QString::number(numbering.Counter)) {
        const int stored = numbering.ReadCounter();
        if (stored != numbering.Counter) {
            // The field now shows the stored value, so typing the wish again and
            // saving compares with that.
            numbering.Counter = stored;
            if (showStoredCounter) showStoredCounter(stored);
            // Not held open while the user reads the message.
            transaction.rollback();
            showInformation(QStringLiteral("Uwaga"), kCounterChangedMessage);
            return {NumberingSaveResult::CounterChanged, stored};
        }
        if (const std::optional<int> typed = decimalNumber(fields.lastNumber)) {
            numbering.Counter = *typed;
            numbering.LastPeriod = numbering.CurrentPeriod();
            counterTyped = true;
        }
    }
    numbering.SaveSettings(!counterTyped);
    if (periodChanged && !counterTyped) numbering.ConvertLastPeriod();
    transaction.commit();
    return {NumberingSaveResult::Saved, numbering.Counter};
}

}  // namespace

NumberingSaveOutcome saveNumberingFields(TAutoNumber& numbering, const NumberingFields& fields,
                                         const std::function<void(int)>& showStoredCounter) {
    numbering.NumberFormat = fields.numberFormat;
    numbering.ResetEnabled = fields.resetEnabled;
    numbering.Enabled = fields.enabled;
    const bool periodChanged = fields.resetYearly != numbering.ResetYearly;
    if (periodChanged) numbering.ResetYearly = fields.resetYearly;

    const NumberingSaveOutcome failed{NumberingSaveResult::Failed, 0};
    try {
        return runDatabaseAction({.code = kNumberingSaveErrorCode},
                                 [&] {
                                     return saveAndCommit(numbering, fields, periodChanged,
                                                          showStoredCounter);
                                 })
            .value_or(failed);
    } catch (const NumberConversionError& error) {
        // A stored counter that is no number cannot be compared with, so the typed one
        // is refused like a failed save; the transaction went back with its scope.
        errorlog::reportError(error.text(), true, kNumberingSaveErrorCode);
        return failed;
    }
}
