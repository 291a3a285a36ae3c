/*
 * Checks the two encoders that turn lists of text entries into the binary blocks the client
 * library passes on: transactionParameterBlock for transactions and databaseParameterBlock for
 * attaching. Each case compares the result byte for byte with a block spelled out from the
 * constants below, so a change in version byte, tag, order or length prefix shows at once. Bad
 * entries must end in DatabaseUsageError.
 */
#include <gtest/gtest.h>

#include "databaseusageerror.h"
#include "parameterblocks.h"
#include "qtprinters.h"

namespace {

// The byte values of the client library's ibase.h, written out so that a test
// sees the block the server receives.
constexpr char kTpbVersion3 = 3, kConsistency = 1, kConcurrency = 2, kWait = 6, kNowait = 7,
               kRead = 8, kWrite = 9, kReadCommitted = 15, kRecVersion = 17, kNoRecVersion = 18,
               kLockTimeout = 21;
constexpr char kDpbVersion1 = 1, kUserName = 28, kPassword = 29, kLcCtype = 48, kSqlRoleName = 60;

// Takes the size from the list rather than stopping at a zero byte, so the zeros of a lock timeout
// stay inside the array.
QByteArray bytes(std::initializer_list<char> values) {
    return QByteArray(values.begin(), qsizetype(values.size()));
}

// The name becomes the test's suffix in gtest, so it must stay a plain identifier; names are the
// entries handed to the encoder, block the bytes expected back.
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

// No entries give an empty block without even a version byte. Otherwise the version byte comes
// first and each entry adds its tag in the order given, ignoring case and blanks. For 300 seconds
// the four bytes are 44, 1, 0, 0, since 300 = 1 × 256 + 44.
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
        TpbCase{"CaseAndBlanksDoNotMatter", {" ISC_TPB_READ "}, bytes({kTpbVersion3, kRead})},
        // The seconds as a four-byte little-endian number after its length.
        TpbCase{"LockTimeout",
                {"isc_tpb_wait", "isc_tpb_lock_timeout=5"},
                bytes({kTpbVersion3, kWait, kLockTimeout, 4, 5, 0, 0, 0})},
        TpbCase{"LockTimeoutAboveOneByte",
                {"ISC_TPB_LOCK_TIMEOUT = 300"},
                bytes({kTpbVersion3, kLockTimeout, 4, 44, 1, 0, 0})}),
    [](const ::testing::TestParamInfo<TpbCase>& info) { return info.param.name; });

// A wait of no time, or one that is no number, is a fault of the program, not the server's.
TEST(TransactionParameters, ALockTimeoutThatIsNoPositiveNumberIsRefused) {
    for (const char* entry : {"isc_tpb_lock_timeout=0", "isc_tpb_lock_timeout=-3",
                              "isc_tpb_lock_timeout=pięć", "isc_tpb_lock_timeout="}) {
        SCOPED_TRACE(entry);
        EXPECT_THROW(transactionParameterBlock({QString::fromUtf8(entry)}), DatabaseUsageError);
    }
}

TEST(TransactionParameters, UnknownNameIsRefusedByName) {
    try {
        // The second name begins like a valid one, so refusing it shows names match whole, and the
        // error must name that entry.
        transactionParameterBlock({"isc_tpb_read", "isc_tpb_readonly"});
        FAIL() << "no error";
    } catch (const DatabaseUsageError& error) {
        EXPECT_TRUE(error.text().contains("isc_tpb_readonly")) << error.text().toStdString();
    }
}

TEST(DatabaseParameters, LinesBecomeTaggedWindows1250Values) {
    // Each "name=value" line becomes its tag, one length byte and the value's bytes, after version
    // byte 1. The password splits only at its first "=", and its four letters take one byte each,
    // so "żółw=1" has length 6.
    const QByteArray block = databaseParameterBlock(
        {"user_name=SYSDBA", "password=żółw=1", "sql_role_name=R", "lc_ctype=NONE"});
    const QByteArray expected = bytes({kDpbVersion1, kUserName, 6}) + "SYSDBA" +
                                bytes({kPassword, 6}) + "\xBF\xF3\xB3w=1" +
                                bytes({kSqlRoleName, 1}) + "R" + bytes({kLcCtype, 4}) + "NONE";
    // Comparing hex forms prints both blocks as spaced bytes when they differ.
    EXPECT_EQ(block.toHex(' '), expected.toHex(' '));
}

TEST(DatabaseParameters, UnknownOrMalformedLinesAreRefused) {
    // A name the encoder does not know and a line without "=" are each refused, even after a valid
    // line.
    for (const QString& line : {QStringLiteral("charset=WIN1250"), QStringLiteral("user_name")}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_THROW(databaseParameterBlock({"user_name=SYSDBA", line}), DatabaseUsageError);
    }
}

}  // namespace
