#include "schema.h"

#include <climits>
#include <stdexcept>
#include <utility>

namespace schema {

namespace {

constexpr bool kRequired = true;

Column integer(const QString& name, bool required = false) {
    return {name, ColumnType::Integer, 0, required};
}

// Amounts and quantities: single precision until version 4, see declareTypeChanges().
Column amount(const QString& name) {
    return {name, ColumnType::DoublePrecision, 0, false};
}

Column character(const QString& name, int length, bool required = false) {
    return {name, ColumnType::Char, length, required};
}

Column varchar(const QString& name, int length, bool required = false) {
    return {name, ColumnType::Varchar, length, required};
}

QList<Table> declareTables() {
    return {
        {"SYSTEM",
         {character("RODZAJ", 5, kRequired), varchar("KLUCZ", 20, kRequired),
          varchar("WARTOSC", 200)},
         {"RODZAJ", "KLUCZ"}},
        {"USERZY",
         {varchar("NAZWA", 20, kRequired), varchar("HASLO", 20, kRequired), varchar("OPIS", 100),
          character("SUPERVISOR", 1, kRequired)},
         {"NAZWA"}},
        {"UPRAWNIENIA",
         {varchar("NAZWA", 20, kRequired), varchar("UPR", 3, kRequired)},
         {"NAZWA", "UPR"}},
        {"NOTATKI",
         {integer("IDNOTATKI", kRequired), varchar("DATA", 10), varchar("OPIS", 254),
          varchar("RESERVED", 10)},
         {"IDNOTATKI"}},
        {"OSOBOWA",
         {varchar("NREWID", 20, kRequired), varchar("NIP", 13), varchar("NAZWISKO", 50, kRequired),
          varchar("IMIE", 30, kRequired), varchar("ADRES", 50), varchar("NUMER", 10),
          varchar("KOD", 10), varchar("MIASTO", 50), varchar("KRAJ", 30), varchar("TELEFON", 100),
          varchar("KONTAKT", 2000), varchar("INNE", 2000), varchar("EMAIL", 100)},
         {"NREWID"}},
        {"FIRMY",
         {integer("IDFIRMY", kRequired),
          integer("RDKON"),
          varchar("NAZWA", 254, kRequired),
          varchar("KODPOCZT", 10),
          varchar("MIASTO", 50),
          varchar("ADRES", 80),
          varchar("NUMER", 10),
          varchar("KRAJ", 30),
          varchar("NIP", 13),
          varchar("NIPUE", 20),
          varchar("REGON", 9),
          varchar("BANK", 100),
          varchar("ROR", 40),
          varchar("TELEFON", 100),
          varchar("FAX", 100),
          varchar("EMAIL", 100),
          varchar("WWW", 100),
          varchar("KONTAKT", 2000),
          varchar("INNE", 2000),
          character("NIEUCZCIWY", 1)},
         {"IDFIRMY"}},
        {"SLOWNIK",
         {integer("KOD", kRequired), character("IDSLOWNIK", 5, kRequired),
          varchar("OPIS", 100, kRequired), varchar("UZUP1", 20), varchar("UZUP2", 20)},
         {"KOD"}},
        {"ZLECENIA",
         {integer("IDZLECENIA", kRequired),
          {"LP", ColumnType::Integer, 0, kRequired, 3},
          integer("ZLECENIODAWCA", kRequired),
          varchar("OPIEKUN", 20),
          integer("IDUSLUGI"),
          varchar("NRZLECENIA", 30),
          integer("RDZLE"),
          varchar("NAZWA", 200),
          varchar("UWAGIKLIENTA", 2000),
          varchar("UWAGI", 2000),
          varchar("MATERIALY", 2000),
          integer("DATAZLECENIA"),
          integer("TERMIN"),
          integer("DATAREALIZACJI"),
          integer("STATU"),
          varchar("NRDOKUMENTU", 50),
          character("CZYZAPLACONO", 1, kRequired),
          amount("DOZAPLATY"),
          integer("TERMINPLAT"),
          amount("NETTO"),
          amount("VAT"),
          amount("BRUTTO"),
          varchar("INNE1", 254),
          varchar("INNE2", 254),
          varchar("INNE3", 254)},
         {"IDZLECENIA"}},
        {"POZYCJE",
         {integer("IDPOZYCJE", kRequired), varchar("WYKONAWCA", 20),
          integer("IDZLECENIA", kRequired), integer("IDUSLUGI", kRequired), integer("LP"),
          varchar("NAZWA", 254), varchar("OPISPOZYCJI", 2000), integer("STATP"), integer("DATAOD"),
          integer("TERMIN"), amount("ILOSC"), amount("NETTO"), amount("VAT"), amount("BRUTTO")},
         {"IDPOZYCJE"}},
        {"TERMINY",
         {integer("IDTERMINY", kRequired), integer("IDZLECENIA", kRequired),
          integer("DATATERMINU", kRequired), integer("RDTER"), varchar("OPISTERMINU", 2000),
          varchar("INNE", 254), character("AKT", 1, kRequired)},
         {"IDTERMINY"}},
        {"HISTORIA",
         {integer("IDHISTORIA", kRequired), varchar("WYKONAWCA", 20),
          integer("IDZLECENIA", kRequired), integer("DATACZYNNOSCI"),
          varchar("NAZWA", 254, kRequired), varchar("OPISHISTORII", 2000)},
         {"IDHISTORIA"}},
        {"USLUGI",
         {integer("IDUSLUGI", kRequired), integer("USLTO", kRequired), integer("RDUSL"),
          varchar("NAZWA", 254, kRequired), varchar("OPISUSLUGI", 2000), amount("NETTO"),
          amount("VAT"), amount("BRUTTO"), amount("ILOSC"), amount("PRZYPOMNIJ"),
          character("AKT", 1, kRequired)},
         {"IDUSLUGI"}},
    };
}

// The amounts and quantities: single precision keeps about seven digits, and from
// 131,072.00 on it loses cents.
QList<TypeChange> declareTypeChanges() {
    const QList<std::pair<QString, QStringList>> columns = {
        {"ZLECENIA", {"NETTO", "VAT", "BRUTTO", "DOZAPLATY"}},
        {"POZYCJE", {"ILOSC", "NETTO", "VAT", "BRUTTO"}},
        {"USLUGI", {"NETTO", "VAT", "BRUTTO", "ILOSC", "PRZYPOMNIJ"}},
    };
    QList<TypeChange> changes;
    for (const auto& [table, names] : columns)
        for (const QString& name : names) changes.append({table, name, 4, ColumnType::Float});
    return changes;
}

Index ascending(const QString& name, const QString& table, const QStringList& columns) {
    return {name, table, columns, false, 4};
}

Index descending(const QString& name, const QString& table, const QStringList& columns) {
    return {name, table, columns, true, 4};
}

// Without an index Firebird reads the whole table for every statement below, and sorts
// every order before it hands out the first row of the order list. All came with
// version 4.
QList<Index> declareIndexes() {
    return {
        // An order's positions, deadlines and history: the order editor's three lists,
        // the sum of the positions, copying an order's positions and deleting an order.
        ascending("IX_POZYCJE_IDZLECENIA", "POZYCJE", {"IDZLECENIA"}),
        ascending("IX_TERMINY_IDZLECENIA", "TERMINY", {"IDZLECENIA"}),
        ascending("IX_HISTORIA_IDZLECENIA", "HISTORIA", {"IDZLECENIA"}),
        // The order list at its initial sort, in both directions, read in index order so
        // that the first screen comes without sorting every order; and the test that no
        // order has the number being saved.
        ascending("IX_ZLECENIA_NRZLECENIA", "ZLECENIA", {"NRZLECENIA"}),
        descending("IX_ZLECENIA_NRZLECENIA_DESC", "ZLECENIA", {"NRZLECENIA"}),
        // The order list sorted by its date, newest first after the second click, and its
        // date filter; the bulk deletion's date ranges.
        ascending("IX_ZLECENIA_DATAZLECENIA", "ZLECENIA", {"DATAZLECENIA"}),
        descending("IX_ZLECENIA_DATAZLECENIA_DESC", "ZLECENIA", {"DATAZLECENIA"}),
        ascending("IX_ZLECENIA_TERMIN", "ZLECENIA", {"TERMIN"}),
        // The deadline list sorted by date and its date filter; the bulk deactivation.
        ascending("IX_TERMINY_DATATERMINU", "TERMINY", {"DATATERMINU"}),
        // The deadline checks ask for open work up to a date whose lower bound is by
        // default none: a date index alone then reads nearly every row. The status or the
        // active flag in front keeps the read to the open orders, positions and deadlines.
        ascending("IX_ZLECENIA_STATU_TERMIN", "ZLECENIA", {"STATU", "TERMIN"}),
        ascending("IX_POZYCJE_STATP_TERMIN", "POZYCJE", {"STATP", "TERMIN"}),
        ascending("IX_TERMINY_AKT_DATATERMINU", "TERMINY", {"AKT", "DATATERMINU"}),
        // The start page's counts of orders by status and of the orders finished this
        // month and this year, after every login.
        ascending("IX_ZLECENIA_STATU_REALIZACJA", "ZLECENIA", {"STATU", "DATAREALIZACJI"}),
        // The orders of a contractor counted before the contractor is deleted.
        ascending("IX_ZLECENIA_ZLECENIODAWCA", "ZLECENIA", {"ZLECENIODAWCA"}),
    };
}

// GET_KEY hands out the value plus 1: the first contractor a user adds gets 3, the
// first dictionary entry 101, past the own company and the fixed entries 1-15.
QList<Generator> declareGenerators() {
    return {
        {"G_USLUGI", "USLUGI", 7, 0},     {"G_FIRMY", "FIRMY", 1, 2},
        {"G_SLOWNIK", "SLOWNIK", 2, 100}, {"G_ZLECENIA", "ZLECENIA", 3, 0},
        {"G_POZYCJE", "POZYCJE", 4, 0},   {"G_TERMINY", "TERMINY", 5, 0},
        {"G_HISTORIA", "HISTORIA", 6, 0},
    };
}

QList<SystemSetting> declareSystemSettings() {
    return {
        {"NRZLE", "AUTON", "T"},
        {"NRZLE", "ZERUJ", "T"},
        {"NRZLE", "ZERCO", "M"},
        {"NRZLE", "OSTMR", "0"},
        {"NRZLE", "NUMER", "0"},
        {"NRZLE", "FORMA", "[NR]/[MM]/[RRRR]"},
        {"CONFG", "uzyjInne1", "T"},
        {"CONFG", "nazwaInne1", "Inne 1"},
        {"CONFG", "uzyjInne2", "T"},
        {"CONFG", "nazwaInne2", "Inne 2"},
        {"CONFG", "uzyjInne3", "T"},
        {"CONFG", "nazwaInne3", "Inne 3"},
        {"UPDAT", "DBUPDATEDTO", QString::number(kStructureVersion)},
    };
}

Row dictionaryEntry(int code, const QString& dictionary, const QString& text) {
    return {"SLOWNIK", {"KOD", "IDSLOWNIK", "OPIS"}, {code, dictionary, text}};
}

// The dictionary codes 1-15 are fixed: the program refers to them by number.
QList<Row> declareInitialRows() {
    QList<Row> rows = {
        {"USERZY",
         {"NAZWA", "HASLO", "OPIS", "SUPERVISOR"},
         {QStringLiteral("admin"), QStringLiteral("tulip"), QStringLiteral("Administrator"),
          QStringLiteral("T")}},
        {"FIRMY", {"IDFIRMY", "NAZWA"}, {1, QStringLiteral("Właściciel")}},
    };
    const QStringList kinds = {QStringLiteral("Usługa"), QStringLiteral("Towar"),
                               QStringLiteral("Inne")};
    const QStringList statuses = {QStringLiteral("W przygotowaniu"), QStringLiteral("W realizacji"),
                                  QStringLiteral("Zakończone"), QStringLiteral("Anulowane")};
    const QStringList vatRates = {"0", "5", "8", "23"};
    int code = 1;
    for (const QString& text : kinds) rows.append(dictionaryEntry(code++, "USLTO", text));
    for (const QString& text : statuses) rows.append(dictionaryEntry(code++, "STATU", text));
    for (const QString& text : statuses) rows.append(dictionaryEntry(code++, "STATP", text));
    for (const QString& text : vatRates) rows.append(dictionaryEntry(code++, "VATST", text));
    return rows;
}

}  // namespace

const QList<Table>& tables() {
    static const QList<Table> declared = declareTables();
    return declared;
}

const QList<TypeChange>& typeChanges() {
    static const QList<TypeChange> declared = declareTypeChanges();
    return declared;
}

const QList<Index>& indexes() {
    static const QList<Index> declared = declareIndexes();
    return declared;
}

const QList<Generator>& generators() {
    static const QList<Generator> declared = declareGenerators();
    return declared;
}

const QStringList& generatorSettingOrder() {
    // The original script set the own company's generator first.
    static const QStringList order = {"G_FIRMY",   "G_USLUGI",  "G_SLOWNIK", "G_ZLECENIA",
                                      "G_POZYCJE", "G_TERMINY", "G_HISTORIA"};
    return order;
}

const QList<SystemSetting>& systemSettings() {
    static const QList<SystemSetting> declared = declareSystemSettings();
    return declared;
}

const QList<Row>& initialRows() {
    static const QList<Row> declared = declareInitialRows();
    return declared;
}

// The earliest change after the version tells the type the column still had.
ColumnType typeAt(const QString& table, const Column& column, int version) {
    ColumnType type = column.type;
    int changedAt = INT_MAX;
    for (const TypeChange& change : typeChanges()) {
        if (change.table != table || change.column != column.name) continue;
        if (change.version <= version || change.version >= changedAt) continue;
        type = change.before;
        changedAt = change.version;
    }
    return type;
}

const Column& declaredColumn(const QString& table, const QString& name) {
    for (const Table& declared : tables())
        if (declared.name == table)
            for (const Column& column : declared.columns)
                if (column.name == name) return column;
    throw std::logic_error("no declared column " + table.toStdString() + "." + name.toStdString());
}

}  // namespace schema
