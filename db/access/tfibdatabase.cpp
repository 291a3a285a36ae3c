/*
 * Keeps one Firebird attachment handle and the registries of the transactions and statements that
 * work on it, and releases them around every change of the attachment. Attaching, creating and
 * dropping call the client library directly and raise through fbstatus::check. The handle field
 * changes only after that check passes. Detaching, dropping and the forced close first run
 * endEverything, so transactions end and statement handles go while the attachment still exists.
 * Notices that a transaction is ending are passed to the statements bound to it. connectedChanged
 * is emitted after the handle has changed.
 */
#include "tfibdatabase.h"

#include <ibase.h>

#include <QFile>

#include "fbstatus.h"
#include "keptsignals.h"
#include "parameterblocks.h"
#include "tfibtransaction.h"
#include "win1250.h"

// Keeps the client library's handle type out of the header; zero means not attached, which
// isConnected relies on.
struct TFIBDatabase::Native {
    isc_db_handle handle = 0;
};

namespace {

// A location is a file name for the operating system, not text in the database:
// it goes in the file system's encoding, so that a folder with Polish letters in
// its name is found.
QByteArray locationBytes(const QString& location) {
    return QFile::encodeName(location);
}

}  // namespace

TFIBDatabase::TFIBDatabase(QObject* parent)
    : QObject(parent), m_native(std::make_unique<Native>()) {}

// The forced close runs first, so transactions and handles end while the attachment exists. The
// loops then run over copies of the lists, because a callback may unregister entries. The contains
// check skips a statement removed by an earlier callback.
TFIBDatabase::~TFIBDatabase() {
    closeByForce();
    for (RegisteredStatement* statement : QList(m_statements))
        if (m_statements.contains(statement)) statement->forgetConnection();
    for (TFIBTransaction* transaction : QList(m_transactions)) transaction->forgetConnection();
}

bool TFIBDatabase::isConnected() const {
    return m_native->handle != 0;
}

void* TFIBDatabase::nativeHandle() {
    return &m_native->handle;
}

void TFIBDatabase::registerTransaction(TFIBTransaction* transaction) {
    // Duplicates are ignored, so an object that registers again still has one entry, and removeAll
    // drops it.
    if (!m_transactions.contains(transaction)) m_transactions.append(transaction);
}

void TFIBDatabase::unregisterTransaction(TFIBTransaction* transaction) {
    m_transactions.removeAll(transaction);
}

void TFIBDatabase::registerStatement(RegisteredStatement* statement) {
    if (!m_statements.contains(statement)) m_statements.append(statement);
}

void TFIBDatabase::unregisterStatement(RegisteredStatement* statement) {
    m_statements.removeAll(statement);
}

// A statement told of the end may close a data set whose listeners unregister (or
// delete) others: each one is asked while it is still registered.
QList<RegisteredStatement*> TFIBDatabase::statementsOf(TFIBTransaction* transaction) const {
    QList<RegisteredStatement*> statements;
    for (RegisteredStatement* statement : m_statements)
        if (statement->transaction() == transaction) statements.append(statement);
    return statements;
}

// Called before the server transaction ends, so each bound statement can close its cursor while
// the transaction still lives.
void TFIBDatabase::transactionEnding(TFIBTransaction* transaction) {
    for (RegisteredStatement* statement : statementsOf(transaction))
        if (m_statements.contains(statement)) statement->transactionEnding();
}

void TFIBDatabase::transactionEnded(TFIBTransaction* transaction) {
    for (RegisteredStatement* statement : statementsOf(transaction))
        if (m_statements.contains(statement)) statement->transactionEnded();
}

void TFIBDatabase::transactionGone(TFIBTransaction* transaction) {
    unregisterTransaction(transaction);
    // Cleared so the default never points at a transaction object that is gone.
    if (m_defaultTransaction == transaction) m_defaultTransaction = nullptr;
    for (RegisteredStatement* statement : statementsOf(transaction))
        if (m_statements.contains(statement)) statement->forgetTransaction();
}

void TFIBDatabase::endEverything(bool byForce) {
    // Transactions end before statement handles are released; copies are iterated because ending
    // may change the registries.
    for (TFIBTransaction* transaction : QList(m_transactions))
        transaction->endWithConnection(byForce);
    for (RegisteredStatement* statement : QList(m_statements))
        if (m_statements.contains(statement)) statement->releaseHandle();
}

void TFIBDatabase::setConnected(bool connected) {
    // The same state returns with no server call and no signal.
    if (connected == isConnected()) return;
    ISC_STATUS_ARRAY status;
    if (connected) {
        const QByteArray parameters = databaseParameterBlock(m_parameters);
        const QByteArray location = locationBytes(m_location);
        // A local handle is filled and stored only after check passes, so a failed attach leaves
        // the stored handle at zero.
        isc_db_handle handle = 0;
        const KeptSignals kept;
        isc_attach_database(status, 0, location.constData(), &handle,
                            static_cast<short>(parameters.size()), parameters.constData());
        fbstatus::check(status);
        m_native->handle = handle;
    } else {
        // Transactions and statement handles go before the detach; if the detach then fails, check
        // throws and the handle stays set.
        endEverything(false);
        isc_detach_database(status, &m_native->handle);
        fbstatus::check(status);
        m_native->handle = 0;
    }
    emit connectedChanged(connected);
}

void TFIBDatabase::closeByForce() {
    // Read before anything ends, so the signal is emitted only if there was an attachment; the
    // detach status is not checked, and the handle is zeroed either way.
    const bool wasConnected = isConnected();
    endEverything(true);
    if (m_native->handle) {
        ISC_STATUS_ARRAY status;
        isc_detach_database(status, &m_native->handle);
        m_native->handle = 0;
    }
    if (wasConnected) emit connectedChanged(false);
}

void TFIBDatabase::createDatabase() {
    if (isConnected())
        fbstatus::raiseUsageError(
            QStringLiteral("Nie można utworzyć bazy danych przy otwartym połączeniu."));
    const QString lines = m_parameters.join(u'\n');
    // The lines go into the statement in Windows-1250; the error names the characters that cannot
    // be encoded.
    if (!win1250::canEncode(lines))
        fbstatus::raiseLayerError(
            QStringLiteral("Parametry bazy danych zawierają znaki spoza strony kodowej "
                           "Windows-1250: %1.")
                .arg(win1250::unencodableCharacters(lines)));
    // The location stands between double quotes: a quote inside it is doubled, or it
    // would end the string and break the statement.
    QByteArray location = locationBytes(m_location);
    // Example: C:\a"b becomes C:\a""b, so the text reads "C:\a""b".
    location.replace("\"", "\"\"");
    const QByteArray statement = "CREATE DATABASE \"" + location + "\" " + win1250::encode(lines);
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    const KeptSignals kept;
    // Both handles start at zero; the new attachment's handle comes back in handle. Length 0 takes
    // the text as null-terminated, and 1 is the SQL dialect.
    isc_dsql_execute_immediate(status, &handle, &transaction, 0, statement.constData(), 1, nullptr);
    fbstatus::check(status);
    m_native->handle = handle;
    emit connectedChanged(true);
}

void TFIBDatabase::dropDatabase() {
    if (!isConnected()) fbstatus::raiseLayerError(QStringLiteral("Brak połączenia z bazą danych."));
    // Everything ends before the drop; on failure check throws and the handle stays set.
    endEverything(false);
    ISC_STATUS_ARRAY status;
    isc_drop_database(status, &m_native->handle);
    fbstatus::check(status);
    m_native->handle = 0;
    emit connectedChanged(false);
}
