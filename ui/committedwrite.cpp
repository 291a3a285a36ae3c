#include "committedwrite.h"

#include "databaseerror.h"
#include "errorlog.h"
#include "tmydatabase.h"
#include "transactionscope.h"

bool writeCommitted(TmyDataBase& dataModule, const QStringList& sql,
                    const std::function<void(TFIBQuery&)>& bind, qint64 errorCode) {
    TFIBQuery& statement = dataModule.DBFWorkingSQL;
    try {
        TransactionScope transaction(dataModule.DBFTransaction);
        statement.setSql(sql);
        bind(statement);
        statement.execute();
        statement.close();
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        statement.close();
        errorlog::reportError(error.text(), true, errorCode);
        return false;
    }
}

std::optional<qint64> insertCommitted(TmyDataBase& dataModule, int keyType,
                                      const QString& noKeyMessage, const QStringList& sql,
                                      const std::function<void(TFIBQuery&, qint64 key)>& bind,
                                      qint64 errorCode) {
    const int key = dataModule.newKey(keyType);
    if (key == -1) {
        errorlog::reportError(noKeyMessage, true, errorCode);
        return std::nullopt;
    }
    const bool written = writeCommitted(
        dataModule, sql, [&bind, key](TFIBQuery& statement) { bind(statement, key); }, errorCode);
    return written ? std::optional<qint64>(key) : std::nullopt;
}
