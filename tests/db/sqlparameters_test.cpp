/*
 * Tests parseNamedParameters with a table of cases. Each ParameterCase gives an SQL text together
 * with the rewritten text, the placeholder list and the name list expected from it, and the one
 * parameterised test compares all three. Both PrintTo and the name generator show each case by its
 * name field. The cases cover name characters, case folding and repeated names. They also cover
 * quoted strings, comments, lone colons and procedure bodies, where a colon must be left as
 * written.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "sqlparameters.h"

namespace {

// name becomes part of the test's name in gtest, so it may hold only letters, digits and
// underscores.
struct ParameterCase {
    const char* name;
    QString sql;
    // text is the SQL with each parameter replaced by a question mark and everything else kept
    // byte for byte.
    QString text;
    // placeholders holds one upper-cased name per question mark in text order, repeats kept. For
    // example, :Od, :DO and :od give OD, DO, OD here and OD, DO in names.
    QStringList placeholders;
    // names holds each distinct upper-cased name once, in order of first appearance.
    QStringList names;
};

// Test names in ctest show the case's name, not the bytes of its value.
void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

class NamedParameters : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(NamedParameters, BecomePlaceholdersOutsideStringsAndComments) {
    const ParameterCase& c = GetParam();
    const ParsedSql parsed = parseNamedParameters(c.sql);
    EXPECT_EQ(parsed.text, c.text);
    EXPECT_EQ(parsed.placeholders, c.placeholders);
    EXPECT_EQ(parsed.names, c.names);
}

// The :GENTYPE inside this CREATE PROCEDURE body is a procedure variable, so the case below
// expects the whole text back unchanged with no placeholders.
const QString kProcedure = QStringLiteral(
    "CREATE PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS\n"
    "BEGIN\n  IF (:GENTYPE = 1) THEN NEWKEY = GEN_ID(G_FIRMY, 1);\n  SUSPEND;\nEND");

// The name generator gives test names such as
// Cases/NamedParameters.BecomePlaceholdersOutsideStringsAndComments/Plain. In UnterminatedString
// the open quote runs to the end, so only :A before it is replaced. ExecuteBlockAfterComment
// expects the block left whole even though a comment comes before the keywords.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamedParameters,
    ::testing::Values(
        ParameterCase{"Plain",
                      "SELECT * FROM FIRMY WHERE IDFIRMY = :KEYIDFIRMY",
                      "SELECT * FROM FIRMY WHERE IDFIRMY = ?",
                      {"KEYIDFIRMY"},
                      {"KEYIDFIRMY"}},
        ParameterCase{"NameTwiceAndCase",
                      "WHERE A >= :Od AND B <= :DO OR C = :od",
                      "WHERE A >= ? AND B <= ? OR C = ?",
                      {"OD", "DO", "OD"},
                      {"OD", "DO"}},
        ParameterCase{"NameCharacters",
                      "VALUES (:KEY_1$X,:b2)",
                      "VALUES (?,?)",
                      {"KEY_1$X", "B2"},
                      {"KEY_1$X", "B2"}},
        ParameterCase{"ColonInSingleQuotes",
                      "WHERE T = '12:30' AND A = :A",
                      "WHERE T = '12:30' AND A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"ColonInDoubleQuotes",
                      "WHERE AKT = \"T\" AND N = \":NIE\" AND A = :A",
                      "WHERE AKT = \"T\" AND N = \":NIE\" AND A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"DoubledSingleQuotes",
                      "WHERE N = 'it''s :NIE' AND A = :A",
                      "WHERE N = 'it''s :NIE' AND A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"DoubledDoubleQuotes",
                      "WHERE N = \"a \"\":NIE\"\" b\" AND A = :A",
                      "WHERE N = \"a \"\":NIE\"\" b\" AND A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"OtherQuoteInsideString",
                      "WHERE N = \"it's :NIE\" AND A = :A",
                      "WHERE N = \"it's :NIE\" AND A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"LineComment",
                      "SELECT 1 -- :NIE\nFROM T WHERE A = :A",
                      "SELECT 1 -- :NIE\nFROM T WHERE A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"BlockComment",
                      "SELECT /* :NIE\n :NIE2 */ 1 FROM T WHERE A = :A",
                      "SELECT /* :NIE\n :NIE2 */ 1 FROM T WHERE A = ?",
                      {"A"},
                      {"A"}},
        ParameterCase{"UnterminatedString",
                      "WHERE A = :A AND N = 'abc :NIE",
                      "WHERE A = ? AND N = 'abc :NIE",
                      {"A"},
                      {"A"}},
        ParameterCase{"LoneColon", "SELECT ':' || : FROM T", "SELECT ':' || : FROM T", {}, {}},
        ParameterCase{"AtTheEnd", "WHERE A = :A;", "WHERE A = ?;", {"A"}, {"A"}},
        ParameterCase{"ProcedureBody", kProcedure, kProcedure, {}, {}},
        ParameterCase{"ExecuteBlockAfterComment",
                      "/* x */ execute block as declare n integer; "
                      "begin n = :n + 1; end",
                      "/* x */ execute block as declare n integer; begin n = :n + 1; end",
                      {},
                      {}}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return info.param.name; });

}  // namespace
