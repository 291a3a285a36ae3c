// The scratch pad keeps what the user wrote until the next login.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "qtprinters.h"
#include "tffiszka.h"
#include "typing.h"

namespace {

// reset fills the pad with the given lines joined by newlines. Text added and confirmed with SBOk
// stays when the pad is shown again. Escape hides it too, and a later reset replaces everything.
TEST(ScratchPad, KeepsItsTextWhenClosedAndReopenedUntilReset) {
    TfFiszka pad;
    pad.reset({"Pierwsza linia", "Druga linia"});
    pad.showPad();
    auto* memo = pad.findChild<QPlainTextEdit*>(QStringLiteral("MemoFiszka"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Pierwsza linia\nDruga linia"));
    // Ctrl+End puts the cursor after the last character, so the typed text is added to the end of
    // "Druga linia".
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    type(memo, QStringLiteral(" - zapisać"));
    QTest::mouseClick(pad.findChild<QPushButton*>(QStringLiteral("SBOk")), Qt::LeftButton);
    EXPECT_FALSE(pad.isVisible());

    pad.showPad();
    EXPECT_EQ(pad.text(), QStringLiteral("Pierwsza linia\nDruga linia - zapisać"));
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(pad.isVisible());

    pad.reset({"Nowa"});
    EXPECT_EQ(pad.text(), QStringLiteral("Nowa"));
}

// Each click on the box toggles WindowStaysOnTopHint. In Qt, changing window flags hides a shown
// widget, so isVisible checks that the pad was shown again after the change.
TEST(ScratchPad, StaysOnTopWhileTheBoxIsTicked) {
    TfFiszka pad;
    pad.showPad();
    auto* box = pad.findChild<QCheckBox*>(QStringLiteral("cbNaWierzchu"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(pad.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(pad.isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(pad.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
