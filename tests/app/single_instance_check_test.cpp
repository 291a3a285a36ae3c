/*
 * Tests claimSingleInstance, which takes the command-line arguments and a lock folder and returns
 * an InstanceClaim. The first claim in a fresh folder keeps a guard. A second claim against the
 * same folder, made while the first is still held, shows an information box and requests the
 * program's end. That request is skipped when the first argument after the program name is
 * ENABLEMULTIRUN. TearDown clears the ending state, so each test starts from a program that is not
 * ending.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include "applicationend.h"
#include "modalwindows.h"
#include "qtprinters.h"
#include "singleinstancecheck.h"

namespace {

class SingleInstanceCheck : public ::testing::Test {
protected:
    void TearDown() override {
        resetApplicationEnd();
        QCoreApplication::processEvents();  // the queued end request must not linger
    }

    // A temporary lock folder of each test's own, so claims never meet those of other tests or of
    // running copies.
    QTemporaryDir locks;
};

TEST_F(SingleInstanceCheck, TheFirstCopyHoldsTheGuardForTheRun) {
    // Held in a variable so its guard stays alive while the later claims are made.
    const InstanceClaim first = claimSingleInstance({"quilvane"}, locks.path());
    EXPECT_FALSE(first.refused);
    ASSERT_TRUE(first.guard);
    EXPECT_TRUE(first.guard->acquired());
    EXPECT_FALSE(applicationEnding());
}

TEST_F(SingleInstanceCheck, ASecondCopyIsToldAndEnds) {
    const InstanceClaim first = claimSingleInstance({"quilvane"}, locks.path());
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler records the box and clicks its first button, so the modal box returns instead of
    // blocking the test.
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->buttons().constFirst()->click();
    });
    ModalWatchdog watchdog;
    const InstanceClaim second = claimSingleInstance({"quilvane"}, locks.path());
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(second.refused);
    EXPECT_EQ(title, QStringLiteral("Informacja"));
    EXPECT_EQ(text, QStringLiteral("Quilvane Norvex jest już uruchomiony!"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(applicationEnding());
}

TEST_F(SingleInstanceCheck, EnableMultiRunLetsASecondCopyStart) {
    const InstanceClaim first = claimSingleInstance({"quilvane"}, locks.path());
    ModalWatchdog watchdog;
    // ENABLEMULTIRUN as the first argument lets the second copy in without a box and without
    // requesting the end.
    const InstanceClaim second = claimSingleInstance({"quilvane", "ENABLEMULTIRUN"}, locks.path());
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(second.refused);
    EXPECT_FALSE(applicationEnding());
    // Only the first argument counts.
    whenModalShows([](QWidget* w) { w->close(); });
    const InstanceClaim third =
        claimSingleInstance({"quilvane", "x", "ENABLEMULTIRUN"}, locks.path());
    EXPECT_TRUE(third.refused);
}

}  // namespace
