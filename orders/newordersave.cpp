#include "newordersave.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>

#include "tautonumber.h"
#include "tmydatabase.h"
#include "transactionscope.h"
#include "updateholders.h"

namespace {

constexpr int kOrderKeyType = 3;
// The longest pause before a refused save starts again.
constexpr int kRetryPauseMs = 25;

// A snapshot: a save that waited for the counter and finds it changed when the other
// workstation commits is refused with an update conflict and starts again on a fresh
// snapshot (read committed would meet the counter row the other one erased, which the
// server reports only as an internal error). Lock conflicts wait, but only for a while: a
// workstation that stopped answering with the counter held must not hold up the others.
QStringList savingParameters() {
    return {QStringLiteral("isc_tpb_concurrency"), QStringLiteral("isc_tpb_wait"),
            QStringLiteral("isc_tpb_lock_timeout=%1").arg(NewOrderSave::kCounterWaitSeconds)};
}

}  // namespace

NewOrderSave::Result NewOrderSave::save(const OrderRecord& order, bool automatic,
                                        qint64 copyPositionsFrom) {
    const QDeadlineTimer wait(kCounterWaitSeconds * 1000);
    for (;;) {
        try {
            return attempt(order, automatic, copyPositionsFrom);
        } catch (const DatabaseError& error) {
            if (!error.isLockConflict()) return {.outcome = Outcome::Failed, .error = error};
            // The other workstation committed while this one waited: start again, with
            // the counter as it left it.
            if (wait.hasExpired()) return {.outcome = Outcome::CounterBusy, .error = error};
            // Every workstation that waited is refused at the same commit; were they all
            // to start again at once, the same one could lose every time.
            QThread::msleep(QRandomGenerator::global()->bounded(kRetryPauseMs));
        }
    }
}

NewOrderSave::Result NewOrderSave::attempt(const OrderRecord& order, bool automatic,
                                           qint64 copyPositionsFrom) {
    TransactionScope transaction(m_dataModule.DBFTransaction, savingParameters());
    if (automatic) m_numbering.LockCounter();
    // The number is produced again now: another workstation may have taken the one
    // shown. Preview and take run in this one transaction, so they agree.
    const QString number = automatic ? m_numbering.PreviewNumber() : order.nrZlecenia;
    // A pattern can give more than the column holds; the field would cut it short unseen.
    if (number.size() > kNumberLength) return {.outcome = Outcome::NumberTooLong, .number = number};
    // A test that failed counts as a number taken: better refused than doubled.
    if (m_dataModule.exists(number, QStringLiteral("ZLECENIA"), QStringLiteral("NRZLECENIA"))
            .value_or(true))
        return {.outcome = Outcome::NumberTaken, .number = number};
    if (automatic) m_numbering.TakeNumber();
    const std::optional<int> key = m_dataModule.newKey(kOrderKeyType);
    // The number taken goes back with the rollback as the scope ends.
    if (!key) return {.outcome = Outcome::NoKey, .number = number};

    TFIBQuery& sql = m_dataModule.DBFWorkingSQL;
    sql.setSql(m_dataModule.DBFUZlecenia.insertSql);
    sql.setParamInteger(QStringLiteral("IDZLECENIA"), *key);
    OrderRecord stored = order;
    stored.nrZlecenia = number;
    bindOrder(sql, stored);
    sql.execute();
    if (copyPositionsFrom != 0) {
        sql.setSql(positionsCopySql(*key));
        sql.setParamInteger(QStringLiteral("IDZLECENIAFROM"), copyPositionsFrom);
        sql.execute();
    }
    transaction.commit();
    return {.outcome = Outcome::Saved, .key = *key, .number = number};
}
