/*
 * Tests TFIBQuery, a statement with a single forward cursor: text with named parameters, typed
 * parameter setters, execute, reading the current row, rowsAffected and errors. The suite shares
 * one dialect-1 database whose table KARTA has a column of each type the program uses. It also has
 * two tables for a join, a generator and two procedures. SetUp empties the tables and starts the
 * fixture's transaction, and execute() sets the text, applies an optional parameter callback and
 * runs. Errors come in two classes: DatabaseError for what the server or the data refuses, and
 * DatabaseUsageError for calls made in the wrong state or with wrong names.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "coretest.h"
#include "databaseerror.h"
#include "databaseusageerror.h"
#include "qtprinters.h"
#include "tfibdataset.h"

namespace {

// Every letter here exists in Windows-1250 as one byte, so the stored octet length equals the
// QString's size.
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż");

class QueryTest : public SharedDatabaseTest {
protected:
    // GET_KEY returns a row only when GENTYPE is 1, because SUSPEND sits inside the IF. PODWOJ has
    // no SUSPEND, so it runs through EXECUTE PROCEDURE and doubles its input.
    static void SetUpTestSuite() {
        createDatabase({"CREATE TABLE KARTA (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(60), "
                        "KOD CHAR(60), ILOSC INTEGER, CENA FLOAT, WARTOSC DOUBLE PRECISION, "
                        "KWOTA NUMERIC(9,2), MALA SMALLINT, DATA DATE)",
                        "CREATE TABLE ZLECENIA (IDZLECENIA INTEGER, IDUSLUGI INTEGER, AKT CHAR(1))",
                        "CREATE TABLE USLUGI (IDUSLUGI INTEGER, NAZWA VARCHAR(20))",
                        "CREATE GENERATOR G_FIRMY",
                        "CREATE PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS\n"
                        "BEGIN\n  NEWKEY = -1;\n  IF (:GENTYPE = 1) THEN\n  BEGIN\n"
                        "    NEWKEY = GEN_ID(G_FIRMY, 1);\n    SUSPEND;\n  END\nEND",
                        "CREATE PROCEDURE PODWOJ (A INTEGER) RETURNS (WYNIK INTEGER) AS\n"
                        "BEGIN\n  WYNIK = :A * 2;\nEND"},
                       {}, FreshDatabase::Content::Empty);
    }

    void SetUp() override {
        // The tables are emptied before the transaction starts, so each test begins with empty
        // tables in the shared database.
        emptyTables({"KARTA", "ZLECENIA", "USLUGI"});
        transaction.start();
    }

    // Executes a statement with its parameters set by the caller.
    void execute(const QString& sql, const std::function<void(TFIBQuery&)>& parameters = {}) {
        query.setSql({sql});
        if (parameters) parameters(query);
        query.execute();
    }

    TFIBTransaction transaction{&database};
    TFIBQuery query{&database, &transaction};
};

TEST_F(QueryTest, PolishTextTravelsAsWindows1250BytesThroughVarcharAndChar) {
    execute("INSERT INTO KARTA (ID, NAZWA, KOD) VALUES (1, :NAZWA, :KOD)", [](TFIBQuery& q) {
        q.setParamText("NAZWA", kPolish);
        q.setParamText("KOD", kPolish);
    });
    // The same letters written into the statement's text.
    execute("INSERT INTO KARTA (ID, NAZWA) VALUES (2, 'Łódź')");
    transaction.commit();

    EXPECT_EQ(valueOf("SELECT NAZWA FROM KARTA WHERE ID = 1").asString(), kPolish);
    // KOD is CHAR(60), so the server pads the text with blanks to 60 characters.
    EXPECT_EQ(valueOf("SELECT KOD FROM KARTA WHERE ID = 1").asString(), kPolish.leftJustified(60));
    EXPECT_EQ(valueOf("SELECT NAZWA FROM KARTA WHERE ID = 2").asString(), "Łódź");
    // One byte per letter, and "ż" is 0xBF as Windows-1250 has it: no connection
    // character set, the server keeps the bytes as sent.
    EXPECT_EQ(valueOf("SELECT OCTET_LENGTH(NAZWA) FROM KARTA WHERE ID = 1").asInteger(),
              kPolish.size());
    // SUBSTRING FROM 3 FOR 1 picks the third letter, ż.
    EXPECT_EQ(valueOf("SELECT ASCII_VAL(SUBSTRING(NAZWA FROM 3 FOR 1)) FROM KARTA WHERE ID = 1")
                  .asInteger(),
              0xBF);

    transaction.start();
    // The parameter is encoded the same way as the literal, so the comparison finds row 2.
    execute("SELECT ID FROM KARTA WHERE NAZWA = :NAZWA",
            [](TFIBQuery& q) { q.setParamText("NAZWA", "Łódź"); });
    EXPECT_EQ(query.field("ID").asInteger(), 2);
}

// setParamText checks the text before anything reaches the server. The Polish message names the
// characters that cannot be encoded, in order. A literal with such characters fails on execute
// instead, and neither insert leaves a row.
TEST_F(QueryTest, TextThatWindows1250CannotHoldIsRefused) {
    query.setSql({"INSERT INTO KARTA (ID, NAZWA) VALUES (1, :NAZWA)"});
    try {
        query.setParamText("NAZWA", QStringLiteral("Zażółć ☃ Жук"));
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("Wartość parametru NAZWA zawiera znaki, których nie można zapisać "
                                 "w bazie danych (spoza strony kodowej Windows-1250): ☃Жук."));
    }
    // Nor can the statement's own text carry them.
    EXPECT_THROW(execute("INSERT INTO KARTA (ID, NAZWA) VALUES (2, 'Жук')"), DatabaseError);
    transaction.commit();
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM KARTA").asInteger(), 0);
}

// A NULL of any type reads as empty text, 0 and 0.0, and only isNull tells it apart from a real
// zero.
TEST_F(QueryTest, NullReadsAsEmptyTextZeroAndZeroPointZero) {
    execute("INSERT INTO KARTA (ID) VALUES (1)");
    execute("SELECT NAZWA, KOD, ILOSC, CENA, WARTOSC, KWOTA, MALA, DATA FROM KARTA");
    ASSERT_EQ(query.fieldCount(), 8);
    for (int i = 0; i < query.fieldCount(); ++i) {
        SCOPED_TRACE(query.fieldName(i).toStdString());
        EXPECT_TRUE(query.field(i).isNull());
        EXPECT_EQ(query.field(i).asString(), "");
        EXPECT_EQ(query.field(i).asInteger(), 0);
        EXPECT_EQ(query.field(i).asFloat(), 0.0);
    }
}

// VARCHAR keeps its trailing blank as stored, and CHAR(60) comes back padded to 60.
TEST_F(QueryTest, CharKeepsTheServersPaddingAndVarcharItsOwnBlanks) {
    execute("INSERT INTO KARTA (ID, NAZWA, KOD) VALUES (1, 'AB ', 'AB')");
    execute("SELECT NAZWA, KOD FROM KARTA");
    EXPECT_EQ(query.field("NAZWA").asString(), "AB ");
    EXPECT_EQ(query.field("KOD").asString(), QString("AB").leftJustified(60));
}

// :ID appears twice but is set once. :PROG and :prog are one name, and the setter takes it in any
// case. Rows have ILOSC = ID * 10, so PROG 3 keeps ID >= 3 and ILOSC <= 30, which leaves only ID
// 3.
TEST_F(QueryTest, ParameterUsedTwiceIsSetOnce) {
    for (int id = 1; id <= 5; ++id)
        execute("INSERT INTO KARTA (ID, ILOSC) VALUES (:ID, :ID * 10)",
                [id](TFIBQuery& q) { q.setParamInteger("ID", id); });
    query.setSql({"SELECT ID FROM KARTA WHERE ID >= :PROG AND ILOSC <= :prog * 10 ORDER BY ID"});
    EXPECT_EQ(query.paramNames(), QStringList{"PROG"});
    query.setParamInteger("Prog", 3);
    query.execute();
    EXPECT_EQ(query.field("ID").asInteger(), 3);
    query.next();
    EXPECT_TRUE(query.eof());
}

// set binds the value to :V, and read is the column's asString after commit.
struct BindCase {
    const char* name;
    const char* column;
    std::function<void(TFIBQuery&)> set;
    QString read;
};

// Test names in ctest show the case's name, not the bytes of its value.
void PrintTo(const BindCase& c, std::ostream* os) {
    *os << c.name;
}

class ParameterKinds : public QueryTest, public ::testing::WithParamInterface<BindCase> {};

// Each kind of value reaches each kind of column in dialect 1: the server converts
// text to numbers and numbers to text as it does with literals.
TEST_P(ParameterKinds, ReachTheColumnAsTheServerConvertsThem) {
    const BindCase& c = GetParam();
    query.setSql({QStringLiteral("INSERT INTO KARTA (ID, %1) VALUES (1, :V)").arg(c.column)});
    c.set(query);
    query.execute();
    EXPECT_EQ(query.rowsAffected(), 1);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT %1 FROM KARTA").arg(c.column)).asString(), "")
        << "visible before commit";
    transaction.commit();
    EXPECT_EQ(valueOf(QStringLiteral("SELECT %1 FROM KARTA").arg(c.column)).asString(), c.read);
}

// The server does the converting. 2.5 into INTEGER reads 3, 12.3 into NUMERIC(9,2) reads 12.30,
// and 0.5 into VARCHAR reads with sixteen decimals. 5000000000, beyond 32 bits, reaches a DOUBLE
// column whole. An unset parameter binds NULL and reads as empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterKinds,
    ::testing::Values(
        BindCase{"IntegerIntoInteger", "ILOSC", [](TFIBQuery& q) { q.setParamInteger("V", -42); },
                 "-42"},
        BindCase{"IntegerIntoFloat", "CENA", [](TFIBQuery& q) { q.setParamInteger("V", 42); },
                 "42"},
        BindCase{"IntegerIntoVarchar", "NAZWA", [](TFIBQuery& q) { q.setParamInteger("V", 42); },
                 "42"},
        BindCase{"IntegerIntoNumeric", "KWOTA", [](TFIBQuery& q) { q.setParamInteger("V", 7); },
                 "7.00"},
        BindCase{"BeyondThirtyTwoBitsIntoDouble", "WARTOSC",
                 [](TFIBQuery& q) { q.setParamInteger("V", 5000000000); }, "5000000000"},
        BindCase{"FloatIntoFloat", "CENA", [](TFIBQuery& q) { q.setParamFloat("V", 1234.56); },
                 "1234.56"},
        BindCase{"FloatIntoInteger", "ILOSC", [](TFIBQuery& q) { q.setParamFloat("V", 2.5); }, "3"},
        BindCase{"FloatIntoNumeric", "KWOTA", [](TFIBQuery& q) { q.setParamFloat("V", 12.3); },
                 "12.30"},
        BindCase{"FloatIntoVarchar", "NAZWA", [](TFIBQuery& q) { q.setParamFloat("V", 0.5); },
                 "0.5000000000000000"},
        BindCase{"TextIntoInteger", "ILOSC", [](TFIBQuery& q) { q.setParamText("V", "17"); }, "17"},
        BindCase{"TextIntoFloat", "CENA", [](TFIBQuery& q) { q.setParamText("V", "12.34"); },
                 "12.34"},
        BindCase{"TextIntoVarchar", "NAZWA", [](TFIBQuery& q) { q.setParamText("V", "Łąka"); },
                 "Łąka"},
        BindCase{"EmptyTextIntoVarchar", "NAZWA", [](TFIBQuery& q) { q.setParamText("V", ""); },
                 ""},
        BindCase{"NullIntoInteger", "ILOSC", [](TFIBQuery& q) { q.setParamNull("V"); }, ""},
        BindCase{"UnsetIsNull", "NAZWA", [](TFIBQuery&) {}, ""}),
    [](const ::testing::TestParamInfo<BindCase>& info) { return info.param.name; });

TEST_F(QueryTest, ValuesReadBackInTheirKind) {
    execute(
        "INSERT INTO KARTA (ID, ILOSC, CENA, WARTOSC, KWOTA, MALA, DATA) VALUES "
        "(1, 7, 12.34, 0.1, -1234.05, -3, '2010-03-01 14:25:30')");
    execute("SELECT ILOSC, CENA, WARTOSC, KWOTA, MALA, DATA FROM KARTA");
    EXPECT_EQ(query.field("ILOSC").kind(), FieldValue::Kind::Integer);
    // A FLOAT holds what was typed to float precision; it reads as that number, not
    // as the float's binary expansion.
    EXPECT_EQ(query.field("CENA").asFloat(), 12.34);
    EXPECT_EQ(query.field("CENA").asString(), "12.34");
    EXPECT_EQ(query.field("WARTOSC").asFloat(), 0.1);
    EXPECT_EQ(query.field("KWOTA").asFloat(), -1234.05);
    EXPECT_EQ(query.field("KWOTA").asString(), "-1234.05");
    EXPECT_EQ(query.field("MALA").asInteger(), -3);
    // DATE is a timestamp in dialect 1.
    EXPECT_EQ(query.field("DATA").asString(), "2010-03-01 14:25:30");
}

// rowsAffected counts only the last statement. Each insert counts 1. ILOSC > 2 matches 3, 4 and 5,
// giving 3. ILOSC < 3 then deletes 1 and 2, giving 2. A missing ID gives 0.
TEST_F(QueryTest, RowsAffectedCountsTheRowsOfTheLastChange) {
    for (int id = 1; id <= 5; ++id)
        execute("INSERT INTO KARTA (ID, ILOSC) VALUES (:ID, :ID)",
                [id](TFIBQuery& q) { q.setParamInteger("ID", id); });
    EXPECT_EQ(query.rowsAffected(), 1);
    execute("UPDATE KARTA SET NAZWA = 'x' WHERE ILOSC > 2");
    EXPECT_EQ(query.rowsAffected(), 3);
    execute("DELETE FROM KARTA WHERE ILOSC < 3");
    EXPECT_EQ(query.rowsAffected(), 2);
    execute("UPDATE KARTA SET NAZWA = 'y' WHERE ID = 99");
    EXPECT_EQ(query.rowsAffected(), 0);
}

// The alias Opis is stored upper-cased as OPIS and replaces NAZWA as the field's name. The unnamed
// COUNT(*) column is found as COUNT.
TEST_F(QueryTest, FieldsAreFoundByNameInAnyCaseAndByPosition) {
    execute("INSERT INTO KARTA (ID, NAZWA) VALUES (1, 'a')");
    execute("SELECT ID, NAZWA AS Opis, COUNT(*) FROM KARTA GROUP BY ID, NAZWA");
    EXPECT_EQ(query.fieldCount(), 3);
    EXPECT_EQ(query.fieldName(1), "OPIS");
    EXPECT_EQ(query.fieldIndex("opis"), 1);
    EXPECT_EQ(query.fieldIndex("NAZWA"), -1);
    EXPECT_EQ(query.field("oPiS").asString(), "a");
    EXPECT_EQ(query.field(0).asInteger(), 1);
    EXPECT_EQ(query.field("COUNT").asInteger(), 1);
    EXPECT_THROW(query.field("NAZWA"), DatabaseUsageError);
    EXPECT_THROW(query.field(3), DatabaseUsageError);
    EXPECT_THROW(query.field(-1), DatabaseUsageError);
}

// Execute reads the first row, and eof turns true only when next moves past the last row.
// recordCount counts the rows read, and past the end every field is NULL.
TEST_F(QueryTest, SelectIsReadRowByRow) {
    for (int id = 1; id <= 3; ++id)
        execute("INSERT INTO KARTA (ID) VALUES (:ID)",
                [id](TFIBQuery& q) { q.setParamInteger("ID", id); });

    execute("SELECT ID FROM KARTA ORDER BY ID");
    EXPECT_TRUE(query.isOpen());
    QList<qint64> ids;
    while (!query.eof()) {
        ids.append(query.field("ID").asInteger());
        query.next();
    }
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(query.recordCount(), 3);
    EXPECT_TRUE(query.field("ID").isNull()) << "past the last row";
    query.next();
    EXPECT_TRUE(query.eof());

    // Without the first row read on execution the caller fetches it.
    query.setGoToFirstRecordOnExecute(false);
    // With first-row reading off, execute leaves no current row: recordCount is 0, fields are NULL
    // and eof is false until next reads ID 1.
    query.execute();
    EXPECT_FALSE(query.eof());
    EXPECT_EQ(query.recordCount(), 0);
    EXPECT_TRUE(query.field("ID").isNull());
    query.next();
    EXPECT_EQ(query.field("ID").asInteger(), 1);

    query.close();
    EXPECT_FALSE(query.isOpen());
    EXPECT_TRUE(query.eof());
    EXPECT_THROW(query.next(), DatabaseUsageError);
    // Closing keeps the statement prepared for the next execution.
    EXPECT_TRUE(query.isPrepared());

    // With first-row reading back on, an empty result is at eof as soon as it executes.
    query.setGoToFirstRecordOnExecute(true);
    execute("SELECT ID FROM KARTA WHERE ID > 99");
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.recordCount(), 0);
}

// A name not in the text throws, while a leading colon on a known name is accepted.
TEST_F(QueryTest, UnknownParameterIsRefused) {
    query.setSql({"SELECT ID FROM KARTA WHERE ID = :ID"});
    EXPECT_THROW(query.setParamInteger("IDKARTY", 1), DatabaseUsageError);
    EXPECT_NO_THROW(query.setParamInteger(":id", 1));
}

// Changing the text keeps the value of ILOSC because the name survives the change.
TEST_F(QueryTest, ParametersSurviveATextChangeThatKeepsTheirNames) {
    execute("INSERT INTO KARTA (ID, ILOSC) VALUES (1, 5)");
    query.setSql({"SELECT ID FROM KARTA WHERE ILOSC = :ILOSC"});
    query.setParamInteger("ILOSC", 5);
    query.setSql({"SELECT ID FROM KARTA WHERE ILOSC = :ILOSC", "AND ID > 0"});
    query.execute();
    EXPECT_EQ(query.field("ID").asInteger(), 1);
}

// The text of the error of type Error that run throws; empty when it throws none.
template <typename Error>
QString textOf(const std::function<void()>& run) {
    // Only exceptions of type Error are caught; any other type passes on to the caller.
    try {
        run();
    } catch (const Error& error) {
        return error.text();
    }
    return {};
}

// After the caller's own commit, or without any transaction, it is a fault of the program.
TEST_F(QueryTest, ExecutingOutsideAnActiveTransactionThrows) {
    // The commit closes the open statement. Executing again throws DatabaseUsageError whose text
    // says the transaction is not active. A query made with no transaction also refuses to
    // execute.
    query.setSql({"SELECT ID FROM KARTA"});
    query.execute();
    transaction.commit();
    EXPECT_FALSE(query.isOpen()) << "the commit closed the statement";
    EXPECT_TRUE(
        textOf<DatabaseUsageError>([&] { query.execute(); }).contains("Transaction is not active"));
    TFIBQuery without(&database);
    without.setSql({"SELECT ID FROM KARTA"});
    EXPECT_THROW(without.execute(), DatabaseUsageError);
}

// A transaction that its idle timeout ended: the work is lost, which the program must
// tell the user, and its error handler recognises a lost connection by this text.
TEST_F(QueryTest, ExecutingInATransactionTheTimeoutEndedIsADatabaseError) {
    // The transaction is given a short timeout, and the test waits up to 2000 ms for timedOut.
    transaction.setTimeout(20);
    QSignalSpy timedOut(&transaction, &TFIBTransaction::timedOut);
    ASSERT_TRUE(timedOut.wait(2000));
    transaction.setTimeout(0);
    query.setSql({"SELECT ID FROM KARTA"});
    // The text is the same as for a caller's own commit, but the class is DatabaseError. commit on
    // the timed-out transaction is a DatabaseError too, while a second commit after the caller's
    // own is a DatabaseUsageError.
    EXPECT_TRUE(
        textOf<DatabaseError>([&] { query.execute(); }).contains("Transaction is not active"));
    EXPECT_THROW(transaction.commit(), DatabaseError);
    transaction.start();
    transaction.commit();
    EXPECT_THROW(transaction.commit(), DatabaseUsageError) << "the caller's own end counts";
}

TEST_F(QueryTest, AStatementWithoutTextIsAFaultOfTheProgram) {
    // An empty list and a list of blank lines both count as a statement without text.
    for (const QStringList& lines : {QStringList{}, QStringList{"  ", ""}}) {
        query.setSql(lines);
        EXPECT_THROW(query.execute(), DatabaseUsageError);
    }
}

// Dialect 1: "T" is a string, a final semicolon is accepted, and a column that two
// joined tables have only draws a warning, which is no error.
TEST_F(QueryTest, DialectOneStatementsRunAsTheProgramWritesThem) {
    transaction.commit();
    // In dialect 1, "T" in double quotes is a string literal, not a column name.
    run({"INSERT INTO ZLECENIA VALUES (1, 10, \"T\");",
         "INSERT INTO ZLECENIA VALUES (2, 20, \"N\");", "INSERT INTO USLUGI VALUES (10, 'Druk');"});
    transaction.start();
    execute(
        "SELECT IDZLECENIA, IDUSLUGI, NAZWA FROM ZLECENIA\n"
        "LEFT JOIN USLUGI ON USLUGI.IDUSLUGI = ZLECENIA.IDUSLUGI\n"
        "WHERE AKT = \"T\"\nORDER BY IDZLECENIA;");
    EXPECT_EQ(query.field("IDZLECENIA").asInteger(), 1);
    // IDUSLUGI exists in both joined tables. It draws only a warning, and the joined rows hold 10
    // in both.
    EXPECT_EQ(query.field("IDUSLUGI").asInteger(), 10);
    EXPECT_EQ(query.field("NAZWA").asString(), "Druk");
    query.next();
    EXPECT_TRUE(query.eof());
}

TEST_F(QueryTest, ProceduresGiveTheirValues) {
    // The generator stands at 2, so GET_KEY with type 1 returns 3. Type 8 returns no row, so the
    // query is at eof at once.
    execute("SET GENERATOR G_FIRMY TO 2");
    execute("SELECT NEWKEY FROM GET_KEY(:GENTYPE);",
            [](TFIBQuery& q) { q.setParamInteger("GENTYPE", 1); });
    EXPECT_EQ(query.field("NEWKEY").asInteger(), 3);
    execute("SELECT NEWKEY FROM GET_KEY(:GENTYPE);",
            [](TFIBQuery& q) { q.setParamInteger("GENTYPE", 8); });
    EXPECT_TRUE(query.eof());

    // EXECUTE PROCEDURE gives exactly one row: recordCount is 1 and one next reaches eof.
    execute("EXECUTE PROCEDURE PODWOJ :A", [](TFIBQuery& q) { q.setParamInteger("A", 21); });
    EXPECT_EQ(query.field("WYNIK").asInteger(), 42);
    EXPECT_EQ(query.recordCount(), 1);
    query.next();
    EXPECT_TRUE(query.eof());
}

// No column of the program is a BLOB; one that turns up is refused, not misread.
TEST_F(QueryTest, BlobValuesAreRefused) {
    execute(
        "SELECT CAST('abc' AS BLOB SUB_TYPE 1) AS NOTATKA, CAST(NULL AS BLOB) AS PUSTA, 1 "
        "FROM RDB$DATABASE");
    // Reading a non-NULL blob throws. A NULL blob reads as NULL, and the row's other fields stay
    // readable.
    EXPECT_THROW(query.field("NOTATKA"), DatabaseError);
    EXPECT_TRUE(query.field("PUSTA").isNull());
    EXPECT_EQ(query.field(2).asInteger(), 1);

    TFIBDataSet list(&database, &transaction);
    list.setSelectSql(query.sql());
    // The data set reads its rows on open, so the blob column makes open throw and leaves the list
    // closed.
    EXPECT_THROW(list.open(), DatabaseError);
    EXPECT_FALSE(list.isOpen());
}

// A duplicate primary key, text that cannot become an INTEGER and an unknown column each throw
// DatabaseError. The same query object then counts the one row left from the first insert.
TEST_F(QueryTest, ServerErrorsThrowAndLeaveTheStatementUsable) {
    execute("INSERT INTO KARTA (ID) VALUES (1)");
    EXPECT_THROW(execute("INSERT INTO KARTA (ID) VALUES (1)"), DatabaseError);
    EXPECT_THROW(execute("INSERT INTO KARTA (ID, ILOSC) VALUES (2, :V)",
                         [](TFIBQuery& q) { q.setParamText("V", "dużo"); }),
                 DatabaseError);
    EXPECT_THROW(execute("SELECT NIEMA FROM KARTA"), DatabaseError);
    execute("SELECT COUNT(*) FROM KARTA");
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

}  // namespace
