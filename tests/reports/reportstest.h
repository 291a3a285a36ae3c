#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "datamoduletest.h"
#include "listsfixture.h"
#include "tconfigpp.h"
#include "tdmraporty.h"

// The base statements the report catalogue builds its reports from.
namespace reportstatements {

inline const QString kOrderJoins = QStringLiteral(
    " LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY LEFT OUTER JOIN OSOBOWA AS O ON "
    "Z.OPIEKUN=O.NREWID LEFT OUTER JOIN USLUGI AS U ON Z.IDUSLUGI=U.IDUSLUGI LEFT OUTER JOIN "
    "SLOWNIK AS S1 ON Z.RDZLE=S1.KOD LEFT OUTER JOIN SLOWNIK AS S2 ON Z.STATU=S2.KOD WHERE 1=1");
inline const QString kOrders =
    QStringLiteral(
        "SELECT LP,F.NAZWA AS O_ZLECENIODAWCA, (O.NAZWISKO || ' ' || O.IMIE || ' (' || O.NREWID "
        "|| ')') AS O_OPIEKUN, U.NAZWA AS O_IDUSLUGI, NRZLECENIA, S1.OPIS AS O_RDZLE, Z.NAZWA AS "
        "ZNAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, S2.OPIS AS O_STATU, NRDOKUMENTU, "
        "CZYZAPLACONO, DOZAPLATY, TERMINPLAT, Z.NETTO AS ZNETTO,Z.VAT AS ZVAT,Z.BRUTTO AS ZBRUTTO "
        "FROM ZLECENIA AS Z") +
    kOrderJoins;
inline const QString kOrderDetails =
    QStringLiteral(
        "SELECT IDZLECENIA,(F.NAZWA || ', ' || F.KODPOCZT || ' ' || F.MIASTO || ' ' || F.ADRES "
        "|| ' ' || F.NUMER || ', NIP: ' || F.NIP) AS O_ZLECENIODAWCA, (O.NAZWISKO || ' ' || "
        "O.IMIE || ' (' || O.NREWID || ')') AS O_OPIEKUN, U.NAZWA AS O_IDUSLUGI, NRZLECENIA,LP, "
        "S1.OPIS AS O_RDZLE, Z.NAZWA AS ZNAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, S2.OPIS AS "
        "O_STATU, NRDOKUMENTU, CZYZAPLACONO, DOZAPLATY, TERMINPLAT, Z.NETTO AS ZNETTO,Z.VAT AS "
        "ZVAT,Z.BRUTTO AS ZBRUTTO, UWAGIKLIENTA,UWAGI,MATERIALY,INNE1,INNE2,INNE3 FROM "
        "ZLECENIA AS Z") +
    kOrderJoins;
inline const QString kContractors = QStringLiteral(
    "SELECT NIEUCZCIWY,NAZWA, (F.KODPOCZT || ' ' || MIASTO || ' ' || ADRES || ' ' || NUMER || ' "
    "' || KRAJ) AS ADRES, KONTAKT, S.OPIS AS O_RDKON, NIP,NIPUE,REGON, BANK,ROR, "
    "TELEFON,FAX,EMAIL,WWW, INNE FROM FIRMY AS F LEFT OUTER JOIN SLOWNIK AS S ON F.RDKON=S.KOD "
    "WHERE IDFIRMY<>1");
inline const QString kDeadlines = QStringLiteral(
    "SELECT DATATERMINU, S.OPIS AS O_RDTER, OPISTERMINU,INNE,AKT, NRZLECENIA,NAZWA FROM TERMINY "
    "AS T LEFT OUTER JOIN ZLECENIA AS Z ON T.IDZLECENIA=Z.IDZLECENIA LEFT OUTER JOIN SLOWNIK AS "
    "S ON T.RDTER=S.KOD WHERE 1=1");
inline const QString kServices = QStringLiteral(
    "SELECT USLTO,S.OPIS AS O_RDUSL, NAZWA,OPISUSLUGI,NETTO,VAT,BRUTTO,ILOSC, PRZYPOMNIJ,AKT "
    "FROM USLUGI AS U LEFT OUTER JOIN SLOWNIK AS S ON U.RDUSL=S.KOD WHERE 1=1");
inline const QString kEmployeePositions = QStringLiteral(
    "SELECT NRZLECENIA, Z.NAZWA AS ZNAZWA, F.NAZWA AS O_ZLECENIODAWCA, P.NAZWA AS PNAZWA, "
    "U.NAZWA AS O_IDUSLUGI, OPISPOZYCJI, S.OPIS AS O_STATP, DATAOD,P.TERMIN AS PTERMIN FROM "
    "POZYCJE AS P LEFT OUTER JOIN ZLECENIA AS Z ON P.IDZLECENIA = Z.IDZLECENIA LEFT OUTER JOIN "
    "FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY LEFT OUTER JOIN USLUGI AS U ON "
    "P.IDUSLUGI=U.IDUSLUGI LEFT OUTER JOIN SLOWNIK AS S ON P.STATP=S.KOD WHERE "
    "WYKONAWCA=:WYKONAWCA AND STATP IN (8,9) ORDER BY LP,DATAOD,TERMIN");

}  // namespace reportstatements

// The report module over a database with a few rows of every table, the own company
// filled in, and remarks, extra fields and addresses that the fixture rows leave empty.
class ReportsTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        run(listRows());
        run(
            {"UPDATE FIRMY SET NAZWA='Drukarnia Zefir', KODPOCZT='00-950', MIASTO='Warszawa', "
             "ADRES='Prosta', NUMER='5', NIP='5250000000' WHERE IDFIRMY=1",
             "UPDATE ZLECENIA SET UWAGIKLIENTA='Dostawa do 10:00', UWAGI='Bez folii', "
             "MATERIALY='Papier kredowy', INNE1='czerwony', INNE2='duży' WHERE IDZLECENIA=1",
             "UPDATE FIRMY SET KODPOCZT='38-400', ADRES='ul. Długa 5' || ASCII_CHAR(10) || "
             "ASCII_CHAR(13) || 'lok. 2' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'piętro 1', "
             "NUMER='7', KRAJ='Polska' WHERE IDFIRMY=5",
             "INSERT INTO USLUGI VALUES (4, 9, 0, 'Zestaw', NULL, 0, 0, 0, 0, 0, 'T')"});
        options.uzyjInne1 = true;
        options.nazwaInne1 = QStringLiteral("Kolor");
        options.nazwaInne2 = QStringLiteral("Rozmiar");
        raporty.commonValues().issueDate = [this] { return issueDate; };
    }

    // Opens a data set of the data module with the statement and its sort column.
    TFIBDataSet& open(TFIBDataSet& dataSet, const QString& select, const QString& sort) {
        QStringList lines{select};
        if (!sort.isEmpty()) lines << QStringLiteral("ORDER BY") << sort;
        dataSet.setSelectSql(lines);
        EXPECT_TRUE(dataModule.refreshDataSet(dataSet));
        return dataSet;
    }

    QString value(const QString& name) { return raporty.reportValue(name); }

    TconfigPP options;
    std::optional<QString> issueDate;
    TDMRaporty raporty{dataModule, options, QStringLiteral(QUILVANE_PROGRAM_DIR)};
};

// A name and the text it is to give.
struct Expected {
    const char* name;
    const char* text;
};

// Every variable of the table, in order, with the variable's name in a failure.
template <typename Values>
void expectValues(Values&& values, std::initializer_list<Expected> table) {
    for (const Expected& e : table)
        EXPECT_EQ(values(QString::fromLatin1(e.name)), QString::fromUtf8(e.text)) << e.name;
}
