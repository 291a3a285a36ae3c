// The tip of the day: the tips file as it may be found, the drawing of a tip, and the
// box that stops the window showing at start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "modalwindows.h"
#include "qtprinters.h"
#include "tempfile.h"
#include "tfporadadnia.h"
#include "tipsfile.h"
#include "win1250.h"

namespace {

// name becomes the gtest case name, bytes are written to the file as they are, and tips is the
// list readTips must return.
struct FileCase {
    const char* name;
    QByteArray bytes;
    QStringList tips;
};

class TipsFile : public ::testing::TestWithParam<FileCase> {};

// The bytes go into a temporary porady.dat, and the lines read from it are compared with the
// expected list, order included.
TEST_P(TipsFile, GivesItsNonBlankLines) {
    TempFile file(QStringLiteral("porady.dat"));
    ASSERT_TRUE(file.write(GetParam().bytes));
    EXPECT_EQ(readTips(file.path()), GetParam().tips);
}

// The cases check that an empty file gives no tips, that CRLF endings are stripped, and that lines
// of spaces or nothing are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TipsFile,
    ::testing::Values(FileCase{"Empty", "", {}}, FileCase{"OneLine", "Jedna", {"Jedna"}},
                      FileCase{"WindowsLineEnds", "Pierwsza\r\nDruga\r\n", {"Pierwsza", "Druga"}},
                      FileCase{"BlankLinesAreNoTips", "A\r\n   \r\n\r\nB", {"A", "B"}},
                      FileCase{"Windows1250",
                               "Porada z \xB3"
                               "adnym \x9C"
                               "ladem",
                               {QStringLiteral("Porada z ładnym śladem")}}),
    [](const auto& info) { return std::string(info.param.name); });

// 310 lines are written, but only the first 300 come back, so the last tip is "Porada 300".
TEST(TipsFileLimits, AtMostThreeHundredLinesAreRead) {
    QByteArray bytes;
    for (int n = 1; n <= 310; ++n) bytes += "Porada " + QByteArray::number(n) + "\r\n";
    TempFile file(QStringLiteral("porady.dat"));
    ASSERT_TRUE(file.write(bytes));
    const QStringList tips = readTips(file.path());
    ASSERT_EQ(tips.size(), 300);
    EXPECT_EQ(tips.last(), QStringLiteral("Porada 300"));
}

// An unreadable path gives an empty list rather than an error.
TEST(TipsFileLimits, AMissingFileGivesNoTips) {
    EXPECT_TRUE(readTips(QStringLiteral("/nonexistent/porady.dat")).isEmpty());
}

// installDefaultTips copies the shipped file into a data folder that does not exist yet, and every
// installed tip must be encodable in Windows-1250. A second call, made after the user has written
// their own file, must still succeed and leave that file as it is.
TEST(DefaultTips, AreInstalledOnlyIntoADataFolderWithoutTips) {
    // Both temporary folders are removed when the test ends.
    QTemporaryDir program, data;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILVANE_SHIPPED_TIPS),
                            program.filePath(QStringLiteral("porady.dat"))));
    const QString dataFolder = data.filePath(QStringLiteral("Tervalis/Quilvane"));
    ASSERT_TRUE(installDefaultTips(program.path(), dataFolder));
    const QStringList tips = readTips(dataFolder + QStringLiteral("/porady.dat"));
    EXPECT_GE(tips.size(), 30);
    for (const QString& tip : tips) EXPECT_TRUE(win1250::canEncode(tip));

    // The user's own tips stay.
    QFile own(dataFolder + QStringLiteral("/porady.dat"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("Moja porada\r\n");
    own.close();
    ASSERT_TRUE(installDefaultTips(program.path(), dataFolder));
    EXPECT_EQ(readTips(dataFolder + QStringLiteral("/porady.dat")), QStringList{"Moja porada"});
}

class TipWindow : public ::testing::Test {
protected:
    QString shownTip() { return window.findChild<QLabel*>(QStringLiteral("porada"))->text(); }
    QPushButton* button(const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    TfPoradaDnia window;
    ModalWatchdog watchdog;
};

// Clicking SBNastepna 50 times over three tips must never give the same tip twice in a row. Across
// all the draws, each of the three tips must come up.
TEST_F(TipWindow, NeverShowsTheSameTipTwiceInARow) {
    window.setTips({"A", "B", "C"});
    QStringList seen;
    // seen is captured by reference and filled while showTip's window is up; the checks below run
    // only after showTip returns.
    whenModalShows([this, &seen](QWidget*) {
        seen << shownTip();
        for (int n = 0; n < 50; ++n) {
            QTest::mouseClick(button("SBNastepna"), Qt::LeftButton);
            seen << shownTip();
        }
        QTest::mouseClick(button("SBOk"), Qt::LeftButton);
    });
    window.showTip(false);
    for (int n = 1; n < seen.size(); ++n) EXPECT_NE(seen[n], seen[n - 1]) << n;
    EXPECT_TRUE(seen.contains("A") && seen.contains("B") && seen.contains("C"));
}

struct FewTipsCase {
    const char* name;
    QStringList tips;
};

class TipWindowWithFewTips : public TipWindow, public ::testing::WithParamInterface<FewTipsCase> {};

// One tip, or the same tip twice, must not draw for ever: the form's tip stays.
TEST_P(TipWindowWithFewTips, KeepsTheTipOnScreenAndCloses) {
    window.setTips(GetParam().tips);
    const QString before = shownTip();
    whenModalShows([this](QWidget*) {
        QTest::mouseClick(button("SBNastepna"), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    window.showTip(false);
    EXPECT_EQ(shownTip(), before);
}

// None passes an empty list, and One a single tip, so SBNastepna has no other tip to move to.
INSTANTIATE_TEST_SUITE_P(Cases, TipWindowWithFewTips,
                         ::testing::Values(FewTipsCase{"None", {}}, FewTipsCase{"One", {"Jedna"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two tips with the same text give SBNastepna no different tip: the text stays and the window
// still closes on SBOk.
TEST_F(TipWindow, TwoEqualTipsKeepTheFirstDrawnAndClose) {
    window.setTips({"Ta sama", "Ta sama"});
    whenModalShows([this](QWidget*) {
        EXPECT_EQ(shownTip(), QStringLiteral("Ta sama"));
        QTest::mouseClick(button("SBNastepna"), Qt::LeftButton);
        EXPECT_EQ(shownTip(), QStringLiteral("Ta sama"));
        QTest::mouseClick(button("SBOk"), Qt::LeftButton);
    });
    window.showTip(false);
}

// The box starts unticked, and ticking it before SBOk makes showTip return true, so the return
// value is the box's final state.
TEST_F(TipWindow, GivesBackTheBoxAsTheUserLeftIt) {
    window.setTips({"A", "B"});
    whenModalShows([this](QWidget*) {
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("niePokazuj"));
        EXPECT_FALSE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(button("SBOk"), Qt::LeftButton);
    });
    EXPECT_TRUE(window.showTip(false));
}

}  // namespace
