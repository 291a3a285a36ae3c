/*
 * Reads a .reg fixture through platform::RegistryStore twice, once as stored in UTF-8 and once as
 * a UTF-16LE copy with a byte order mark and CRLF line ends, and expects the same results from
 * both for every typed value read and key check. Each read goes through readValue and describe, so
 * a value of the wrong type, an absent one and an empty one read differently in the failure text.
 * Two further tests cover a missing file and the file localMachine reads under the common
 * application data folder.
 */
#include "registrystore.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <optional>
#include <variant>

#include "tempappdata.h"

namespace {

const QString kFixture = QStringLiteral(PLATFORM_TEST_DATA "/HKEY_LOCAL_MACHINE.reg");
const QString kQuilvane = QStringLiteral("SOFTWARE\\Tervalis\\Quilvane\\DataBase");
const QString kOstrabel = QStringLiteral("SOFTWARE\\Tervalis\\Ostrabel\\DataBase");

enum class Read { Integer, Binary, String };
using Value = std::variant<quint32, QByteArray, QString>;

struct ValueCase {
    const char* what;
    QString key;
    QString name;
    Read read;
    std::optional<Value> expected;
};

// Renders a result as text with its kind: a binary 0a 1b becomes hex 0a,1b, and an absent value
// becomes (none), so an empty binary and no value compare unequal.
std::string describe(const std::optional<Value>& value) {
    if (!value) return "(none)";
    if (const auto* integer = std::get_if<quint32>(&*value))
        return "dword " + std::to_string(*integer);
    if (const auto* binary = std::get_if<QByteArray>(&*value))
        return "hex " + binary->toHex(',').toStdString();
    return "string \"" + std::get<QString>(*value).toStdString() + '"';
}

// Calls the reader the case names; a reader that finds nothing, or finds a value of another type,
// yields nullopt.
std::optional<Value> readValue(const platform::RegistryStore& store, const ValueCase& c) {
    switch (c.read) {
        case Read::Integer:
            if (const auto v = store.readInteger(c.key, c.name)) return *v;
            break;
        case Read::Binary:
            if (const auto v = store.readBinary(c.key, c.name)) return *v;
            break;
        case Read::String:
            if (const auto v = store.readString(c.key, c.name)) return *v;
            break;
    }
    return std::nullopt;
}

// Bytes 1 to last in order; for 0x32 that is 50 bytes, hex 01 through 32.
QByteArray bytesUpTo(int last) {
    QByteArray bytes;
    for (int b = 1; b <= last; ++b) bytes.append(static_cast<char>(b));
    return bytes;
}

// Keys and names match in any case, with or without the HKEY_LOCAL_MACHINE root in front or a
// trailing backslash. A value is returned only when its type matches the reader and its text is
// well formed, and the default value, under @ or an empty name, is not returned. A malformed line
// does not hide the values that follow it.
const ValueCase kValueCases[] = {
    {"integer", kQuilvane, "param1s", Read::Integer, Value(quint32(12))},
    {"integer of fewer than eight digits", kOstrabel, "Hand", Read::Integer, Value(quint32(12))},
    {"key and name in other case", "software\\TERVALIS\\quilvane\\database", "PARAM1S",
     Read::Integer, Value(quint32(12))},
    {"key with the root in front", "HKEY_LOCAL_MACHINE\\" + kQuilvane, "param2s", Read::Integer,
     Value(quint32(4))},
    {"key with a trailing backslash", kQuilvane + "\\", "param2s", Read::Integer,
     Value(quint32(4))},
    {"binary on one line, zero byte kept", kQuilvane, "param1", Read::Binary,
     Value(QByteArray::fromHex("0a1bff004142434445464748"))},
    {"empty binary is a value", kQuilvane, "param3", Read::Binary, Value(QByteArray())},
    {"binary over three lines", kOstrabel, "param1", Read::Binary, Value(bytesUpTo(0x32))},
    {"string with both escapes and Polish letters", kOstrabel, "path", Read::String,
     Value(QStringLiteral("C:\\Firebird\\\"dane\" Zażółć"))},
    {"integer read as binary", kQuilvane, "param1s", Read::Binary, std::nullopt},
    {"binary read as integer", kQuilvane, "param1", Read::Integer, std::nullopt},
    {"string read as integer", kOstrabel, "Path", Read::Integer, std::nullopt},
    {"missing value", kQuilvane, "param4s", Read::Integer, std::nullopt},
    {"missing key", "SOFTWARE\\Tervalis\\Lindqvar\\DataBase", "param1s", Read::Integer,
     std::nullopt},
    {"default value ignored", kQuilvane, "@", Read::String, std::nullopt},
    {"default value ignored, empty name", kQuilvane, "", Read::String, std::nullopt},
    {"integer over eight digits", kOstrabel, "tooLong", Read::Integer, std::nullopt},
    {"binary with a non-hex byte", kOstrabel, "badHex", Read::Binary, std::nullopt},
    {"binary with a three-digit byte", kOstrabel, "wideHex", Read::Binary, std::nullopt},
    {"string without its closing quote", kOstrabel, "unterminated", Read::String, std::nullopt},
    {"string with an unknown escape", kOstrabel, "badEscape", Read::String, std::nullopt},
    {"string with text after it", kOstrabel, "trailing", Read::String, std::nullopt},
    {"other value type", kOstrabel, "qword", Read::Binary, std::nullopt},
    {"value after a malformed line", kOstrabel, "afterGarbage", Read::Integer, Value(quint32(7))},
    {"value under a deleting header joins no key", kOstrabel, "orphan", Read::Integer,
     std::nullopt},
    {"value under a deleting header", "SOFTWARE\\Tervalis\\Deleted", "orphan", Read::Integer,
     std::nullopt},
    {"binary cut short by the end of the file", "SOFTWARE\\Tervalis\\Cut", "cutShort", Read::Binary,
     std::nullopt},
};

struct KeyCase {
    const char* what;
    QString key;
    bool exists;
};

// A key header and the parent of one both count as existing, but a prefix of a key's name, an
// unlisted child and a key under a deleting header do not.
const KeyCase kKeyCases[] = {
    {"key with the root in its header", kQuilvane, true},
    {"key asked with the root", "HKEY_LOCAL_MACHINE\\" + kQuilvane, true},
    {"key in other case", "Software\\tervalis\\OSTRABEL\\database", true},
    {"parent of a key", "SOFTWARE\\Tervalis", true},
    {"key whose last value is cut short", "SOFTWARE\\Tervalis\\Cut", true},
    {"start of a key's name is no key", "SOFTWARE\\Tervalis\\Quil", false},
    {"child of a key", kQuilvane + "\\More", false},
    {"deleting header", "SOFTWARE\\Tervalis\\Deleted", false},
    {"absent key", "SOFTWARE\\Tervalis\\Pellinor\\DataBase", false},
};

// regedit itself saves exports as UTF-16 with a byte order mark and CRLF line ends;
// such a copy of the fixture must read exactly as the UTF-8 original.
QString writeAsRegeditExport(const QString& folder) {
    QFile source(kFixture);
    if (!source.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(source.readAll());
    // Line ends become CRLF before encoding, so the copy differs from the fixture in both encoding
    // and line ends.
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QString path = folder + "/export.reg";
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly)) return {};
    target.write(encoder.encode(text));
    return path;
}

// A true parameter reads the UTF-16 copy written into the per-test temporary folder; false reads
// the fixture itself.
class RegistryStoreFile : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kFixture));
        m_path = GetParam() ? writeAsRegeditExport(m_folder.path()) : kFixture;
        ASSERT_FALSE(m_path.isEmpty());
    }
    QTemporaryDir m_folder;
    QString m_path;
};

TEST_P(RegistryStoreFile, ReadsEachValueAsWritten) {
    const platform::RegistryStore store(m_path);
    for (const ValueCase& c : kValueCases)
        EXPECT_EQ(describe(readValue(store, c)), describe(c.expected)) << c.what;
}

TEST_P(RegistryStoreFile, KnowsWhichKeysExist) {
    const platform::RegistryStore store(m_path);
    for (const KeyCase& c : kKeyCases) EXPECT_EQ(store.keyExists(c.key), c.exists) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Encodings, RegistryStoreFile, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "Utf16Crlf" : "Utf8");
                         });

// A file that does not exist gives no keys and no values rather than failing.
TEST(RegistryStore, MissingFileIsAnEmptyRegistry) {
    const QTemporaryDir folder;
    const platform::RegistryStore store(folder.path() + "/none.reg");
    EXPECT_FALSE(store.keyExists("SOFTWARE"));
    EXPECT_FALSE(store.readInteger(kQuilvane, "param1s"));
}

// The path is registry/HKEY_LOCAL_MACHINE.reg under the common folder that TempAppData provides.
// The key is absent before the fixture is copied there, and a later localMachine call must read
// it.
TEST(RegistryStore, LocalMachineReadsTheFileUnderTheCommonFolder) {
    const TempAppData appData(false);
    const QString expectedPath = appData.commonFolder() + "/registry/HKEY_LOCAL_MACHINE.reg";
    EXPECT_EQ(platform::RegistryStore::localMachineFilePath(), expectedPath);
    EXPECT_FALSE(platform::RegistryStore::localMachine().keyExists(kQuilvane));

    ASSERT_TRUE(QDir().mkpath(appData.commonFolder() + "/registry"));
    ASSERT_TRUE(QFile::copy(kFixture, expectedPath));
    EXPECT_EQ(platform::RegistryStore::localMachine().readInteger(kQuilvane, "param2s"),
              std::optional<quint32>(4));
}

}  // namespace
