#pragma once

#include <QStringList>

#include "databaseaction.h"
#include "tmydatabase.h"

// A small read, or a change of one statement, in the data module's auxiliary transaction
// (DBFMySqlTransaction) through its statement mySQL, committed at once. An auxiliary
// transaction that an interrupted operation left active is rolled back first. read gets
// the statement with the text set and gives the result. A DatabaseError passes on to the
// caller, rolled back: for a caller that tells the failure in a way of its own.
template <typename Read>
auto inAuxiliaryTransaction(TmyDataBase& dataModule, const QStringList& sql, Read&& read) {
    return inTransaction(dataModule.DBFMySqlTransaction, TransactionScope::Leftover::RolledBack,
                         [&] {
                             TFIBQuery& query = dataModule.mySQL;
                             query.close();
                             query.setSql(sql);
                             return read(query);
                         });
}

// The same as a database action: after a database error the result is empty, and the
// failure is told as ActionFailure says.
template <typename Read>
auto readAuxiliary(TmyDataBase& dataModule, const QStringList& sql, const ActionFailure& failure,
                   Read&& read) {
    return runDatabaseAction(failure,
                             [&] { return inAuxiliaryTransaction(dataModule, sql, read); });
}
