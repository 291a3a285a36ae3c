/*
 * Builds, as lists of text lines, the statements behind the deadline check, the start page's order
 * summary and the count made before deleting a contractor. Each statement is a name for the report
 * plus lines whose concatenation is the statement. Values known when building, the day and the
 * contractor's id, are written into the text, while the deadline check keeps named parameters for
 * its caller to bind.
 */
#include "otherstatements.h"

namespace otherstatements {

// The list is built on the first call and the same one is returned by reference after that, so
// callers must not expect a fresh copy.
const QList<Statement>& deadlineChecks() {
    static const QList<Statement> checks = {
        {QStringLiteral("DBFCheckTerminarz"),
         {QStringLiteral(
             "SELECT S.OPIS AS O_RDTER, DATATERMINU, OPISTERMINU, INNE, NRZLECENIA, NAZWA FROM "
             "TERMINY AS T LEFT OUTER JOIN ZLECENIA AS Z ON T.IDZLECENIA=Z.IDZLECENIA LEFT OUTER "
             "JOIN SLOWNIK AS S ON T.RDTER=S.KOD WHERE AKT='T' AND DATATERMINU > 0 AND "
             "DATATERMINU <= :IDATAOD AND DATATERMINU > :IDATADO ORDER BY DATATERMINU DESC")}},
        {QStringLiteral("DBFCheckTerminZlecen"),
         {QStringLiteral(
             "SELECT TERMIN, NRZLECENIA, Z.NAZWA AS ZNAZWA, F.NAZWA AS O_ZLECENIODAWCA FROM "
             "ZLECENIA AS Z LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY WHERE STATU "
             "IN (4,5) AND TERMIN > 0 AND TERMIN <= :IDATAOD AND TERMIN > :IDATADO ORDER BY "
             "TERMIN DESC")}},
        {QStringLiteral("DBFCheckTerminPozycji"),
         {QStringLiteral(
             "SELECT P.TERMIN AS PTERMIN, NRZLECENIA, P.NAZWA AS PNAZWA, Z.NAZWA AS ZNAZWA, "
             "F.NAZWA AS O_ZLECENIODAWCA FROM POZYCJE AS P LEFT OUTER JOIN ZLECENIA AS Z ON "
             "P.IDZLECENIA=Z.IDZLECENIA LEFT OUTER JOIN FIRMY AS F ON "
             "Z.ZLECENIODAWCA=F.IDFIRMY WHERE STATU IN (4,5) AND STATP IN (8,9) AND P.TERMIN > 0 "
             "AND P.TERMIN <= :IDATAOD AND P.TERMIN > :IDATADO ORDER BY P.TERMIN DESC")}},
        {QStringLiteral("DBFCheckPlatnosciPrzeterminowane"),
         {QStringLiteral(
             "SELECT TERMINPLAT, DOZAPLATY, NRZLECENIA, Z.NAZWA AS ZNAZWA, F.NAZWA AS "
             "O_ZLECENIODAWCA FROM ZLECENIA AS Z LEFT OUTER JOIN FIRMY AS F ON "
             "Z.ZLECENIODAWCA=F.IDFIRMY WHERE STATU IN (4,5,6) AND DOZAPLATY>0 AND "
             "CZYZAPLACONO<>'T' AND TERMINPLAT > 0 AND TERMINPLAT <= :IDATAOD ORDER BY TERMIN "
             "DESC")}},
        {QStringLiteral("DBFCheckStanMagazynowy"),
         {QStringLiteral("SELECT NAZWA, ILOSC FROM USLUGI WHERE USLTO IN (2,3) AND AKT='T' AND "
                         "ILOSC<=PRZYPOMNIJ ORDER BY NAZWA DESC")}},
    };
    // Only the payments check lacks :IDATADO, and the stock check has no parameters at all, so a
    // caller binding both names to every check must allow for that.
    return checks;
}

QList<Statement> orderSummary(int today) {
    // For a day yyyymmdd, dividing by 100 leaves yyyymm and by 10000 leaves yyyy. The month bounds
    // are then yyyymm00 and yyyymm32, and the year bounds yyyy0100 and yyyy1232, both exclusive,
    // so every possible day of the period falls between them.
    const QString month = QString::number(today / 100);
    const QString year = QString::number(today / 10000);
    // Shared by the two last entries: the unpaid orders not in status 7 with something to pay,
    // kept in the program's own quoting.
    const QStringList receivables = {QStringLiteral("SELECT COUNT(*),SUM(DOZAPLATY) FROM zlecenia "
                                                    "WHERE STATU <> 7"),
                                     QStringLiteral(" AND CZYZAPLACONO<>\"T\""),
                                     QStringLiteral(" AND DOZAPLATY>0")};
    // "overdue" is the receivables with one more line limiting the payment due day to today or
    // earlier.
    return {
        {QStringLiteral("in preparation"),
         {QStringLiteral("SELECT COUNT(*) FROM zlecenia WHERE STATU = 4")}},
        {QStringLiteral("in progress"),
         {QStringLiteral("SELECT COUNT(*) FROM zlecenia WHERE STATU = 5")}},
        {QStringLiteral("finished this month"),
         {QStringLiteral("SELECT COUNT(*),SUM(BRUTTO) FROM zlecenia WHERE STATU = 6"),
          QStringLiteral(" AND DATAREALIZACJI > ") + month + QStringLiteral("00"),
          QStringLiteral(" AND DATAREALIZACJI < ") + month + QStringLiteral("32")}},
        {QStringLiteral("finished this year"),
         {QStringLiteral("SELECT COUNT(*),SUM(BRUTTO) FROM zlecenia WHERE STATU = 6"),
          QStringLiteral(" AND DATAREALIZACJI > ") + year + QStringLiteral("0100"),
          QStringLiteral(" AND DATAREALIZACJI < ") + year + QStringLiteral("1232")}},
        {QStringLiteral("receivables"), receivables},
        {QStringLiteral("overdue"),
         receivables + QStringList{QStringLiteral(" AND TERMINPLAT<=") + QString::number(today)}},
    };
}

// The id is written into the text as a decimal number rather than bound as a parameter, so each
// contractor yields a different statement text.
Statement contractorOrders(int idfirmy) {
    return {
        QStringLiteral("orders of a contractor"),
        {QStringLiteral("SELECT COUNT(*) FROM ZLECENIA WHERE ZLECENIODAWCA = %1").arg(idfirmy)}};
}

}  // namespace otherstatements
