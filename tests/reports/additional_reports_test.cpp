/*
 * Writes raporty.cfg, encoded in Windows-1250, into a temporary data folder and checks which
 * report names additionalReports lists from it. Each Case names itself for gtest and gives the
 * file's text, or nullptr for no file at all. It also gives the names expected, read up to the
 * first line that has no code before its comma.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "additionalreports.h"
#include "qtprinters.h"
#include "tempappdata.h"
#include "win1250.h"

namespace {

struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    QStringList listed;
};

class AdditionalReports : public ::testing::TestWithParam<Case> {};

TEST_P(AdditionalReports, AreTheNamesUpToTheFirstLineWithoutACode) {
    const Case& c = GetParam();
    TempAppData appData;
    if (c.file) {
        QFile file(appData.dataFolder() + QStringLiteral("/raporty.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(win1250::encode(QString::fromUtf8(c.file)));
    }
    EXPECT_EQ(additionalReports(appData.dataFolder()), c.listed);
}

QByteArray manyLines(int count) {
    QByteArray lines;
    for (int i = 1; i <= count; ++i)
        lines += "r" + QByteArray::number(i) + ",Raport " + QByteArray::number(i) + "\r\n";
    return lines;
}

QStringList manyNames(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << QStringLiteral("Raport %1").arg(i);
    return names;
}

// Kept at namespace scope because the Case keeps only its constData pointer, which must stay valid
// while the cases run.
const QByteArray kHundredAndOne = manyLines(101);

// Names are trimmed of blanks at both ends, and only the first comma splits, as " Zestawienie
// roczne " and " Raport A, wersja 2" show. Of 101 lines, only 100 names are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdditionalReports,
    ::testing::Values(
        Case{"NoFile", nullptr, {}}, Case{"EmptyFile", "", {}},
        Case{"ThirdLineWithoutAComma",
             "a1, Zestawienie roczne \r\na2,Obroty klientów\r\nbez przecinka\r\na4,Czwarty\r\n",
             {"Zestawienie roczne", "Obroty klientów"}},
        Case{"BlankCode", "a1,Pierwszy\n  ,Drugi\na3,Trzeci\n", {"Pierwszy"}},
        Case{"SecondCommaBelongsToTheName", "x, Raport A, wersja 2\n", {"Raport A, wersja 2"}},
        Case{"AtMostAHundred", kHundredAndOne.constData(), manyNames(100)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
