/*
 * Holds a client library transaction handle, where zero means not active, and tells the owning
 * connection object before and after every end through notifyEnding and notifyEnded. start builds
 * a parameter block and calls isc_start_multiple for one database. commit and rollback end through
 * the server, while forget, endWithConnection and forgetConnection drop the handle without asking
 * it. m_endedUnderCaller records an end that came from outside the caller, and requireActive
 * chooses its error by it. A timer drives the idle rollback in onTick.
 */
#include "tfibtransaction.h"

#include <ibase.h>

#include "databaseerror.h"
#include "fbstatus.h"
#include "parameterblocks.h"
#include "tfibdatabase.h"

struct TFIBTransaction::Native {
    isc_tr_handle handle = 0;
};

namespace {

// FB3's ibase.h no longer declares ISC_TEB; isc_start_multiple still reads one
// element per database in this layout.
struct TransactionElement {
    isc_db_handle* database;
    long parameterLength;
    char* parameters;
};

}  // namespace

TFIBTransaction::TFIBTransaction(TFIBDatabase* database, const QStringList& parameters,
                                 QObject* parent)
    : QObject(parent),
      m_database(database),
      m_parameters(parameters),
      m_native(std::make_unique<Native>()) {
    connect(&m_idleTimer, &QTimer::timeout, this, &TFIBTransaction::onTick);
    if (m_database) m_database->registerTransaction(this);
}

TFIBTransaction::~TFIBTransaction() {
    if (isActive()) {
        try {
            rollback();
        } catch (...) {
        }
        // A rollback that threw leaves the handle set, because check runs before the reset. Forget
        // then clears it without the server.
        if (isActive()) forget();
    }
    if (m_database) m_database->transactionGone(this);
}

void TFIBTransaction::setTimeout(int milliseconds) {
    // Negative values clamp to 0, which stops the timer: setTimeout(-5) gives 0.
    m_timeout = qMax(0, milliseconds);
    if (m_timeout > 0)
        m_idleTimer.start(m_timeout);
    else
        m_idleTimer.stop();
}

bool TFIBTransaction::isActive() const {
    return m_native->handle != 0;
}

void* TFIBTransaction::nativeHandle() {
    return &m_native->handle;
}

void TFIBTransaction::start() {
    start(m_parameters);
}

void TFIBTransaction::start(const QStringList& parameters) {
    if (isActive()) fbstatus::raiseUsageError(QStringLiteral("Transakcja jest już aktywna."));
    if (!m_database)
        fbstatus::raiseUsageError(QStringLiteral("Transakcja nie ma połączenia z bazą danych."));
    if (!m_database->isConnected())
        fbstatus::raiseLayerError(QStringLiteral("Brak połączenia z bazą danych."));
    QByteArray block = transactionParameterBlock(parameters);
    TransactionElement element{static_cast<isc_db_handle*>(m_database->nativeHandle()),
                               long(block.size()), block.isEmpty() ? nullptr : block.data()};
    ISC_STATUS_ARRAY status;
    isc_tr_handle handle = 0;
    isc_start_multiple(status, &handle, 1, &element);
    // Marked used before the status check, so even a refused start resets the idle time.
    markUsed();
    fbstatus::check(status);
    // Stored only after check passes. On failure the object stays inactive and the local handle is
    // dropped.
    m_native->handle = handle;
    m_endedUnderCaller = false;
}

void TFIBTransaction::requireActive() const {
    if (!isActive()) fbstatus::raiseNotActive(m_endedUnderCaller);
}

void TFIBTransaction::commit() {
    requireActive();
    notifyEnding();
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &m_native->handle);
    markUsed();
    fbstatus::check(status);
    // A failed commit throws before this, so the transaction stays active and notifyEnded is not
    // sent.
    m_native->handle = 0;
    notifyEnded();
}

void TFIBTransaction::rollback() {
    if (!isActive()) return;
    notifyEnding();
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_native->handle);
    markUsed();
    fbstatus::check(status);
    m_native->handle = 0;
    notifyEnded();
}

void TFIBTransaction::endWithConnection(bool byForce) {
    if (!isActive()) return;
    if (byForce) {
        try {
            rollback();
        } catch (...) {
        }
        // The server may be gone with the transaction on it.
        forget();
    } else {
        rollback();
    }
    // Set after either path, so a later requireActive reports the work as lost rather than as a
    // usage fault.
    m_endedUnderCaller = true;
}

void TFIBTransaction::setActive(bool active) {
    if (active == isActive()) return;
    if (active)
        start();
    else
        rollback();
}

void TFIBTransaction::forget() {
    if (!isActive()) return;
    notifyEnding();
    m_native->handle = 0;
    m_endedUnderCaller = true;
    notifyEnded();
}

void TFIBTransaction::forgetConnection() {
    // Ended by the connection before it goes; a handle left would have died with it.
    if (isActive()) m_endedUnderCaller = true;
    // The handle is cleared even when already inactive. The null database also silences
    // notifyEnding and notifyEnded.
    m_native->handle = 0;
    m_database = nullptr;
}

void TFIBTransaction::onTick() {
    if (!isActive()) return;
    // Two ticks are needed. With a 1000 ms timeout, ticks at 0 and 1.0 s and a last call at 0.3 s,
    // the 1.0 s tick sets m_idle. The 2.0 s tick finds it still set and rolls back, 1.7 s after
    // the call.
    if (!m_idle) {
        m_idle = true;
        return;
    }
    try {
        rollback();
    } catch (const DatabaseError&) {
        // A transaction the server no longer answers for is as good as ended.
        forget();
    }
    m_endedUnderCaller = true;
    emit timedOut();
}

void TFIBTransaction::notifyEnding() {
    if (m_database) m_database->transactionEnding(this);
}

void TFIBTransaction::notifyEnded() {
    if (m_database) m_database->transactionEnded(this);
}
