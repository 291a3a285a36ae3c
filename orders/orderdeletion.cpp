#include "orderdeletion.h"

#include "databaseerror.h"
#include "errorlog.h"
#include "messages.h"
#include "tmydatabase.h"
#include "transactionscope.h"

namespace {

const char* const kChildTables[] = {"POZYCJE", "TERMINY", "HISTORIA"};

}  // namespace

bool deleteCurrentOrder(TmyDataBase& dataModule, bool askFirst) {
    TFIBDataSet& orders = dataModule.DBFZlecenia;
    if (!orders.isOpen() || orders.isEmpty()) return false;
    if (askFirst &&
        !ask(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?")))
        return false;

    const qint64 key = orders.field(QStringLiteral("IDZLECENIA")).asInteger();
    TFIBQuery& sql = dataModule.DBFWorkingSQL;
    long long failureCode = kOrderDeleteErrorCode;
    try {
        TransactionScope transaction(dataModule.DBFTransaction);
        sql.setSql(dataModule.DBFUZlecenia.deleteSql);
        sql.setParamInteger(QStringLiteral("KEYIDZLECENIA"), key);
        sql.execute();
        failureCode = kOrderChildrenDeleteErrorCode;
        for (const char* table : kChildTables) {
            sql.setSql({QStringLiteral("DELETE FROM %1 WHERE IDZLECENIA = %2")
                            .arg(QLatin1String(table))
                            .arg(key)});
            sql.execute();
        }
        sql.close();
        transaction.commit();
    } catch (const DatabaseError& error) {
        sql.close();
        errorlog::reportError(error.text(), true, failureCode);
        return false;
    }
    dataModule.refreshList(ListId::Zlecenia);
    return true;
}
