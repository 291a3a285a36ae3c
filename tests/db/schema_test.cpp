/*
 * Checks the database that ProgramDatabaseTest builds once from the program's creation script, by
 * reading the server's system tables and comparing them with the hand-written expectations in
 * kTables, kGenerators and kKeyCases. Every test attaches to a new copy of that database, so rows
 * added or generators moved in one test never reach another. The first group checks tables,
 * columns, keys, absent objects, dialect, character set and generators; the second the rows the
 * script inserts; the third the GET_KEY procedure, which hands out keys from the generators.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "schematest.h"

namespace {

// The program's tables written out by hand, in the order the script creates them:
// every column as "NAME TYPE" with " NOT NULL" where Req. says yes, then the key.
struct ExpectedTable {
    // Compared as is with RDB$RELATION_NAME, so it is written in upper case like the stored name.
    const char* name;
    // Columns in field position order, each in the form describedColumn produces.
    QStringList columns;
    // Key columns in the order of the key's index segments.
    QStringList primaryKey;
};

// The order must match the tables' RDB$RELATION_ID order, and FirmyHoldsOnlyTheOwnCompany reads
// FIRMY as kTables[5], so inserting a table before it breaks that test.
const QList<ExpectedTable> kTables = {
    {"SYSTEM",
     {"RODZAJ CHAR(5) NOT NULL", "KLUCZ VARCHAR(20) NOT NULL", "WARTOSC VARCHAR(200)"},
     {"RODZAJ", "KLUCZ"}},
    {"USERZY",
     {"NAZWA VARCHAR(20) NOT NULL", "HASLO VARCHAR(20) NOT NULL", "OPIS VARCHAR(100)",
      "SUPERVISOR CHAR(1) NOT NULL"},
     {"NAZWA"}},
    {"UPRAWNIENIA", {"NAZWA VARCHAR(20) NOT NULL", "UPR VARCHAR(3) NOT NULL"}, {"NAZWA", "UPR"}},
    {"NOTATKI",
     {"IDNOTATKI INTEGER NOT NULL", "DATA VARCHAR(10)", "OPIS VARCHAR(254)",
      "RESERVED VARCHAR(10)"},
     {"IDNOTATKI"}},
    {"OSOBOWA",
     {"NREWID VARCHAR(20) NOT NULL", "NIP VARCHAR(13)", "NAZWISKO VARCHAR(50) NOT NULL",
      "IMIE VARCHAR(30) NOT NULL", "ADRES VARCHAR(50)", "NUMER VARCHAR(10)", "KOD VARCHAR(10)",
      "MIASTO VARCHAR(50)", "KRAJ VARCHAR(30)", "TELEFON VARCHAR(100)", "KONTAKT VARCHAR(2000)",
      "INNE VARCHAR(2000)", "EMAIL VARCHAR(100)"},
     {"NREWID"}},
    {"FIRMY",
     {"IDFIRMY INTEGER NOT NULL", "RDKON INTEGER",        "NAZWA VARCHAR(254) NOT NULL",
      "KODPOCZT VARCHAR(10)",     "MIASTO VARCHAR(50)",   "ADRES VARCHAR(80)",
      "NUMER VARCHAR(10)",        "KRAJ VARCHAR(30)",     "NIP VARCHAR(13)",
      "NIPUE VARCHAR(20)",        "REGON VARCHAR(9)",     "BANK VARCHAR(100)",
      "ROR VARCHAR(40)",          "TELEFON VARCHAR(100)", "FAX VARCHAR(100)",
      "EMAIL VARCHAR(100)",       "WWW VARCHAR(100)",     "KONTAKT VARCHAR(2000)",
      "INNE VARCHAR(2000)",       "NIEUCZCIWY CHAR(1)"},
     {"IDFIRMY"}},
    {"SLOWNIK",
     {"KOD INTEGER NOT NULL", "IDSLOWNIK CHAR(5) NOT NULL", "OPIS VARCHAR(100) NOT NULL",
      "UZUP1 VARCHAR(20)", "UZUP2 VARCHAR(20)"},
     {"KOD"}},
    {"ZLECENIA",
     {"IDZLECENIA INTEGER NOT NULL",
      "LP INTEGER NOT NULL",
      "ZLECENIODAWCA INTEGER NOT NULL",
      "OPIEKUN VARCHAR(20)",
      "IDUSLUGI INTEGER",
      "NRZLECENIA VARCHAR(30)",
      "RDZLE INTEGER",
      "NAZWA VARCHAR(200)",
      "UWAGIKLIENTA VARCHAR(2000)",
      "UWAGI VARCHAR(2000)",
      "MATERIALY VARCHAR(2000)",
      "DATAZLECENIA INTEGER",
      "TERMIN INTEGER",
      "DATAREALIZACJI INTEGER",
      "STATU INTEGER",
      "NRDOKUMENTU VARCHAR(50)",
      "CZYZAPLACONO CHAR(1) NOT NULL",
      "DOZAPLATY FLOAT",
      "TERMINPLAT INTEGER",
      "NETTO FLOAT",
      "VAT FLOAT",
      "BRUTTO FLOAT",
      "INNE1 VARCHAR(254)",
      "INNE2 VARCHAR(254)",
      "INNE3 VARCHAR(254)"},
     {"IDZLECENIA"}},
    {"POZYCJE",
     {"IDPOZYCJE INTEGER NOT NULL", "WYKONAWCA VARCHAR(20)", "IDZLECENIA INTEGER NOT NULL",
      "IDUSLUGI INTEGER NOT NULL", "LP INTEGER", "NAZWA VARCHAR(254)", "OPISPOZYCJI VARCHAR(2000)",
      "STATP INTEGER", "DATAOD INTEGER", "TERMIN INTEGER", "ILOSC FLOAT", "NETTO FLOAT",
      "VAT FLOAT", "BRUTTO FLOAT"},
     {"IDPOZYCJE"}},
    {"TERMINY",
     {"IDTERMINY INTEGER NOT NULL", "IDZLECENIA INTEGER NOT NULL", "DATATERMINU INTEGER NOT NULL",
      "RDTER INTEGER", "OPISTERMINU VARCHAR(2000)", "INNE VARCHAR(254)", "AKT CHAR(1) NOT NULL"},
     {"IDTERMINY"}},
    {"HISTORIA",
     {"IDHISTORIA INTEGER NOT NULL", "WYKONAWCA VARCHAR(20)", "IDZLECENIA INTEGER NOT NULL",
      "DATACZYNNOSCI INTEGER", "NAZWA VARCHAR(254) NOT NULL", "OPISHISTORII VARCHAR(2000)"},
     {"IDHISTORIA"}},
    {"USLUGI",
     {"IDUSLUGI INTEGER NOT NULL", "USLTO INTEGER NOT NULL", "RDUSL INTEGER",
      "NAZWA VARCHAR(254) NOT NULL", "OPISUSLUGI VARCHAR(2000)", "NETTO FLOAT", "VAT FLOAT",
      "BRUTTO FLOAT", "ILOSC FLOAT", "PRZYPOMNIJ FLOAT", "AKT CHAR(1) NOT NULL"},
     {"IDUSLUGI"}},
};

// The generators in the order the script creates them, with their start values.
const QList<QStringList> kGenerators = {
    {"G_USLUGI", "0"},  {"G_FIRMY", "2"},   {"G_SLOWNIK", "100"}, {"G_ZLECENIA", "0"},
    {"G_POZYCJE", "0"}, {"G_TERMINY", "0"}, {"G_HISTORIA", "0"},
};

// A column as the system tables describe it, in the form of kTables. Text columns
// carry no character set (the database has none); one that did would show it.
QString describedColumn(const QStringList& row) {
    // The fields come in the order of the select in TablesHaveThePartsColumns: name, type code,
    // length, scale, character set id, null flag.
    const QString& name = row[0];
    const int type = row[1].toInt();
    const QString& length = row[2];
    const int scale = row[3].toInt();
    const int characterSet = row[4].toInt();
    const bool notNull = row[5].toInt() == 1;
    QString text;
    switch (type) {
        case 8:
            // Type 8 covers both INTEGER and scaled numbers; a nonzero scale reads as NUMERIC
            // without precision, which no expected column uses, so such a column would not match.
            text = scale == 0 ? QStringLiteral("INTEGER") : QStringLiteral("NUMERIC");
            break;
        case 10:
            text = QStringLiteral("FLOAT");
            break;
        case 14:
            text = QStringLiteral("CHAR(%1)").arg(length);
            break;
        case 37:
            text = QStringLiteral("VARCHAR(%1)").arg(length);
            break;
        // Any other type code is shown by its number, so a mismatch names it in the failure.
        default:
            text = QStringLiteral("type %1").arg(type);
    }
    // Only CHAR and VARCHAR carry a character set; id 0 counts as none, and the select's COALESCE
    // turns a missing id into 0.
    if ((type == 14 || type == 37) && characterSet != 0)
        text += QStringLiteral(" CHARACTER SET %1").arg(characterSet);
    // For example name "KLUCZ", type 37, length "20" and flag 1 give "KLUCZ VARCHAR(20) NOT NULL".
    return name + QLatin1Char(' ') + text + (notNull ? QStringLiteral(" NOT NULL") : QString());
}

class CreatedSchema : public ProgramDatabaseTest {
protected:
    // Leaves out tables with a nonzero system flag and orders by relation id, taken here as the
    // order of creation.
    QStringList userTables() {
        return column(
            "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$RELATION_ID");
    }
    // GEN_ID with step 0 reads a generator without moving it; the name goes into the SQL as it
    // stands. With no row the empty value converts to 0.
    qint64 generatorValue(const QString& name) {
        return rows("SELECT GEN_ID(" + name + ", 0) FROM RDB$DATABASE")
            .value(0)
            .value(0)
            .toLongLong();
    }
};

// The whole list is compared, so an extra table or a changed order fails as well as a missing one.
TEST_F(CreatedSchema, HasThePartsTablesInTheScriptsOrderAndNoOthers) {
    QStringList expected;
    for (const ExpectedTable& table : kTables) expected.append(table.name);
    EXPECT_EQ(userTables(), expected);
}

TEST_F(CreatedSchema, TablesHaveThePartsColumnsTypesLengthsNotNullAndOrder) {
    for (const ExpectedTable& table : kTables) {
        // The length is the character length where there is one, else the byte length; the null
        // flag comes from the column, else its domain, else 0, so either can make a column NOT
        // NULL.
        const QList<QStringList> described = rows(
            "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, "
            "COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH), "
            "COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$CHARACTER_SET_ID, 0), "
            "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
            "FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = '" +
            QString::fromLatin1(table.name) + "' ORDER BY RF.RDB$FIELD_POSITION");
        QStringList columns;
        for (const QStringList& row : described) columns.append(describedColumn(row));
        // Streaming the table name shows which table's list differs.
        EXPECT_EQ(columns, table.columns) << table.name;
    }
}

TEST_F(CreatedSchema, TablesHaveThePartsPrimaryKeys) {
    // Key columns are found through the index behind the PRIMARY KEY constraint, in segment order.
    for (const ExpectedTable& table : kTables)
        EXPECT_EQ(column("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS RC "
                         "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                         "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                         "AND RC.RDB$RELATION_NAME = '" +
                         QString::fromLatin1(table.name) + "' ORDER BY S.RDB$FIELD_POSITION"),
                  table.primaryKey)
            << table.name;
}

// The program keeps references consistent itself.
TEST_F(CreatedSchema, HasNoForeignKeysNoOtherIndexesNoTriggersAndNoViews) {
    // NOT NULL constraints come with the columns and are allowed; any other constraint on a user
    // table fails.
    EXPECT_EQ(column("SELECT RDB$CONSTRAINT_TYPE FROM RDB$RELATION_CONSTRAINTS "
                     "WHERE RDB$CONSTRAINT_TYPE NOT IN ('PRIMARY KEY', 'NOT NULL') "
                     "AND RDB$RELATION_NAME IN (SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0)"),
              QStringList());
    // Every user index that backs no primary key counts, including those of unique or foreign key
    // constraints.
    EXPECT_EQ(column("SELECT I.RDB$INDEX_NAME FROM RDB$INDICES I "
                     "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND NOT EXISTS (SELECT 1 FROM "
                     "RDB$RELATION_CONSTRAINTS RC WHERE RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                     "AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY')"),
              QStringList());
    EXPECT_EQ(column("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS "
                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
              QStringList());
    EXPECT_EQ(column("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                     "WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
              QStringList());
}

TEST_F(CreatedSchema, IsDialectOneWithoutDefaultCharacterSet) {
    EXPECT_EQ(rows("SELECT MON$SQL_DIALECT FROM MON$DATABASE"), QList<QStringList>({{"1"}}));
    const QString characterSet = rows("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")[0][0];
    // A database without default character set may report NONE or no value, so either passes;
    // rows() has already cut the CHAR padding.
    EXPECT_TRUE(characterSet == "NONE" || characterSet == kNull) << characterSet.toStdString();
}

TEST_F(CreatedSchema, HasTheSevenGeneratorsInOrderAtTheirStartValues) {
    QList<QStringList> found;
    // Generators in id order, each paired with its current value as text, in the form of
    // kGenerators.
    for (const QString& name :
         column("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$GENERATOR_ID"))
        found.append({name, QString::number(generatorValue(name))});
    EXPECT_EQ(found, kGenerators);
}

TEST_F(CreatedSchema, HasOnlyTheSelectableProcedureGetKeyTakingGentypeGivingNewkey) {
    // Procedure type 1 marks a selectable procedure, one that returns rows to SELECT.
    EXPECT_EQ(rows("SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_TYPE FROM RDB$PROCEDURES "
                   "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
              QList<QStringList>({{"GET_KEY", "1"}}));
    // Parameter type 0 is input and 1 output; field type 8 is the integer code also mapped in
    // describedColumn.
    EXPECT_EQ(rows("SELECT P.RDB$PARAMETER_NAME, P.RDB$PARAMETER_TYPE, F.RDB$FIELD_TYPE "
                   "FROM RDB$PROCEDURE_PARAMETERS P "
                   "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = P.RDB$FIELD_SOURCE "
                   "WHERE P.RDB$PROCEDURE_NAME = 'GET_KEY' "
                   "ORDER BY P.RDB$PARAMETER_TYPE, P.RDB$PARAMETER_NUMBER"),
              QList<QStringList>({{"GENTYPE", "0", "8"}, {"NEWKEY", "1", "8"}}));
}

// --- Initial rows -------------------------------------------------------------------

TEST_F(CreatedSchema, SystemHoldsEveryKeyOfThePartWithItsInitialValue) {
    QList<QStringList> expected = {
        {"NRZLE", "AUTON", "T"},       {"NRZLE", "ZERUJ", "T"},
        {"NRZLE", "ZERCO", "M"},       {"NRZLE", "OSTMR", "0"},
        {"NRZLE", "NUMER", "0"},       {"NRZLE", "FORMA", "[NR]/[MM]/[RRRR]"},
        {"CONFG", "uzyjInne1", "T"},   {"CONFG", "nazwaInne1", "Inne 1"},
        {"CONFG", "uzyjInne2", "T"},   {"CONFG", "nazwaInne2", "Inne 2"},
        {"CONFG", "uzyjInne3", "T"},   {"CONFG", "nazwaInne3", "Inne 3"},
        {"UPDAT", "DBUPDATEDTO", "3"},
    };
    // SYSTEM is read without ORDER BY, so both lists are sorted before comparing.
    QList<QStringList> found = rows("SELECT RODZAJ, KLUCZ, WARTOSC FROM SYSTEM");
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST_F(CreatedSchema, UserzyHoldsOnlyTheSupervisorAdmin) {
    // Exactly one row is expected, so any other user fails the test too.
    EXPECT_EQ(rows("SELECT NAZWA, HASLO, OPIS, SUPERVISOR FROM USERZY"),
              QList<QStringList>({{"admin", "tulip", "Administrator", "T"}}));
}

TEST_F(CreatedSchema, FirmyHoldsOnlyTheOwnCompanyWithEveryOtherColumnNull) {
    EXPECT_EQ(rows("SELECT IDFIRMY, NAZWA FROM FIRMY"), QList<QStringList>({{"1", "Właściciel"}}));
    // kTables[5] is FIRMY; each column but the two filled ones must read as NULL, one query per
    // column so the failure names it.
    for (const QString& described : kTables[5].columns) {
        // The column name is the text before the first blank of its description.
        const QString name = described.section(' ', 0, 0);
        if (name == "IDFIRMY" || name == "NAZWA") continue;
        EXPECT_EQ(rows("SELECT " + name + " FROM FIRMY"), QList<QStringList>({{kNull}}))
            << name.toStdString();
    }
}

// No character set anywhere: the server keeps the program's Windows-1250 bytes, one
// per letter, and "ł" is 0xB3.
TEST_F(CreatedSchema, OwnCompanysNameIsStoredAsWindows1250Bytes) {
    EXPECT_EQ(rows("SELECT OCTET_LENGTH(NAZWA), ASCII_VAL(SUBSTRING(NAZWA FROM 2 FOR 1)) "
                   "FROM FIRMY"),
              QList<QStringList>({{"10", "179"}}));
}

TEST_F(CreatedSchema, SlownikHoldsTheFifteenFixedEntries) {
    // UZUP1 and UZUP2 are NULL in every entry, and KOD runs from 1 to 15 without gaps.
    EXPECT_EQ(rows("SELECT KOD, IDSLOWNIK, OPIS, UZUP1, UZUP2 FROM SLOWNIK ORDER BY KOD"),
              QList<QStringList>({
                  {"1", "USLTO", "Usługa", kNull, kNull},
                  {"2", "USLTO", "Towar", kNull, kNull},
                  {"3", "USLTO", "Inne", kNull, kNull},
                  {"4", "STATU", "W przygotowaniu", kNull, kNull},
                  {"5", "STATU", "W realizacji", kNull, kNull},
                  {"6", "STATU", "Zakończone", kNull, kNull},
                  {"7", "STATU", "Anulowane", kNull, kNull},
                  {"8", "STATP", "W przygotowaniu", kNull, kNull},
                  {"9", "STATP", "W realizacji", kNull, kNull},
                  {"10", "STATP", "Zakończone", kNull, kNull},
                  {"11", "STATP", "Anulowane", kNull, kNull},
                  {"12", "VATST", "0", kNull, kNull},
                  {"13", "VATST", "5", kNull, kNull},
                  {"14", "VATST", "8", kNull, kNull},
                  {"15", "VATST", "23", kNull, kNull},
              }));
}

TEST_F(CreatedSchema, HoldsNoSampleBusinessData) {
    // SYSTEM, USERZY, FIRMY and SLOWNIK are left out as they hold the initial rows checked above;
    // every other table must be empty.
    for (const char* table : {"UPRAWNIENIA", "NOTATKI", "OSOBOWA", "ZLECENIA", "POZYCJE", "TERMINY",
                              "HISTORIA", "USLUGI"})
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)),
                  QList<QStringList>({{"0"}}))
            << table;
}

// --- GET_KEY ---------------------------------------------------------------------------

struct KeyCase {
    // The GENTYPE passed to GET_KEY.
    int type;
    // The generator that type is expected to move.
    const char* generator;
    // The key a new database gives first, one above the generator's start value: G_FIRMY starts at
    // 2 and gives 3.
    int firstKey;
};

// One case for each type from 1 to 7; GivesNoRowForAnyOtherType expects every other value to give
// nothing.
const QList<KeyCase> kKeyCases = {
    {1, "G_FIRMY", 3},   {2, "G_SLOWNIK", 101}, {3, "G_ZLECENIA", 1}, {4, "G_POZYCJE", 1},
    {5, "G_TERMINY", 1}, {6, "G_HISTORIA", 1},  {7, "G_USLUGI", 1},
};

class GetKey : public CreatedSchema {
protected:
    QList<QStringList> keys(int type) {
        // A type that gives no row yields an empty list.
        return rows(QStringLiteral("SELECT NEWKEY FROM GET_KEY(%1)").arg(type));
    }
    // Every generator's value, in the order of kGenerators.
    QList<QStringList> generatorValues() {
        // Reads each generator with step 0, so collecting the values moves none of them.
        QList<QStringList> values;
        for (const QStringList& generator : kGenerators)
            values.append({generator[0], QString::number(generatorValue(generator[0]))});
        return values;
    }
};

// In a new database the first contractor gets 3, the first dictionary entry 101, the
// first order 1; a call moves its own generator and no other. Each type is tried on a
// new database of its own.
TEST_F(GetKey, EachTypeGivesOneRowWithItsFirstKeyThenTheNextFromItsOwnGenerator) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.type);
        // A new copy for each type, so every case starts from the script's generator values, not
        // those the previous case moved.
        reopenAsNew();
        EXPECT_EQ(keys(c.type), QList<QStringList>({{QString::number(c.firstKey)}}));
        // Only the case's own generator should have moved, to the key just given; all others keep
        // their start values.
        QList<QStringList> expected = kGenerators;
        for (QStringList& generator : expected)
            if (generator[0] == c.generator) generator[1] = QString::number(c.firstKey);
        EXPECT_EQ(generatorValues(), expected);
        // A second call gives the next number, so the generator goes on from where the first call
        // left it.
        EXPECT_EQ(keys(c.type), QList<QStringList>({{QString::number(c.firstKey + 1)}}));
    }
}

TEST_F(GetKey, GivesNoRowForAnyOtherTypeAndMovesNoGenerator) {
    // Types 0, -1, 8 and 100 lie outside 1 to 7, and each must return no row.
    for (int type : {8, 0, -1, 100}) EXPECT_EQ(keys(type), QList<QStringList>()) << type;
    // Asking for unknown types leaves every generator at its start value.
    EXPECT_EQ(generatorValues(), kGenerators);
}

TEST_F(GetKey, FirstContractorKeyFitsBesideTheOwnCompany) {
    // With no row the key is an empty string, which the next assertion rejects.
    const QString key = keys(1).value(0).value(0);
    ASSERT_EQ(key, "3");
    // The insert runs in its own transaction; its commit makes the row visible to the read after
    // it, which starts a new one.
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery insert(&database, &transaction);
    insert.setSql({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (:IDFIRMY, :NAZWA)"});
    insert.setParamInteger("IDFIRMY", key.toInt());
    insert.setParamText("NAZWA", "Pierwszy kontrahent");
    insert.execute();
    transaction.commit();
    // The own company holds key 1, so the first contractor's key 3 lies beside it without a
    // primary key clash.
    EXPECT_EQ(column("SELECT IDFIRMY FROM FIRMY ORDER BY IDFIRMY"), QStringList({"1", "3"}));
}

}  // namespace
