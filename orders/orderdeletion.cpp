/*
 * Deletes the order under the order list's current row, then its rows in each child table, all
 * inside one run of runInTransaction, and reopens the order list only when that run succeeded.
 */
#include "orderdeletion.h"

#include "databaseaction.h"
#include "messages.h"
#include "tmydatabase.h"

namespace {

const char* const kChildTables[] = {"POZYCJE", "TERMINY", "HISTORIA"};

}  // namespace

bool deleteCurrentOrder(TmyDataBase& dataModule, bool askFirst) {
    TFIBDataSet& orders = dataModule.DBFZlecenia;
    // A closed or empty list has no current row, so nothing is asked and nothing is deleted.
    if (!orders.isOpen() || orders.isEmpty()) return false;
    if (askFirst &&
        !ask(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?")))
        return false;

    const qint64 key = orders.field(QStringLiteral("IDZLECENIA")).asInteger();
    TFIBQuery& sql = dataModule.DBFWorkingSQL;
    ActionFailure failure{.code = kOrderDeleteErrorCode};
    const bool deleted = runInTransaction(dataModule.DBFTransaction, failure, [&] {
        sql.setSql(dataModule.DBFUZlecenia.deleteSql);
        sql.setParamInteger(QStringLiteral("KEYIDZLECENIA"), key);
        sql.execute();
        // Support staff tell a failure on the order's own lists by its code.
        failure.code = kOrderChildrenDeleteErrorCode;
        for (const char* table : kChildTables) {
            sql.setSql({QStringLiteral("DELETE FROM %1 WHERE IDZLECENIA = %2")
                            .arg(QLatin1String(table))
                            .arg(key)});
            sql.execute();
        }
    });
    if (!deleted) return false;
    dataModule.refreshList(ListId::Zlecenia);
    return true;
}
