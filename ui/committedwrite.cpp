/*
 * Runs one SQL write on the data module's working statement inside runInTransaction. It returns
 * the affected row count, or nothing on failure. A keyed insert is built on top by taking a new
 * key first. Every call reuses DBFWorkingSQL, replacing its SQL and parameters.
 */
#include "committedwrite.h"

#include "databaseaction.h"
#include "errorlog.h"
#include "tmydatabase.h"

std::optional<int> writeCommittedRows(TmyDataBase& dataModule, const QStringList& sql,
                                      const std::function<void(TFIBQuery&)>& bind,
                                      qint64 errorCode) {
    TFIBQuery& statement = dataModule.DBFWorkingSQL;
    return runInTransaction(dataModule.DBFTransaction, {.code = errorCode}, [&] {
        statement.setSql(sql);
        bind(statement);
        statement.execute();
        // The row count is runInTransaction's result, so its empty result stands for a failure.
        return statement.rowsAffected();
    });
}

bool writeCommitted(TmyDataBase& dataModule, const QStringList& sql,
                    const std::function<void(TFIBQuery&)>& bind, qint64 errorCode) {
    return writeCommittedRows(dataModule, sql, bind, errorCode).has_value();
}

std::optional<qint64> insertCommitted(TmyDataBase& dataModule, int keyType,
                                      const QString& noKeyMessage, const QStringList& sql,
                                      const std::function<void(TFIBQuery&, qint64 key)>& bind,
                                      qint64 errorCode) {
    // When no key can be had, the call stops before any transaction starts.
    const std::optional<int> key = dataModule.newKey(keyType);
    if (!key) {
        errorlog::reportError(noKeyMessage, true, errorCode);
        return std::nullopt;
    }
    // The key is captured by value; bind is referenced, which holds because writeCommitted runs
    // within this call.
    const auto bindWithKey = [&bind, key](TFIBQuery& statement) { bind(statement, *key); };
    if (!writeCommitted(dataModule, sql, bindWithKey, errorCode)) return std::nullopt;
    return *key;
}
