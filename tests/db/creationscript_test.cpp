/*
 * Checks how scriptStatements cuts script lines into statements, and that creationScript yields
 * the right statements in the right order. The splitting rule is tested table-driven: each
 * SeparatorCase pairs input lines with the statements expected, and the case name becomes the test
 * name. The script tests run the real script through scriptStatements and compare each statement's
 * first line with kStatementOrder. They also count the separator lines against that same list and
 * check the semicolon rule, so kStatementOrder ties all three script tests together.
 */
#include <gtest/gtest.h>

#include "creationscript.h"
#include "qtprinters.h"

namespace {

// The exact separator line the creation script uses. The splitting rule itself accepts any line
// containing a slash-star, but the script test below demands this exact text on every such line.
const QString kSeparator =
    QStringLiteral("/* ------------------------------------------------------------ */");

// One parameter row: name labels the test, lines is the script input, and statements is the whole
// list scriptStatements must return for it.
struct SeparatorCase {
    const char* name;
    QStringList lines;
    QStringList statements;
};

// Lets gtest print a failing case by its name rather than dumping both string lists.
void PrintTo(const SeparatorCase& c, std::ostream* os) {
    *os << c.name;
}

class SeparatorRule : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorRule, SplitsTheScriptIntoTheStatementsToExecute) {
    // The lists are compared whole, so the count and order of statements matter as well as their
    // text.
    EXPECT_EQ(scriptStatements(GetParam().lines), GetParam().statements);
}

// Together the cases pin the rule: any line containing a slash-star is dropped and ends the
// statement collected so far; the lines before it are joined with line breaks exactly as written;
// a separator with only blank or whitespace lines collected adds nothing; lines after the last
// separator never run. For example, A, a separator, B, a mid-line comment, C, a
// closing-and-opening mark, D, then an empty comment gives exactly A, B, C and D.
INSTANTIATE_TEST_SUITE_P(
    Part21, SeparatorRule,
    ::testing::Values(
        SeparatorCase{"EachSeparatorEndsOneStatement",
                      {"CREATE GENERATOR A;", kSeparator, "CREATE GENERATOR B;", kSeparator},
                      {"CREATE GENERATOR A;", "CREATE GENERATOR B;"}},
        SeparatorCase{
            "LinesAreJoinedByLineBreaksAsWritten",
            {"CREATE TABLE T (", "    ID INTEGER NOT NULL,", "", "    A CHAR(1)", ");", kSeparator},
            {"CREATE TABLE T (\n    ID INTEGER NOT NULL,\n\n    A CHAR(1)\n);"}},
        SeparatorCase{"ProcedureBodyKeepsItsSemicolonsAndEndsWithout",
                      {"CREATE PROCEDURE P", "AS", "BEGIN", "    SUSPEND;", "END", kSeparator},
                      {"CREATE PROCEDURE P\nAS\nBEGIN\n    SUSPEND;\nEND"}},
        SeparatorCase{"LinesAfterTheLastSeparatorAreNotExecuted",
                      {"CREATE GENERATOR A;", kSeparator, "CREATE GENERATOR B;"},
                      {"CREATE GENERATOR A;"}},
        SeparatorCase{"NoSeparatorNoStatement", {"CREATE GENERATOR A;"}, {}},
        SeparatorCase{"EmptyScript", {}, {}},
        SeparatorCase{"AnyLineContainingSlashStarSeparates",
                      {"A", "/*", "B", "x /* note */ y", "C", "*/ /*", "D", "/**/"},
                      {"A", "B", "C", "D"}},
        SeparatorCase{"ALineWithACommentIsASeparatorNotAStatement",
                      {"SET GENERATOR G TO 1; /* start value */", "/*"},
                      {}},
        SeparatorCase{"OtherCommentMarksDoNotSeparate",
                      {"A", "*/", "/ *", "-- note", "B", kSeparator},
                      {"A\n*/\n/ *\n-- note\nB"}},
        SeparatorCase{"SeparatorWithNothingCollectedEndsNoStatement",
                      {kSeparator, "A", kSeparator, kSeparator, "  ", kSeparator},
                      {"A"}}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

// The beginnings of the statements in the order the database needs them: the tables, the
// generators, GET_KEY, the start values, the SYSTEM rows, then the other rows.
const QStringList kStatementOrder = {
    "CREATE TABLE SYSTEM (",
    "CREATE TABLE USERZY (",
    "CREATE TABLE UPRAWNIENIA (",
    "CREATE TABLE NOTATKI (",
    "CREATE TABLE OSOBOWA (",
    "CREATE TABLE FIRMY (",
    "CREATE TABLE SLOWNIK (",
    "CREATE TABLE ZLECENIA (",
    "CREATE TABLE POZYCJE (",
    "CREATE TABLE TERMINY (",
    "CREATE TABLE HISTORIA (",
    "CREATE TABLE USLUGI (",
    "CREATE GENERATOR G_USLUGI;",
    "CREATE GENERATOR G_FIRMY;",
    "CREATE GENERATOR G_SLOWNIK;",
    "CREATE GENERATOR G_ZLECENIA;",
    "CREATE GENERATOR G_POZYCJE;",
    "CREATE GENERATOR G_TERMINY;",
    "CREATE GENERATOR G_HISTORIA;",
    "CREATE PROCEDURE GET_KEY (GENTYPE INTEGER)",
    "SET GENERATOR G_FIRMY TO 2;",
    "SET GENERATOR G_USLUGI TO 0;",
    "SET GENERATOR G_SLOWNIK TO 100;",
    "SET GENERATOR G_ZLECENIA TO 0;",
    "SET GENERATOR G_POZYCJE TO 0;",
    "SET GENERATOR G_TERMINY TO 0;",
    "SET GENERATOR G_HISTORIA TO 0;",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"AUTON\", \"T\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"ZERUJ\", \"T\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"ZERCO\", \"M\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"OSTMR\", \"0\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"NUMER\", \"0\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"NRZLE\", \"FORMA\", "
    "\"[NR]/[MM]/[RRRR]\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"CONFG\", \"uzyjInne1\", \"T\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"CONFG\", \"nazwaInne1\", \"Inne 1\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"CONFG\", \"uzyjInne2\", \"T\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"CONFG\", \"nazwaInne2\", \"Inne 2\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"CONFG\", \"uzyjInne3\", \"T\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"CONFG\", \"nazwaInne3\", \"Inne 3\");",
    "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES (\"UPDAT\", \"DBUPDATEDTO\", \"3\");",
    "INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) VALUES (\"admin\", \"tulip\", "
    "\"Administrator\", \"T\");",
    "INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (1, \"Właściciel\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (1, \"USLTO\", \"Usługa\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (2, \"USLTO\", \"Towar\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (3, \"USLTO\", \"Inne\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (4, \"STATU\", \"W przygotowaniu\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (5, \"STATU\", \"W realizacji\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (6, \"STATU\", \"Zakończone\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (7, \"STATU\", \"Anulowane\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (8, \"STATP\", \"W przygotowaniu\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (9, \"STATP\", \"W realizacji\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (10, \"STATP\", \"Zakończone\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (11, \"STATP\", \"Anulowane\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (12, \"VATST\", \"0\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (13, \"VATST\", \"5\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (14, \"VATST\", \"8\");",
    "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (15, \"VATST\", \"23\");",
};

// Only each statement's first line is compared, so a table's columns or the procedure body can
// change without failing this test, but any added, dropped or reordered statement fails it.
TEST(CreationScript, HasThePartsStatementsInThePartsOrder) {
    QStringList beginnings;
    for (const QString& statement : scriptStatements(creationScript()))
        beginnings.append(statement.section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(beginnings, kStatementOrder);
}

TEST(CreationScript, SeparatesEveryStatementWithTheSeparatorLineAndEndsWithOne) {
    const QStringList lines = creationScript();
    ASSERT_FALSE(lines.isEmpty());
    // The last line must be a separator because scriptStatements drops whatever follows the last
    // one; without it the final statement would never be executed.
    EXPECT_EQ(lines.last(), kSeparator);
    int separators = 0;
    for (const QString& line : lines) {
        // Uses the same test as the splitter, a slash-star anywhere in the line, so every line the
        // splitter treats as a separator must be exactly kSeparator.
        if (!line.contains(QLatin1String("/*"))) continue;
        EXPECT_EQ(line, kSeparator);
        ++separators;
    }
    // One separator per statement, so no separator ends an empty stretch and none is missing.
    EXPECT_EQ(separators, kStatementOrder.size());
}

// Every statement ends with a semicolon but the procedure, whose body has them inside.
TEST(CreationScript, EndsEveryStatementButTheProcedureWithASemicolon) {
    // Comparing the two booleans demands a semicolon exactly when the statement is not a
    // procedure, so a procedure ending in a semicolon fails too; the streamed statement names the
    // offender.
    for (const QString& statement : scriptStatements(creationScript()))
        EXPECT_EQ(statement.endsWith(QLatin1Char(';')),
                  !statement.startsWith(QLatin1String("CREATE PROCEDURE")))
            << statement.toStdString();
}

}  // namespace
