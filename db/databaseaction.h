#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "databaseerror.h"
#include "transactionscope.h"

class TFIBTransaction;

// What a database action that failed leaves to do. The report carries the operation's
// own code; cleanup first puts back what the action left half done (a data set to close,
// a field to reset). A transaction needs no cleanup: the TransactionScope inside the
// action has rolled it back by then.
struct ActionFailure {
    qint64 code = 0;
    std::function<void()> cleanup = {};
    // Follows the server's text after a blank: the object the action failed on.
    QString subject = {};
    // Nobody is told: the caller alone decides what the failure means (it refuses a name
    // whose test failed, say), or it has just reported the same failure.
    bool quiet = false;
};

namespace databaseaction {

// Cleans up after the failed action and reports the error (errorlog::reportError); a lost
// connection goes to the program's handler instead (connectionloss.h).
void fail(const DatabaseError& error, const ActionFailure& failure);

}  // namespace databaseaction

// Runs a database action and gives its value, or true for an action that has none. After
// a DatabaseError the failure is cleaned up and reported with its code, and the result is
// empty (false). Every other exception passes untouched: above all a DatabaseUsageError,
// a fault of the program that must not reach the user as a failure of the database.
template <typename Action>
auto runDatabaseAction(const ActionFailure& failure, Action&& action) {
    using Value = std::invoke_result_t<Action&>;
    try {
        if constexpr (std::is_void_v<Value>) {
            action();
            return true;
        } else {
            return std::optional<Value>(action());
        }
    } catch (const DatabaseError& error) {
        databaseaction::fail(error, failure);
        if constexpr (std::is_void_v<Value>)
            return false;
        else
            return std::optional<Value>();
    }
}

// The action as one piece of work in the transaction: committed when the action returns,
// rolled back when it throws, and the error passes on to the caller.
template <typename Action>
auto inTransaction(TFIBTransaction& transaction, TransactionScope::Leftover leftover,
                   Action&& action) {
    TransactionScope scope(transaction, leftover);
    if constexpr (std::is_void_v<std::invoke_result_t<Action&>>) {
        action();
        scope.commit();
    } else {
        auto value = action();
        scope.commit();
        return value;
    }
}

// The same as a database action: the rollback comes before the cleanup and the report.
template <typename Action>
auto runInTransaction(TFIBTransaction& transaction, TransactionScope::Leftover leftover,
                      const ActionFailure& failure, Action&& action) {
    return runDatabaseAction(failure, [&] { return inTransaction(transaction, leftover, action); });
}

template <typename Action>
auto runInTransaction(TFIBTransaction& transaction, const ActionFailure& failure, Action&& action) {
    return runInTransaction(transaction, TransactionScope::Leftover::Refused, failure,
                            std::forward<Action>(action));
}
