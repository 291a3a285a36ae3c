/*
 * Ties one transaction's start to the constructor and its rollback to the destructor; commit
 * passes straight through. After a commit the destructor's rollback finds nothing active and
 * returns.
 */
#include "transactionscope.h"

#include "databaseerror.h"
#include "tfibtransaction.h"

TransactionScope::TransactionScope(TFIBTransaction& transaction, Leftover leftover)
    : m_transaction(transaction) {
    // Runs before start, which would otherwise throw for a transaction still active.
    if (leftover == Leftover::RolledBack) rollback();
    m_transaction.start();
}

TransactionScope::TransactionScope(TFIBTransaction& transaction, const QStringList& parameters)
    : m_transaction(transaction) {
    m_transaction.start(parameters);
}

TransactionScope::~TransactionScope() {
    rollback();
}

void TransactionScope::commit() {
    m_transaction.commit();
}

void TransactionScope::rollback() {
    if (!m_transaction.isActive()) return;
    try {
        m_transaction.rollback();
    } catch (const DatabaseError&) {
        // Drops the handle without the server, so neither rollback() nor the destructor throws on
        // a DatabaseError.
        m_transaction.forget();
    }
}
