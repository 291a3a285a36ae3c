/*
 * Supplies the three history writes as thin wrappers over insertCommitted and writeCommitted with
 * DBFUHistoria's statements, passing the caller's error code through unchanged.
 */
#include "historywrites.h"

#include "committedwrite.h"
#include "tmydatabase.h"

namespace historywrites {

std::optional<qint64> insertEntry(TmyDataBase& dataModule, qint64 idzlecenia,
                                  const HistoryRecord& entry, qint64 errorCode) {
    // insertCommitted draws the new key with kKeyType and hands it to the lambda. The lambda binds
    // it as IDHISTORIA together with the owning order's key, before the entry's fields.
    return insertCommitted(
        dataModule, kKeyType, kNoKeyMessage, dataModule.DBFUHistoria.insertSql,
        [&](TFIBQuery& sql, qint64 key) {
            sql.setParamInteger(QStringLiteral("IDHISTORIA"), key);
            sql.setParamInteger(QStringLiteral("IDZLECENIA"), idzlecenia);
            bindHistoryEntry(sql, entry);
        },
        errorCode);
}

bool updateEntry(TmyDataBase& dataModule, qint64 idhistoria, const HistoryRecord& entry,
                 qint64 errorCode) {
    return writeCommitted(
        dataModule, dataModule.DBFUHistoria.updateSql,
        [&](TFIBQuery& sql) {
            bindHistoryEntry(sql, entry);
            // The row is found by KEYIDHISTORIA, a parameter separate from the bound fields.
            sql.setParamInteger(QStringLiteral("KEYIDHISTORIA"), idhistoria);
        },
        errorCode);
}

bool deleteEntry(TmyDataBase& dataModule, qint64 idhistoria, qint64 errorCode) {
    return writeCommitted(
        dataModule, dataModule.DBFUHistoria.deleteSql,
        [idhistoria](TFIBQuery& sql) {
            sql.setParamInteger(QStringLiteral("KEYIDHISTORIA"), idhistoria);
        },
        errorCode);
}

}  // namespace historywrites
