#include "scopedenvironment.h"
#include "singleinstance.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace {

using platform::SingleInstanceGuard;

const QString kName = QStringLiteral("ApplicationTervalisQuilvane");

TEST(SingleInstanceGuard, SecondGuardIsRefusedUntilTheFirstIsReleased) {
    const QTemporaryDir folder;
    auto first = std::make_unique<SingleInstanceGuard>(kName, folder.path());
    ASSERT_TRUE(first->acquired());
    EXPECT_FALSE(SingleInstanceGuard(kName, folder.path()).acquired());

    first.reset();
    EXPECT_TRUE(SingleInstanceGuard(kName, folder.path()).acquired());
}

TEST(SingleInstanceGuard, GuardsOfDifferentNamesDoNotBlockEachOther) {
    const QTemporaryDir folder;
    const SingleInstanceGuard quilvane(kName, folder.path());
    const SingleInstanceGuard archiver(QStringLiteral("ApplicationTervalisArchiwizacja"),
                                       folder.path());
    EXPECT_TRUE(quilvane.acquired());
    EXPECT_TRUE(archiver.acquired());
}

TEST(SingleInstanceGuard, LockFileIsPerUserInTheTemporaryFolderAndOutlivesTheGuard) {
    const QTemporaryDir folder;
    const ScopedEnvironment tmpdir("TMPDIR", QFile::encodeName(folder.path()));
    const QString expected =
        QStringLiteral("%1/%2-%3.lock").arg(folder.path(), kName).arg(getuid());
    {
        const SingleInstanceGuard guard(kName);
        ASSERT_TRUE(guard.acquired());
        EXPECT_EQ(guard.lockFilePath(), expected);
    }
    EXPECT_TRUE(QFileInfo::exists(expected));
}

TEST(SingleInstanceGuard, MissingLockFolderGivesNoGuard) {
    const QTemporaryDir folder;
    EXPECT_FALSE(SingleInstanceGuard(kName, folder.path() + "/absent").acquired());
}

TEST(SingleInstanceGuard, KilledHolderDoesNotBlockTheNextStart) {
    const QTemporaryDir folder;
    QProcess holder;  // its destructor kills it should an assertion end the test early
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {kName, folder.path()});
    ASSERT_TRUE(holder.waitForStarted(5000));
    QByteArray output;
    while (!output.contains('\n') && holder.waitForReadyRead(5000)) output += holder.readAll();
    ASSERT_EQ(output.trimmed(), QByteArray("locked"));

    EXPECT_FALSE(SingleInstanceGuard(kName, folder.path()).acquired());

    holder.kill();  // SIGKILL: the holder gets no chance to release anything itself
    ASSERT_TRUE(holder.waitForFinished(5000));
    EXPECT_EQ(holder.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(SingleInstanceGuard(kName, folder.path()).acquired());
}

TEST(SingleInstanceGuard, ProgramStartedByTheHolderDoesNotKeepTheGuard) {
    const QTemporaryDir folder;
    auto guard = std::make_unique<SingleInstanceGuard>(kName, folder.path());
    ASSERT_TRUE(guard->acquired());
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted(5000));

    guard.reset();
    EXPECT_TRUE(SingleInstanceGuard(kName, folder.path()).acquired());

    child.kill();
    child.waitForFinished(5000);
}

}  // namespace
