// One archiver at a time on a computer: a second copy says so in the system's message
// box and ends, and the first keeps its guard.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>

#include "archiverinstance.h"
#include "archivertest.h"

namespace {

TEST(ArchiverSingleInstance, ASecondCopyIsToldAndEndsWhileTheFirstRunsOn) {
    QTemporaryDir locks;
    ModalWatchdog quiet;
    const auto first = stashwell::claimSingleInstance(locks.path());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(quiet.fired);

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
    ModalWatchdog watchdog;
    EXPECT_EQ(stashwell::claimSingleInstance(locks.path()), nullptr);
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(title, QStringLiteral("Informacja"));
    EXPECT_EQ(text, QStringLiteral("Program Archiwizacja jest już uruchomiony!"));
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_TRUE(first->acquired());
    EXPECT_TRUE(first->lockFilePath().contains(QStringLiteral("ApplicationTervalisArchiwizacja")));
}

}  // namespace
