#include "positionsums.h"

#include "databaseerror.h"
#include "errorlog.h"
#include "tmydatabase.h"
#include "tmydatabase_support.h"

std::optional<PositionSums> sumPositions(TmyDataBase& dataModule, qint64 idzlecenia) {
    TFIBTransaction& transaction = dataModule.DBFMySqlTransaction;
    TFIBQuery& sql = dataModule.mySQL;
    try {
        // One left over by an interrupted operation would refuse to start.
        if (transaction.isActive()) transaction.rollback();
        transaction.start();
        sql.close();
        sql.setSql({QStringLiteral("SELECT SUM(NETTO),SUM(VAT),SUM(BRUTTO) FROM POZYCJE WHERE "
                                   "IDZLECENIA=%1 AND STATP<>11")
                        .arg(idzlecenia)});
        sql.execute();
        // An order without positions sums to NULL, which reads as 0.
        const PositionSums sums{sql.field(0).asFloat(), sql.field(1).asFloat(),
                                sql.field(2).asFloat()};
        sql.close();
        transaction.commit();
        return sums;
    } catch (const DatabaseError& error) {
        sql.close();
        tmydatabase::rollbackAfterError(transaction);
        errorlog::reportError(error.text(), true, kPositionSumsErrorCode);
        return std::nullopt;
    }
}
