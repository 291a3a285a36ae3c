/*
 * Gives each of the data module's five check data sets its select text, passed as a list of lines
 * to setSelectSql. Each dated check keeps only rows whose date is above zero and lists the latest
 * date first. The report reads the columns by the aliases chosen here, so a renamed alias must be
 * renamed there too.
 */
#include "deadlinecheckstatements.h"

#include "tmydatabase.h"

void setDeadlineCheckStatements(TmyDataBase& dataModule) {
    // The left joins keep an entry that has no order or no matching SLOWNIK code; its O_RDTER,
    // NRZLECENIA and NAZWA then come back empty.
    dataModule.DBFCheckTerminarz.setSelectSql({
        QStringLiteral("SELECT S.OPIS AS O_RDTER, DATATERMINU, OPISTERMINU, INNE, NRZLECENIA, "
                       "NAZWA"),
        QStringLiteral("FROM TERMINY AS T"),
        QStringLiteral("LEFT OUTER JOIN ZLECENIA AS Z ON T.IDZLECENIA=Z.IDZLECENIA"),
        QStringLiteral("LEFT OUTER JOIN SLOWNIK AS S ON T.RDTER=S.KOD"),
        QStringLiteral("WHERE AKT='T' AND DATATERMINU > 0 AND DATATERMINU <= :IDATAOD"),
        QStringLiteral("AND DATATERMINU > :IDATADO"),
        QStringLiteral("ORDER BY DATATERMINU DESC"),
    });
    // Only orders whose STATU is 4 or 5 are listed; the client's name arrives as O_ZLECENIODAWCA,
    // the column the report reads.
    dataModule.DBFCheckTerminZlecen.setSelectSql({
        QStringLiteral("SELECT TERMIN, NRZLECENIA, Z.NAZWA AS ZNAZWA, F.NAZWA AS O_ZLECENIODAWCA"),
        QStringLiteral("FROM ZLECENIA AS Z"),
        QStringLiteral("LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY"),
        QStringLiteral("WHERE STATU IN (4,5) AND TERMIN > 0 AND TERMIN <= :IDATAOD"),
        QStringLiteral("AND TERMIN > :IDATADO"),
        QStringLiteral("ORDER BY TERMIN DESC"),
    });
    // The position's own date is aliased PTERMIN and its name PNAZWA, so that neither is confused
    // with the order's TERMIN and NAZWA.
    dataModule.DBFCheckTerminPozycji.setSelectSql({
        QStringLiteral("SELECT P.TERMIN AS PTERMIN, NRZLECENIA, P.NAZWA AS PNAZWA, Z.NAZWA AS "
                       "ZNAZWA, F.NAZWA AS O_ZLECENIODAWCA"),
        QStringLiteral("FROM POZYCJE AS P"),
        QStringLiteral("LEFT OUTER JOIN ZLECENIA AS Z ON P.IDZLECENIA=Z.IDZLECENIA"),
        QStringLiteral("LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY"),
        QStringLiteral("WHERE STATU IN (4,5) AND STATP IN (8,9) AND P.TERMIN > 0"),
        QStringLiteral("AND P.TERMIN <= :IDATAOD AND P.TERMIN > :IDATADO"),
        QStringLiteral("ORDER BY P.TERMIN DESC"),
    });
    // With no lower bound, every unpaid positive amount whose payment date is today or earlier is
    // listed, however old it is.
    dataModule.DBFCheckPlatnosciPrzeterminowane.setSelectSql({
        QStringLiteral("SELECT TERMINPLAT, DOZAPLATY, NRZLECENIA, Z.NAZWA AS ZNAZWA, F.NAZWA AS "
                       "O_ZLECENIODAWCA"),
        QStringLiteral("FROM ZLECENIA AS Z"),
        QStringLiteral("LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY"),
        QStringLiteral("WHERE STATU IN (4,5,6) AND DOZAPLATY>0 AND CZYZAPLACONO<>'T'"),
        QStringLiteral("AND TERMINPLAT > 0 AND TERMINPLAT <= :IDATAOD"),
        QStringLiteral("ORDER BY TERMIN DESC"),
    });
    // This check takes no parameters: it lists active items of USLTO 2 or 3 whose ILOSC has fallen
    // to their PRZYPOMNIJ level or below.
    dataModule.DBFCheckStanMagazynowy.setSelectSql({
        QStringLiteral("SELECT NAZWA, ILOSC FROM USLUGI"),
        QStringLiteral("WHERE USLTO IN (2,3) AND AKT='T' AND ILOSC<=PRZYPOMNIJ"),
        QStringLiteral("ORDER BY NAZWA DESC"),
    });
}
