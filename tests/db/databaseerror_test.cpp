#include <gtest/gtest.h>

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
        EXPECT_EQ(error.text(),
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

// The client library's argument types and error codes, written out: only the access
// layer sees its header.
constexpr ISC_STATUS kEnd = 0, kGds = 1, kString = 2, kCString = 3, kNumber = 4, kWarning = 18;
constexpr ISC_STATUS kNetworkError = 335544721, kNetReadError = 335544726,
                     kNetWriteError = 335544727, kLostConnection = 335544741,
                     kAttachmentShutDown = 335544856, kRandom = 335544382, kDeadlock = 335544336,
                     kUpdateConflict = 335544451, kConcurrentTransaction = 335544878,
                     kLockTimeout = 335544510, kUniqueKey = 335544665;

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
    status.push_back(kEnd);
    EXPECT_EQ(fbstatus::kindOf(status.data()), GetParam().kind);
}

const char kDetail[] = "szczegóły";

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorKind,
    ::testing::Values(
        KindCase{"NetworkError",
                 {kGds, kNetworkError, kString, ISC_STATUS(kDetail), kGds, kNetReadError},
                 DatabaseError::Kind::ConnectionLost},
        KindCase{"WriteFailedAfterACountedString",
                 {kGds, kRandom, kCString, 3, ISC_STATUS(kDetail), kGds, kNetWriteError},
                 DatabaseError::Kind::ConnectionLost},
        KindCase{"ConnectionLost", {kGds, kLostConnection}, DatabaseError::Kind::ConnectionLost},
        KindCase{
            "ConnectionShutDown", {kGds, kAttachmentShutDown}, DatabaseError::Kind::ConnectionLost},
        KindCase{
            "Deadlock",
            {kGds, kDeadlock, kGds, kUpdateConflict, kGds, kConcurrentTransaction, kNumber, 68},
            DatabaseError::Kind::LockConflict},
        KindCase{"LockTimeout",
                 {kGds, kLockTimeout, kGds, kDeadlock},
                 DatabaseError::Kind::LockConflict},
        KindCase{"UniqueKey", {kGds, kUniqueKey}, DatabaseError::Kind::Other},
        // A warning that follows an error is no part of it.
        KindCase{"WarningIsNoError",
                 {kGds, kUniqueKey, kWarning, kNetReadError},
                 DatabaseError::Kind::Other}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

}  // namespace
