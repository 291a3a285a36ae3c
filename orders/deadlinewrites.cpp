/*
 * Supplies the three deadline writes as thin wrappers over insertCommitted and writeCommitted.
 * Each passes the matching DBFUTerminy statement and a lambda that binds its parameters. The
 * caller's error code is passed through unchanged.
 */
#include "deadlinewrites.h"

#include "committedwrite.h"
#include "tmydatabase.h"

namespace deadlinewrites {

std::optional<qint64> insertDeadline(TmyDataBase& dataModule, qint64 idzlecenia,
                                     const DeadlineRecord& deadline, qint64 errorCode) {
    // insertCommitted draws the key with kKeyType and hands it to the lambda. The lambda binds it
    // as IDTERMINY next to the order key, before the record's fields.
    return insertCommitted(
        dataModule, kKeyType, kNoKeyMessage, dataModule.DBFUTerminy.insertSql,
        [&](TFIBQuery& sql, qint64 key) {
            sql.setParamInteger(QStringLiteral("IDTERMINY"), key);
            sql.setParamInteger(QStringLiteral("IDZLECENIA"), idzlecenia);
            bindDeadline(sql, deadline);
        },
        errorCode);
}

bool updateDeadline(TmyDataBase& dataModule, qint64 idterminy, const DeadlineRecord& deadline,
                    qint64 errorCode) {
    return writeCommitted(
        dataModule, dataModule.DBFUTerminy.updateSql,
        [&](TFIBQuery& sql) {
            bindDeadline(sql, deadline);
            // Update and delete find the row by KEYIDTERMINY, a parameter apart from the record's
            // own fields.
            sql.setParamInteger(QStringLiteral("KEYIDTERMINY"), idterminy);
        },
        errorCode);
}

bool deleteDeadline(TmyDataBase& dataModule, qint64 idterminy, qint64 errorCode) {
    return writeCommitted(
        dataModule, dataModule.DBFUTerminy.deleteSql,
        [idterminy](TFIBQuery& sql) {
            sql.setParamInteger(QStringLiteral("KEYIDTERMINY"), idterminy);
        },
        errorCode);
}

}  // namespace deadlinewrites
