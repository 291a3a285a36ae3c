#include "positionsums.h"

#include "amounts.h"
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
        sql.setSql({QStringLiteral("SELECT NETTO,VAT,BRUTTO FROM POZYCJE WHERE "
                                   "IDZLECENIA=%1 AND STATP<>11")
                        .arg(idzlecenia)});
        sql.execute();
        // Each amount counts as the cents it shows, so that positions that agree to the
        // cent add up to sums that agree as well, however the column stores them.
        qint64 netto = 0, vat = 0, brutto = 0;
        for (; !sql.eof(); sql.next()) {
            netto += amounts::cents(sql.field(0).asFloat());
            vat += amounts::cents(sql.field(1).asFloat());
            brutto += amounts::cents(sql.field(2).asFloat());
        }
        const PositionSums sums{netto / 100.0, vat / 100.0, brutto / 100.0};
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
