#include "positionsums.h"

#include "amounts.h"
#include "auxiliaryread.h"
#include "tmydatabase.h"

std::optional<PositionSums> sumPositions(TmyDataBase& dataModule, qint64 idzlecenia) {
    const QString select =
        QStringLiteral("SELECT NETTO,VAT,BRUTTO FROM POZYCJE WHERE IDZLECENIA=%1 AND STATP<>11")
            .arg(idzlecenia);
    return readAuxiliary(dataModule, {select}, {.code = kPositionSumsErrorCode},
                         [](TFIBQuery& sql) {
                             sql.execute();
                             // Each amount counts as the cents it shows, so that positions
                             // that agree to the cent add up to sums that agree as well,
                             // however the column stores them.
                             qint64 netto = 0, vat = 0, brutto = 0;
                             for (; !sql.eof(); sql.next()) {
                                 netto += amounts::cents(sql.field(0).asFloat());
                                 vat += amounts::cents(sql.field(1).asFloat());
                                 brutto += amounts::cents(sql.field(2).asFloat());
                             }
                             return PositionSums{netto / 100.0, vat / 100.0, brutto / 100.0};
                         });
}
