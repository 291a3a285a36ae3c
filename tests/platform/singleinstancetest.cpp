/*
 * Exercises platform::SingleInstanceGuard, which these tests treat as held while acquired() is
 * true and released when the object is destroyed. Guards are made either with an explicit lock
 * folder, usually a QTemporaryDir, or without one. For the second kind, the LockPlace cases pin
 * down the lock file's place by setting XDG_RUNTIME_DIR and TMPDIR through ScopedEnvironment.
 * Other processes are run from LOCKHOLDER_PATH with a name and a folder or "-". The tests read its
 * output until a full line arrives and require it to be "locked" before checking a guard in this
 * process.
 */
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
    // The guard is held in a unique_ptr so that reset() can release it partway through the test.
    auto first = std::make_unique<SingleInstanceGuard>(kName, folder.path());
    ASSERT_TRUE(first->acquired());
    // A temporary guard with the same name and folder must be refused while the first one lives.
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

// Where the lock lies without a folder of the caller's: the runtime folder when the
// session has one, else /tmp; never the process's TMPDIR.
struct PlaceCase {
    const char* name;
    bool runtimeFolder;
};

class LockPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LockPlace, IsPerUserAndOutlivesTheGuard) {
    const QTemporaryDir runtime;
    const QTemporaryDir tmpdir;
    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(tmpdir.path()));
    // XDG_RUNTIME_DIR is either pointed at a temporary folder or cleared. TMPDIR points at yet
    // another folder, so a lock placed there would fail the path check.
    const auto session = GetParam().runtimeFolder
                             ? std::make_unique<ScopedEnvironment>(
                                   "XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()))
                             : std::make_unique<ScopedEnvironment>("XDG_RUNTIME_DIR");
    const QString folder = GetParam().runtimeFolder ? runtime.path() : QStringLiteral("/tmp");
    const QString name = kName + QStringLiteral("Place");
    // The uid goes into the name. With no runtime folder and uid 1000, this expects /tmp/ followed
    // by kName, "Place-1000.lock".
    const QString expected = QStringLiteral("%1/%2-%3.lock").arg(folder, name).arg(getuid());
    {
        const SingleInstanceGuard guard(name);
        ASSERT_TRUE(guard.acquired());
        EXPECT_EQ(guard.lockFilePath(), expected);
    }
    // The file must remain after the guard is gone; only the lock itself is released.
    EXPECT_TRUE(QFileInfo::exists(expected));
    // Only the /tmp case is cleaned up by hand, because no QTemporaryDir owns that folder.
    if (!GetParam().runtimeFolder) QFile::remove(expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LockPlace,
                         ::testing::Values(PlaceCase{"RuntimeFolder", true},
                                           PlaceCase{"NoRuntimeFolder", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstanceGuard, ACopyStartedWithAnotherTemporaryFolderIsRefused) {
    const QTemporaryDir first;
    const QTemporaryDir second;
    const QTemporaryDir runtime;
    // Both processes share the runtime folder but each has its own TMPDIR, so a refusal here shows
    // the lock did not follow TMPDIR.
    const ScopedEnvironment session("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), first.path());
    holder.setProcessEnvironment(environment);
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {kName, QStringLiteral("-")});
    ASSERT_TRUE(holder.waitForStarted(5000));
    QByteArray output;
    while (!output.contains('\n') && holder.waitForReadyRead(5000)) output += holder.readAll();
    ASSERT_EQ(output.trimmed(), QByteArray("locked"));

    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(second.path()));
    EXPECT_FALSE(SingleInstanceGuard(kName).acquired());
    holder.kill();
    holder.waitForFinished(5000);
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
    // QProcess reports a killed process as CrashExit, which shows the holder did not end on its
    // own.
    EXPECT_EQ(holder.exitStatus(), QProcess::CrashExit);
    // The lock must have gone with the killed process, since the holder never released it itself.
    EXPECT_TRUE(SingleInstanceGuard(kName, folder.path()).acquired());
}

TEST(SingleInstanceGuard, ProgramStartedByTheHolderDoesNotKeepTheGuard) {
    const QTemporaryDir folder;
    auto guard = std::make_unique<SingleInstanceGuard>(kName, folder.path());
    ASSERT_TRUE(guard->acquired());
    QProcess child;
    // The child starts while the guard is held, so it would inherit any lock descriptor left open
    // across exec.
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted(5000));

    guard.reset();
    // Acquiring while sleep still runs shows the child keeps no hold on the lock.
    EXPECT_TRUE(SingleInstanceGuard(kName, folder.path()).acquired());

    child.kill();
    child.waitForFinished(5000);
}

}  // namespace
