#pragma once

#include <QStringList>

class TFIBTransaction;

// The transaction of one piece of work, a write or a small read: the scope starts it,
// and whatever leaves the scope without commit() - an error, an early return - rolls it
// back. A server that no longer answers has ended the transaction already; the scope then
// only forgets it, so that leaving never throws.
class TransactionScope {
public:
    // A transaction already active when the scope begins: for most work a fault of the
    // program (DatabaseUsageError). The auxiliary transaction, which small reads share, is
    // rolled back instead: an interrupted read must not keep the next one from starting.
    enum class Leftover { Refused, RolledBack };

    explicit TransactionScope(TFIBTransaction& transaction, Leftover leftover = Leftover::Refused);
    // Started with these parameters in place of the transaction's own (TFIBTransaction::start).
    TransactionScope(TFIBTransaction& transaction, const QStringList& parameters);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    void commit();
    // Ends the work early, before the scope does (say, before a message the user reads).
    void rollback();

private:
    TFIBTransaction& m_transaction;
};
