#include <gtest/gtest.h>

#include "databaseusageerror.h"
#include "parameterblocks.h"
#include "qtprinters.h"

namespace {

// The byte values of the client library's ibase.h, written out so that a test
// sees the block the server receives.
constexpr char kTpbVersion3 = 3, kConsistency = 1, kConcurrency = 2, kWait = 6, kNowait = 7,
               kRead = 8, kWrite = 9, kReadCommitted = 15, kRecVersion = 17, kNoRecVersion = 18;
constexpr char kDpbVersion1 = 1, kUserName = 28, kPassword = 29, kLcCtype = 48, kSqlRoleName = 60;

QByteArray bytes(std::initializer_list<char> values) {
    return QByteArray(values.begin(), qsizetype(values.size()));
}

struct TpbCase {
    const char* name;
    QStringList names;
    QByteArray block;
};

// Test names in ctest show the case's name, not the bytes of its value.
void PrintTo(const TpbCase& c, std::ostream* os) {
    *os << c.name;
}

class TransactionParameters : public ::testing::TestWithParam<TpbCase> {};

TEST_P(TransactionParameters, AreVersion3BytesInTheListedOrder) {
    EXPECT_EQ(transactionParameterBlock(GetParam().names), GetParam().block);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransactionParameters,
    ::testing::Values(
        TpbCase{"NoneIsTheServerDefault", {}, {}},
        TpbCase{"ListTransaction",
                {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"},
                bytes({kTpbVersion3, kRead, kWait, kReadCommitted})},
        TpbCase{"OrderIsKept",
                {"isc_tpb_read_committed", "isc_tpb_wait"},
                bytes({kTpbVersion3, kReadCommitted, kWait})},
        TpbCase{"EveryName",
                {"isc_tpb_write", "isc_tpb_nowait", "isc_tpb_rec_version", "isc_tpb_no_rec_version",
                 "isc_tpb_concurrency", "isc_tpb_consistency"},
                bytes({kTpbVersion3, kWrite, kNowait, kRecVersion, kNoRecVersion, kConcurrency,
                       kConsistency})},
        TpbCase{"CaseAndBlanksDoNotMatter", {" ISC_TPB_READ "}, bytes({kTpbVersion3, kRead})}),
    [](const ::testing::TestParamInfo<TpbCase>& info) { return info.param.name; });

TEST(TransactionParameters, UnknownNameIsRefusedByName) {
    try {
        transactionParameterBlock({"isc_tpb_read", "isc_tpb_readonly"});
        FAIL() << "no error";
    } catch (const DatabaseUsageError& error) {
        EXPECT_TRUE(error.text().contains("isc_tpb_readonly")) << error.text().toStdString();
    }
}

TEST(DatabaseParameters, LinesBecomeTaggedWindows1250Values) {
    const QByteArray block = databaseParameterBlock(
        {"user_name=SYSDBA", "password=żółw=1", "sql_role_name=R", "lc_ctype=NONE"});
    const QByteArray expected = bytes({kDpbVersion1, kUserName, 6}) + "SYSDBA" +
                                bytes({kPassword, 6}) + "\xBF\xF3\xB3w=1" +
                                bytes({kSqlRoleName, 1}) + "R" + bytes({kLcCtype, 4}) + "NONE";
    EXPECT_EQ(block.toHex(' '), expected.toHex(' '));
}

TEST(DatabaseParameters, UnknownOrMalformedLinesAreRefused) {
    for (const QString& line : {QStringLiteral("charset=WIN1250"), QStringLiteral("user_name")}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_THROW(databaseParameterBlock({"user_name=SYSDBA", line}), DatabaseUsageError);
    }
}

}  // namespace
