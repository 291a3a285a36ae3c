/*
 * Holds the fixed select texts of the program's lists as ListDefinition values, built once and
 * looked up by ListId. Each text is laid out by line number through numberedLines. A WHERE 1=1
 * line lets a condition appended after it start with AND, as keyedStatements appends its key
 * condition. definitions() builds all of them on first use, and listDefinition indexes that list
 * by the id's number, so its order must follow ListId, as allLists() does. The display hooks of
 * each definition name columns as the select list names them, aliases included.
 */
#include "listdefinitions.h"

#include <initializer_list>
#include <utility>

namespace {

// A select text of `count` lines given by the lines that hold something; every other
// line is empty. The data module writes into lines by number, so the numbers below
// are the ones the list's operations rely on.
QStringList numberedLines(int count, std::initializer_list<std::pair<int, const char*>> lines) {
    // Each number must be below count, since text[number] writes into a line already made; a
    // number given twice keeps its last content. Example: count 3 with {0, "SELECT"} gives
    // "SELECT", "", "".
    QStringList text;
    for (int i = 0; i < count; ++i) text.append(QString());
    for (const auto& [number, content] : lines) text[number] = QString::fromUtf8(content);
    return text;
}

ListDefinition employees() {
    // The numbers after the text name empty lines of it: 31 lies between WHERE on 29 and ORDER BY
    // on 35, while 37 and 38 come after ORDER BY. The -1 stands where some other lists give such a
    // line number.
    return {ListId::Employees,
            QStringLiteral("DBFEmployees"),
            numberedLines(40, {{0, "SELECT"},
                               {2, "NREWID,NIP,"},
                               {3, "NAZWISKO,IMIE,"},
                               {4, "(NAZWISKO || ' ' || IMIE) AS PRACOWNIK,"},
                               {5, "ADRES,NUMER,KOD,MIASTO,KRAJ,"},
                               {6, "TELEFON,KONTAKT,"},
                               {7, "EMAIL,INNE"},
                               {9, "FROM"},
                               {11, "OSOBOWA"},
                               {29, "WHERE 1=1"},
                               {35, "ORDER BY"}}),
            {31},
            -1,
            37,
            38,
            QStringLiteral("NAZWISKO"),
            {},
            9001,
            QStringLiteral("NREWID")};
}

// The own company (IDFIRMY 1) is read through this text with line 7 changed to
// "WHERE IDFIRMY=1"; the chooser's four filters go into lines 9 to 12.
ListDefinition firms() {
    return {ListId::Firms,
            QStringLiteral("DBFFirms"),
            numberedLines(21, {{0, "SELECT"},
                               {2, "IDFIRMY,RDKON,S.OPIS AS O_RDKON,NAZWA,F.KODPOCZT,"},
                               {3, "MIASTO,ADRES,NUMER,KRAJ,NIP,NIPUE,REGON,"},
                               {4, "BANK,ROR,TELEFON,FAX,EMAIL,WWW,KONTAKT,INNE,NIEUCZCIWY"},
                               {6, "FROM FIRMY AS F LEFT OUTER JOIN SLOWNIK AS S ON F.RDKON=S.KOD"},
                               {7, "WHERE IDFIRMY<>1"},
                               {15, "ORDER BY "}}),
            {9, 10, 11, 12},
            -1,
            16,
            17,
            QStringLiteral("NAZWA"),
            {{QStringLiteral("NIEUCZCIWY"), DisplayKind::DishonestFlag}},
            231243,
            QStringLiteral("F.IDFIRMY"),
            true};
}

ListDefinition terminy() {
    return {ListId::Terminy,
            QStringLiteral("DBFTerminy"),
            numberedLines(22, {{0, "SELECT"},
                               {2, "IDTERMINY,DATATERMINU,"},
                               {3, "RDTER,S.OPIS AS O_RDTER,"},
                               {4, "OPISTERMINU,INNE,AKT"},
                               {6, "FROM TERMINY AS T"},
                               {7, "LEFT OUTER JOIN SLOWNIK AS S ON T.RDTER=S.KOD"},
                               {9, "WHERE 1=1"},
                               {17, "ORDER BY "}}),
            {11, 12, 13},
            14,
            20,
            21,
            QStringLiteral("DATATERMINU"),
            {{QStringLiteral("DATATERMINU"), DisplayKind::Date}},
            181306,
            QStringLiteral("T.IDTERMINY")};
}

// IDZLECENIA is named without an alias although TERMINY and ZLECENIA both have it.
// Dialect 1 only warns and takes one of the two, which one depending on the joins;
// they are equal by the join, so the value is the deadline's own as long as its order
// exists (for a deadline whose order is gone this list shows it empty).
ListDefinition terminarzGlobalny() {
    // Against terminy, the join to ZLECENIA and the extra select line shift the numbers: WHERE is
    // on 12 instead of 9, and the empty lines after it run from 14 to 17 instead of 11 to 14.
    return {ListId::TerminarzGlobalny,
            QStringLiteral("DBFTerminarzGlobalny"),
            numberedLines(24, {{0, "SELECT"},
                               {2, "IDTERMINY,DATATERMINU,"},
                               {3, "RDTER,S.OPIS AS O_RDTER,"},
                               {4, "OPISTERMINU,INNE,AKT,"},
                               {5, "IDZLECENIA,NRZLECENIA,NAZWA  "},
                               {7, "FROM TERMINY AS T"},
                               {9, "LEFT OUTER JOIN ZLECENIA AS Z ON T.IDZLECENIA=Z.IDZLECENIA"},
                               {10, "LEFT OUTER JOIN SLOWNIK AS S ON T.RDTER=S.KOD"},
                               {12, "WHERE 1=1"},
                               {20, "ORDER BY "}}),
            {14, 15, 16},
            17,
            22,
            23,
            QStringLiteral("DATATERMINU"),
            {{QStringLiteral("DATATERMINU"), DisplayKind::Date}},
            191048,
            QStringLiteral("T.IDTERMINY"),
            true};
}

ListDefinition uslugi() {
    // NETTO, VAT, BRUTTO, ILOSC and PRZYPOMNIJ show with two decimals and the system separator,
    // while USLTO shows its stored 1, 2 or 3 as a word. O_RDUSL is the alias of the SLOWNIK
    // description, not a column of USLUGI.
    return {ListId::Uslugi,
            QStringLiteral("DBFUslugi"),
            numberedLines(24, {{0, "SELECT"},
                               {2, "IDUSLUGI,USLTO,RDUSL,S.OPIS AS O_RDUSL,"},
                               {3, "NAZWA,OPISUSLUGI,NETTO,VAT,BRUTTO,ILOSC,"},
                               {4, "PRZYPOMNIJ,AKT"},
                               {6, "FROM USLUGI AS U"},
                               {7, "LEFT OUTER JOIN SLOWNIK AS S ON U.RDUSL=S.KOD"},
                               {9, "WHERE 1=1"},
                               {17, "ORDER BY "}}),
            {11, 12, 13},
            14,
            21,
            22,
            QStringLiteral("O_RDUSL"),
            {{QStringLiteral("USLTO"), DisplayKind::ServiceType},
             {QStringLiteral("NETTO"), DisplayKind::Amount},
             {QStringLiteral("VAT"), DisplayKind::Amount},
             {QStringLiteral("BRUTTO"), DisplayKind::Amount},
             {QStringLiteral("ILOSC"), DisplayKind::Amount},
             {QStringLiteral("PRZYPOMNIJ"), DisplayKind::Amount}},
            241856,
            QStringLiteral("U.IDUSLUGI")};
}

// IDUSLUGI is named without an alias although ZLECENIA and USLUGI both have it;
// dialect 1 only warns, and the join makes either column the order's own service
// as long as that service exists.
ListDefinition zlecenia() {
    // NAZWA is taken from ZLECENIA, FIRMY and USLUGI, and NETTO, VAT and BRUTTO from both ZLECENIA
    // and USLUGI. So each column taken gets an alias that is its own result name, and the amount
    // hooks name those aliases. SLOWNIK is joined twice, as S1 for RDZLE and S2 for STATU, since
    // each code needs its own row of it.
    return {
        ListId::Zlecenia,
        QStringLiteral("DBFZlecenia"),
        numberedLines(
            32, {{0, "SELECT"},
                 {1,
                  "IDZLECENIA,ZLECENIODAWCA,F.NAZWA AS O_ZLECENIODAWCA, OPIEKUN,(O.NAZWISKO || ' ' "
                  "|| O.IMIE || ' (' || O.NREWID || ')') AS O_OPIEKUN,"},
                 {2,
                  "IDUSLUGI,U.NAZWA AS O_IDUSLUGI,NRZLECENIA,RDZLE, S1.OPIS AS O_RDZLE, Z.NAZWA AS "
                  "ZNAZWA,UWAGIKLIENTA,UWAGI,MATERIALY,DATAZLECENIA,TERMIN,"},
                 {3,
                  "DATAREALIZACJI,STATU,S2.OPIS AS O_STATU,NRDOKUMENTU,CZYZAPLACONO, "
                  "DOZAPLATY,TERMINPLAT,Z.NETTO AS ZNETTO,Z.VAT AS ZVAT,Z.BRUTTO AS ZBRUTTO,"},
                 {4, "INNE1,INNE2,INNE3,LP"},
                 {9, "FROM ZLECENIA AS Z"},
                 {10, "LEFT OUTER JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY"},
                 {11, "LEFT OUTER JOIN OSOBOWA AS O ON Z.OPIEKUN=O.NREWID"},
                 {12, "LEFT OUTER JOIN USLUGI AS U ON Z.IDUSLUGI=U.IDUSLUGI"},
                 {13, "LEFT OUTER JOIN SLOWNIK AS S1 ON Z.RDZLE=S1.KOD"},
                 {14, "LEFT OUTER JOIN SLOWNIK AS S2 ON Z.STATU=S2.KOD"},
                 {15, "WHERE 1=1"},
                 {24, "ORDER BY "}}),
        {17, 18, 19, 20, 21},
        -1,
        26,
        27,
        QStringLiteral("NRZLECENIA"),
        {{QStringLiteral("DATAZLECENIA"), DisplayKind::Date},
         {QStringLiteral("TERMIN"), DisplayKind::Date},
         {QStringLiteral("DATAREALIZACJI"), DisplayKind::Date},
         {QStringLiteral("TERMINPLAT"), DisplayKind::Date},
         {QStringLiteral("ZNETTO"), DisplayKind::Amount},
         {QStringLiteral("ZVAT"), DisplayKind::Amount},
         {QStringLiteral("ZBRUTTO"), DisplayKind::Amount},
         {QStringLiteral("DOZAPLATY"), DisplayKind::Amount}},
        111750,
        QStringLiteral("Z.IDZLECENIA"),
        true};
}

// IDUSLUGI is ambiguous here as in the order list (POZYCJE and USLUGI); the server
// takes the service's column, so a position whose service is gone shows it empty.
ListDefinition pozycje() {
    // ILOSC, NETTO, VAT and BRUTTO exist in both POZYCJE and USLUGI, so those of POZYCJE come as
    // PILOSC, PNETTO, PVAT and PBRUTTO, and the hooks use these names.
    return {ListId::Pozycje,
            QStringLiteral("DBFPozycje"),
            numberedLines(
                31, {{0, "SELECT"},
                     {2, "IDPOZYCJE,"},
                     {3,
                      "WYKONAWCA,(O.NAZWISKO || ' ' || O.IMIE || ' (' || O.NREWID || ')') AS "
                      "O_WYKONAWCA,"},
                     {4, "IDUSLUGI,U.NAZWA AS O_IDUSLUGI,LP,P.NAZWA AS PNAZWA,OPISPOZYCJI,"},
                     {5, "STATP,S.OPIS AS O_STATP,DATAOD,TERMIN,"},
                     {6, "P.ILOSC AS PILOSC,P.NETTO AS PNETTO,P.VAT AS PVAT,P.BRUTTO AS PBRUTTO"},
                     {8, "FROM POZYCJE AS P"},
                     {10, "LEFT OUTER JOIN OSOBOWA AS O ON P.WYKONAWCA=O.NREWID"},
                     {11, "LEFT OUTER JOIN USLUGI AS U ON P.IDUSLUGI=U.IDUSLUGI"},
                     {12, "LEFT OUTER JOIN SLOWNIK AS S ON P.STATP=S.KOD"},
                     {14, "WHERE 1=1"},
                     {23, "ORDER BY "}}),
            {16, 17, 18},
            -1,
            25,
            26,
            QStringLiteral("LP"),
            {{QStringLiteral("DATAOD"), DisplayKind::Date},
             {QStringLiteral("TERMIN"), DisplayKind::Date},
             {QStringLiteral("PNETTO"), DisplayKind::Amount},
             {QStringLiteral("PVAT"), DisplayKind::Amount},
             {QStringLiteral("PBRUTTO"), DisplayKind::Amount},
             {QStringLiteral("PILOSC"), DisplayKind::Amount}},
            181738,
            QStringLiteral("P.IDPOZYCJE")};
}

// O_WYKONAWCA joins surname, first name and NREWID in parentheses, as the position list does.
// Where no OSOBOWA row matches, the LEFT OUTER JOIN gives nulls, and a concatenation with a null
// is null, so the column shows empty.
ListDefinition historia() {
    return {
        ListId::Historia,
        QStringLiteral("DBFHistoria"),
        numberedLines(23, {{0, "SELECT"},
                           {2, "IDHISTORIA,"},
                           {3,
                            "WYKONAWCA,(O.NAZWISKO || ' ' || O.IMIE || ' (' || O.NREWID || ')') AS "
                            "O_WYKONAWCA,"},
                           {4, "DATACZYNNOSCI,NAZWA,OPISHISTORII"},
                           {6, "FROM HISTORIA AS H"},
                           {8, "LEFT OUTER JOIN OSOBOWA AS O ON H.WYKONAWCA=O.NREWID"},
                           {10, "WHERE 1=1"},
                           {19, "ORDER BY "}}),
        {12, 13, 14},
        -1,
        21,
        22,
        QStringLiteral("DATACZYNNOSCI"),
        {{QStringLiteral("DATACZYNNOSCI"), DisplayKind::Date}},
        181906,
        QStringLiteral("H.IDHISTORIA")};
}

const QList<ListDefinition>& definitions() {
    // In the order of ListId, so that an id is its index.
    static const QList<ListDefinition> all = {employees(),         firms(),   terminy(),
                                              terminarzGlobalny(), uslugi(),  zlecenia(),
                                              pozycje(),           historia()};
    // Built on the first call; a function-local static is initialised once even with several
    // threads, and the references handed out stay valid for the run.
    return all;
}

}  // namespace

const ListDefinition& listDefinition(ListId id) {
    // The id's number must be one of the eight indexes of definitions(); at() checks that only in
    // debug builds.
    return definitions().at(static_cast<int>(id));
}

const QList<ListId>& allLists() {
    // The same eight ids in the same order as definitions().
    static const QList<ListId> ids = {ListId::Employees,         ListId::Firms,   ListId::Terminy,
                                      ListId::TerminarzGlobalny, ListId::Uslugi,  ListId::Zlecenia,
                                      ListId::Pozycje,           ListId::Historia};
    return ids;
}
