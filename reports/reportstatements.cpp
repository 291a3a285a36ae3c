/*
 * Holds the SQL base statements of the list reports and the caption and column pairs behind their
 * sort and date lists. The order statements share one join tail that ends in WHERE 1=1, and the
 * contractor, deadline and service statements also end with an open WHERE clause. A run can
 * therefore append each filter as an AND line and then ORDER BY a column from the lists here. The
 * list columns are the aliases the statements select (O_STATU, ZNETTO and so on), so an item only
 * sorts a statement that selects that name.
 */
#include "reportstatements.h"

namespace reportstatements {

namespace {

// Left outer joins keep an order whose contractor, responsible person, service or dictionary codes
// match nothing; those display columns then come back null. This must stay defined above kOrders
// and kOrderDetails, because namespace-scope objects of one file are initialised in the order they
// are defined and both concatenate it.
const QString kOrderJoins = QStringLiteral(
    " LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY LEFT OUTER JOIN OSOBOWA AS O ON "
    "Z.OPIEKUN=O.NREWID LEFT OUTER JOIN USLUGI AS U ON Z.IDUSLUGI=U.IDUSLUGI LEFT OUTER JOIN "
    "SLOWNIK AS S1 ON Z.RDZLE=S1.KOD LEFT OUTER JOIN SLOWNIK AS S2 ON Z.STATU=S2.KOD WHERE 1=1");

}  // namespace

// One row per order, with display texts in place of keys. The order's own NAZWA, NETTO, VAT and
// BRUTTO get Z-prefixed aliases so they do not collide with F.NAZWA and U.NAZWA, and ZNAZWA and
// ZNETTO are the names the sort list uses.
const QString kOrders =
    QStringLiteral(
        "SELECT LP,F.NAZWA AS O_ZLECENIODAWCA, (O.NAZWISKO || ' ' || O.IMIE || ' (' || O.NREWID "
        "|| ')') AS O_OPIEKUN, U.NAZWA AS O_IDUSLUGI, NRZLECENIA, S1.OPIS AS O_RDZLE, Z.NAZWA AS "
        "ZNAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, S2.OPIS AS O_STATU, NRDOKUMENTU, "
        "CZYZAPLACONO, DOZAPLATY, TERMINPLAT, Z.NETTO AS ZNETTO,Z.VAT AS ZVAT,Z.BRUTTO AS ZBRUTTO "
        "FROM ZLECENIA AS Z") +
    kOrderJoins;

// Adds IDZLECENIA, which reopenForMasterRow reads to load each order's positions, deadlines and
// history. It also adds the contractor's full address with NIP and the order's remark and extra
// text columns.
const QString kOrderDetails =
    QStringLiteral(
        "SELECT IDZLECENIA,(F.NAZWA || ', ' || F.KODPOCZT || ' ' || F.MIASTO || ' ' || F.ADRES "
        "|| ' ' || F.NUMER || ', NIP: ' || F.NIP) AS O_ZLECENIODAWCA, (O.NAZWISKO || ' ' || "
        "O.IMIE || ' (' || O.NREWID || ')') AS O_OPIEKUN, U.NAZWA AS O_IDUSLUGI, NRZLECENIA,LP, "
        "S1.OPIS AS O_RDZLE, Z.NAZWA AS ZNAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, S2.OPIS AS "
        "O_STATU, NRDOKUMENTU, CZYZAPLACONO, DOZAPLATY, TERMINPLAT, Z.NETTO AS ZNETTO,Z.VAT AS "
        "ZVAT,Z.BRUTTO AS ZBRUTTO, UWAGIKLIENTA,UWAGI,MATERIALY,INNE1,INNE2,INNE3 FROM "
        "ZLECENIA AS Z") +
    kOrderJoins;

// Leaves out the row with IDFIRMY 1. Its WHERE clause is already open, so appended filters start
// with AND like the others.
const QString kContractors = QStringLiteral(
    "SELECT NIEUCZCIWY,NAZWA, (F.KODPOCZT || ' ' || MIASTO || ' ' || ADRES || ' ' || NUMER || ' "
    "' || KRAJ) AS ADRES, KONTAKT, S.OPIS AS O_RDKON, NIP,NIPUE,REGON, BANK,ROR, "
    "TELEFON,FAX,EMAIL,WWW, INNE FROM FIRMY AS F LEFT OUTER JOIN SLOWNIK AS S ON F.RDKON=S.KOD "
    "WHERE IDFIRMY<>1");

// A deadline with no order keeps its row, with NRZLECENIA and NAZWA null.
const QString kDeadlines = QStringLiteral(
    "SELECT DATATERMINU, S.OPIS AS O_RDTER, OPISTERMINU,INNE,AKT, NRZLECENIA,NAZWA FROM TERMINY "
    "AS T LEFT OUTER JOIN ZLECENIA AS Z ON T.IDZLECENIA=Z.IDZLECENIA LEFT OUTER JOIN SLOWNIK AS "
    "S ON T.RDTER=S.KOD WHERE 1=1");

const QString kServices = QStringLiteral(
    "SELECT USLTO,S.OPIS AS O_RDUSL, NAZWA,OPISUSLUGI,NETTO,VAT,BRUTTO,ILOSC, PRZYPOMNIJ,AKT "
    "FROM USLUGI AS U LEFT OUTER JOIN SLOWNIK AS S ON U.RDUSL=S.KOD WHERE 1=1");

// Positions and orders both have LP and TERMIN: the order is the position's own.
const QString kEmployeePositions = QStringLiteral(
    "SELECT NRZLECENIA, Z.NAZWA AS ZNAZWA, F.NAZWA AS O_ZLECENIODAWCA, P.NAZWA AS PNAZWA, "
    "U.NAZWA AS O_IDUSLUGI, OPISPOZYCJI, S.OPIS AS O_STATP, DATAOD,P.TERMIN AS PTERMIN FROM "
    "POZYCJE AS P LEFT OUTER JOIN ZLECENIA AS Z ON P.IDZLECENIA = Z.IDZLECENIA LEFT OUTER JOIN "
    "FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY LEFT OUTER JOIN USLUGI AS U ON "
    "P.IDUSLUGI=U.IDUSLUGI LEFT OUTER JOIN SLOWNIK AS S ON P.STATP=S.KOD WHERE "
    "WYKONAWCA=:WYKONAWCA AND STATP IN (8,9) ORDER BY P.LP,DATAOD,P.TERMIN");

// Each list is a function-local static: it is built once on the first call, and every later call
// returns the same list by reference, so callers may keep the reference.
const QList<SortItem>& orderSortItems() {
    static const QList<SortItem> items = {
        {QStringLiteral("Nr zlecenia"), QStringLiteral("NRZLECENIA")},
        {QStringLiteral("LP"), QStringLiteral("LP")},
        {QStringLiteral("Data zlecenia"), QStringLiteral("DATAZLECENIA")},
        {QStringLiteral("Status zlecenia"), QStringLiteral("O_STATU")},
        {QStringLiteral("Rodzaj zlecenia"), QStringLiteral("O_RDZLE")},
        {QStringLiteral("Nazwa zlecenia"), QStringLiteral("ZNAZWA")},
        {QStringLiteral("Zleceniodawca"), QStringLiteral("O_ZLECENIODAWCA")},
        {QStringLiteral("Nazwa usługi"), QStringLiteral("O_IDUSLUGI")},
        {QStringLiteral("Odpowiedzialny"), QStringLiteral("O_OPIEKUN")},
        {QStringLiteral("Termin realizacji"), QStringLiteral("TERMIN")},
        {QStringLiteral("Data realizacji"), QStringLiteral("DATAREALIZACJI")},
        {QStringLiteral("Wartość zlecenia"), QStringLiteral("ZNETTO")},
        {QStringLiteral("Termin płatności"), QStringLiteral("TERMINPLAT")},
    };
    return items;
}

const QList<SortItem>& contractorSortItems() {
    static const QList<SortItem> items = {
        {QStringLiteral("Nazwa kontrahenta"), QStringLiteral("NAZWA")},
        {QStringLiteral("Rodzaj kontrahenta"), QStringLiteral("O_RDKON")},
        {QStringLiteral("NIP"), QStringLiteral("NIP")},
    };
    return items;
}

const QList<SortItem>& deadlineSortItems() {
    static const QList<SortItem> items = {
        {QStringLiteral("Data terminu"), QStringLiteral("DATATERMINU")},
        {QStringLiteral("Rodzaj terminu"), QStringLiteral("O_RDTER")},
        {QStringLiteral("Numer zlecenia"), QStringLiteral("NRZLECENIA")},
        {QStringLiteral("Nazwa zlecenia"), QStringLiteral("NAZWA")},
    };
    return items;
}

const QList<SortItem>& priceListSortItems() {
    static const QList<SortItem> items = {
        {QStringLiteral("Nazwa"), QStringLiteral("NAZWA")},
        {QStringLiteral("Typ usługi"), QStringLiteral("USLTO")},
        {QStringLiteral("Rodzaj usługi"), QStringLiteral("O_RDUSL")},
        {QStringLiteral("Opis usługi"), QStringLiteral("OPISUSLUGI")},
        {QStringLiteral("Wartość"), QStringLiteral("BRUTTO")},
        {QStringLiteral("Ilość"), QStringLiteral("ILOSC")},
    };
    return items;
}

// A combo box index maps straight to an item here; for example, index 3, Termin płatności, makes
// the date filter act on TERMINPLAT.
const QList<SortItem>& orderDateColumns() {
    static const QList<SortItem> items = {
        {QStringLiteral("Data zlecenia"), QStringLiteral("DATAZLECENIA")},
        {QStringLiteral("Termin zlecenia"), QStringLiteral("TERMIN")},
        {QStringLiteral("Data realizacji zlecenia"), QStringLiteral("DATAREALIZACJI")},
        {QStringLiteral("Termin płatności"), QStringLiteral("TERMINPLAT")},
    };
    return items;
}

}  // namespace reportstatements
