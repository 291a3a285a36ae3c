#pragma once

#include "tfibtransaction.h"
#include "tmydatabase_support.h"

// The write transaction started for one piece of work: whatever leaves the scope
// without commit() - an error, an early return - undoes the work.
class WriteTransaction {
public:
    explicit WriteTransaction(TFIBTransaction& transaction) : m_transaction(transaction) {
        m_transaction.start();
    }
    ~WriteTransaction() { rollback(); }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit() { m_transaction.commit(); }
    void rollback() {
        if (m_transaction.isActive()) tmydatabase::rollbackAfterError(m_transaction);
    }

private:
    TFIBTransaction& m_transaction;
};
