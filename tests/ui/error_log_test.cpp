/*
 * Tests the error log against a temporary data folder. Each line starts with a local time stamp
 * and is written in Windows-1250, and reportError both shows the error window and logs a ten-digit
 * code. The fixture points errorlog at the data folder in SetUp and clears it in TearDown, so
 * later tests write nowhere. Tests without the fixture cover a data folder that has no debug/ in
 * it.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "errorlog.h"
#include "scriptedmessages.h"
#include "tempappdata.h"

namespace {

class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override { errorlog::setDataFolder(appData.dataFolder()); }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    TempAppData appData;
};

// Matches the 21-character prefix of "yyyy.MM.dd HH:mm:ss" plus two spaces, which is why the tests
// compare mid(21) with the message.
const QRegularExpression kStamp(QStringLiteral(R"(^\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}:\d{2}  )"));

TEST_F(ErrorLog, LinesCarryATimeStampAndArePlainWindows1250Text) {
    errorlog::writeLine(QStringLiteral("Zażółć gęślą jaźń"));
    QFile file(appData.errorLogPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // "ż" is 0xBF and "ą" 0xB9 in Windows-1250.
    EXPECT_TRUE(bytes.endsWith(QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\n")))
        << bytes.toHex().constData();
    const QStringList lines = appData.errorLogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(kStamp.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(lines[0].mid(21), QStringLiteral("Zażółć gęślą jaźń"));
}

TEST_F(ErrorLog, TheTimeStampIsTheCurrentLocalTime) {
    // A second of slack on each side covers the stamp's whole-second resolution and a clock tick
    // between the calls; left(19) below is the stamp without its two trailing spaces.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    errorlog::writeLine(QStringLiteral("x"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const QDateTime stamp = QDateTime::fromString(appData.errorLogLines().value(0).left(19),
                                                  QStringLiteral("yyyy.MM.dd HH:mm:ss"));
    ASSERT_TRUE(stamp.isValid());
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
}

TEST(ErrorLogCode, IsPaddedToTenDigits) {
    // Codes shorter than ten digits gain leading zeros; 12345678901 has eleven digits and is
    // printed in full, not cut.
    const QList<QPair<qint64, QString>> cases = {
        {0, "0000000000"},          {9001, "0000009001"},         {171808, "0000171808"},
        {1234567890, "1234567890"}, {12345678901, "12345678901"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(errorlog::formatCode(code), text) << code;
}

TEST_F(ErrorLog, AReportShowsTheErrorWindowAndLogsTheCode) {
    ScriptedMessages script;
    // With the flag true, the window text gets a leading sentence before the message; with false,
    // the text is shown as given. Both calls log their code, 0 as 0000000000.
    errorlog::reportError(QStringLiteral("SQLCODE: -104"), true, 9001);
    errorlog::reportError(QStringLiteral("Bez wstępu"), false, 0);

    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(script.shown()[0].text,
              QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: SQLCODE: -104"));
    EXPECT_EQ(script.shown()[1].text, QStringLiteral("Bez wstępu"));

    const QStringList lines = appData.errorLogLines();
    ASSERT_EQ(lines.size(), 2);
    // Two reports in one second keep their order.
    EXPECT_EQ(lines[0].mid(21), QStringLiteral("[0000009001]  SQLCODE: -104"));
    EXPECT_EQ(lines[1].mid(21), QStringLiteral("[0000000000]  Bez wstępu"));
}

TEST(ErrorLogWithoutFolder, StillShowsTheWindowAndRaisesNothing) {
    // false leaves the data folder and its debug/ uncreated, so the log has nowhere to go.
    TempAppData appData(false);
    errorlog::setDataFolder(appData.dataFolder());
    ScriptedMessages script;
    errorlog::reportError(QStringLiteral("Brak folderu"), true, 5);
    errorlog::setDataFolder(QString());
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_FALSE(QFile::exists(appData.errorLogPath()));
    // The program does not make the debug folder itself.
    EXPECT_FALSE(QDir(appData.dataFolder() + "/debug").exists());
}

TEST_F(ErrorLog, ALockedLogIsSkippedSilently) {
    QFile::remove(appData.errorLogPath());
    // A folder at the log's path makes opening the file fail; the report must still show its
    // window.
    ASSERT_TRUE(QDir().mkpath(appData.errorLogPath()));  // a folder where the file should be
    ScriptedMessages script;
    errorlog::reportError(QStringLiteral("Nie do zapisania"), true, 7);
    EXPECT_EQ(script.shown().size(), 1);
}

// Nor the information: support still reads which folder a message named.
TEST_F(ErrorLog, CharactersOutsideTheCodePageDoNotCostTheLine) {
    // The snowman and the Cyrillic letters have no Windows-1250 byte and are written as <U+XXXX>,
    // while the letters the code page has are kept.
    errorlog::writeLine(QStringLiteral("plik ☃.txt"));
    errorlog::writeLine(QStringLiteral("new database: /home/Дом/zażółć.fdb"));
    EXPECT_EQ(appData.errorLogLines().value(0).mid(21), QStringLiteral("plik <U+2603>.txt"));
    EXPECT_EQ(appData.errorLogLines().value(1).mid(21),
              QStringLiteral("new database: /home/<U+0414><U+043E><U+043C>/zażółć.fdb"));
}

}  // namespace
