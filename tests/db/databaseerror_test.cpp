#include <gtest/gtest.h>

#include <ibase.h>

#include <vector>

#include "coretest.h"
#include "databaseerror.h"
#include "fbstatus.h"
#include "qtprinters.h"

namespace {

struct ErrorCase {
    const char* name;
    QString statement;
    int sqlCode;
    // The lines after "SQLCODE: ...", as the server words them.
    QStringList lines;
};

// Test names in ctest show the case's name, not the bytes of its value.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ServerErrors : public SharedDatabaseTest {
protected:
    static void SetUpTestSuite() {
        createDatabase({"CREATE TABLE FIRMY (IDFIRMY INTEGER NOT NULL, NAZWA VARCHAR(40), "
                        "CONSTRAINT PK_FIRMY PRIMARY KEY (IDFIRMY))",
                        "CREATE TABLE SLOWNIK (OPIS VARCHAR(40) NOT NULL PRIMARY KEY)",
                        "CREATE EXCEPTION BRAK 'Brak towaru w magazynie.'",
                        "CREATE EXCEPTION MALO 'Za mało towaru'"},
                       {"INSERT INTO FIRMY VALUES (1, 'Właściciel')",
                        "INSERT INTO SLOWNIK VALUES ('Zakończone')"},
                       FreshDatabase::Content::Empty);
    }
};

class ErrorText : public ServerErrors, public ::testing::WithParamInterface<ErrorCase> {};

// The SQL code, its message, then every message of the status vector, one per line;
// a full stop is added only where a message has none, and server text with Polish
// letters (a key value, an exception's message) reads as Polish.
TEST_P(ErrorText, IsTheSqlCodeThenEveryMessageEachEndingWithAFullStop) {
    const ErrorCase& c = GetParam();
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({c.statement});
    try {
        query.execute();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(
            error.text(),
            (QStringList{QStringLiteral("SQLCODE: %1").arg(c.sqlCode)} + c.lines).join('\n'));
        EXPECT_EQ(error.sqlCode(), c.sqlCode);
        EXPECT_NE(error.iscCode(), 0);
        EXPECT_STREQ(error.what(), error.text().toStdString().c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorText,
    ::testing::Values(
        ErrorCase{"Syntax",
                  "SELEC 1 FROM RDB$DATABASE",
                  -104,
                  {"Invalid token.", "Dynamic SQL Error.", "SQL error code = -104.",
                   "Token unknown - line 1, column 1.", "SELEC."}},
        ErrorCase{"UniqueKey",
                  "INSERT INTO FIRMY VALUES (1, 'Zażółć')",
                  -803,
                  {"Invalid insert or update value(s): object columns are constrained - no 2 "
                   "table rows can have duplicate column values.",
                   "violation of PRIMARY or UNIQUE KEY constraint \"PK_FIRMY\" on table \"FIRMY\".",
                   "Problematic key value is (\"IDFIRMY\" = 1)."}},
        ErrorCase{"MessageWithItsOwnFullStop",
                  "EXECUTE BLOCK AS BEGIN EXCEPTION BRAK; END",
                  -836,
                  {"exception.", "exception 1.", "BRAK.", "Brak towaru w magazynie.",
                   "At block line: 1, col: 24."}},
        ErrorCase{"PolishMessage",
                  "EXECUTE BLOCK AS BEGIN EXCEPTION MALO; END",
                  -836,
                  {"exception.", "exception 2.", "MALO.", "Za mało towaru.",
                   "At block line: 1, col: 24."}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST_F(ServerErrors, UniqueViolationShowsThePolishKeyValue) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    query.setSql({"INSERT INTO SLOWNIK VALUES (:OPIS)"});
    query.setParamText("OPIS", "Zakończone");
    try {
        query.execute();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().endsWith("\nProblematic key value is (\"OPIS\" = 'Zakończone')."))
            << error.text().toStdString();
    }
}

struct KindCase {
    const char* name;
    std::vector<ISC_STATUS> status;
    DatabaseError::Kind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorKind : public ::testing::TestWithParam<KindCase> {};

// What the program may do about an error is read from its codes, wherever in the status
// vector they stand; the text is the server's and depends on its language.
TEST_P(ErrorKind, IsReadFromTheCodesOfTheStatusVector) {
    std::vector<ISC_STATUS> status = GetParam().status;
    status.push_back(isc_arg_end);
    EXPECT_EQ(fbstatus::kindOf(status.data()), GetParam().kind);
}

const char kDetail[] = "szczegóły";

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorKind,
    ::testing::Values(
        KindCase{"NetworkError",
                 {isc_arg_gds, isc_network_error, isc_arg_string, ISC_STATUS(kDetail), isc_arg_gds,
                  isc_net_read_err},
                 DatabaseError::Kind::ConnectionLost},
        KindCase{"WriteFailedAfterACountedString",
                 {isc_arg_gds, isc_random, isc_arg_cstring, 3, ISC_STATUS(kDetail), isc_arg_gds,
                  isc_net_write_err},
                 DatabaseError::Kind::ConnectionLost},
        KindCase{"ConnectionLost", {isc_arg_gds, isc_lost_db_connection},
                 DatabaseError::Kind::ConnectionLost},
        KindCase{"ConnectionShutDown", {isc_arg_gds, isc_att_shutdown},
                 DatabaseError::Kind::ConnectionLost},
        KindCase{"Deadlock",
                 {isc_arg_gds, isc_deadlock, isc_arg_gds, isc_update_conflict, isc_arg_gds,
                  isc_concurrent_transaction, isc_arg_number, 68},
                 DatabaseError::Kind::LockConflict},
        KindCase{"LockTimeout", {isc_arg_gds, isc_lock_timeout, isc_arg_gds, isc_deadlock},
                 DatabaseError::Kind::LockConflict},
        KindCase{"UniqueKey", {isc_arg_gds, isc_unique_key_violation},
                 DatabaseError::Kind::Other},
        // A warning that follows an error is no part of it.
        KindCase{"WarningIsNoError",
                 {isc_arg_gds, isc_unique_key_violation, isc_arg_warning, isc_net_read_err},
                 DatabaseError::Kind::Other}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

}  // namespace
