// Stashwell's backup and restore against plain gbak on the same database: the time of
// the archiver's whole path (its script through /bin/sh, the child process, the progress
// window, the checks of the result) beside gbak started directly with the same switches.
//
//   archiver_bench DATABASE [--repeat N] [--scripts FOLDER]
//
// Archives and restored databases go to a temporary folder beside nothing else; the
// database itself is only read. Prints the lowest wall-clock and CPU time of N runs (3) of
// each and Stashwell's overhead; ends with exit code 3 when the CPU overhead of either
// passes 5 %.
#include <sys/resource.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "archivejobs.h"
#include "embeddedlocks.h"

namespace {

const QString kUser = QStringLiteral("SYSDBA");
const QString kPassword = QStringLiteral("lanternox");

// Wall clock and the CPU time of the child processes (gbak, and the shell before it hands
// over to gbak), which is steadier on a busy machine.
struct Time {
    double wall = -1;
    double cpu = -1;
};

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Time timed(const std::function<bool()>& prepare, const std::function<bool()>& run) {
    if (!prepare()) return {};
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    if (!run()) return {};
    return {timer.nsecsElapsed() / 1e9, childrenCpuSeconds() - cpuBefore};
}

// The lowest of the runs so far.
void keepLowest(Time& best, const Time& run) {
    if (best.wall < 0 || run.wall < best.wall) best.wall = run.wall;
    if (best.cpu < 0 || run.cpu < best.cpu) best.cpu = run.cpu;
}

bool plainGbak(const QStringList& arguments) {
    QProcess gbak;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_PASSWORD"), kPassword);
    gbak.setProcessEnvironment(environment);
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(QStringLiteral("gbak"), arguments);
    if (!gbak.waitForFinished(-1) || gbak.exitStatus() != QProcess::NormalExit ||
        gbak.exitCode() != 0) {
        std::fprintf(stderr, "gbak: %s\n", gbak.readAll().constData());
        return false;
    }
    return true;
}

bool removed(const QString& path) {
    return !QFile::exists(path) || QFile::remove(path);
}

void printRow(const char* what, const Time& gbak, const Time& stashwell) {
    std::printf(
        "%-8s wall: gbak %7.3f s, Stashwell %7.3f s, overhead %+6.2f %%   "
        "CPU: gbak %7.3f s, Stashwell %7.3f s, overhead %+6.2f %%\n",
        what, gbak.wall, stashwell.wall, (stashwell.wall / gbak.wall - 1) * 100, gbak.cpu,
        stashwell.cpu, (stashwell.cpu / gbak.cpu - 1) * 100);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("the database file"));
    parser.addOption({QStringLiteral("repeat"), QStringLiteral("runs of each"), QStringLiteral("N"),
                      QStringLiteral("3")});
    parser.addOption({QStringLiteral("scripts"), QStringLiteral("folder of doBackup.sh"),
                      QStringLiteral("FOLDER"),
                      QStringLiteral(QUILVANE_PROGRAM_DIR "/archiwizacja")});
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);
    const QString database =
        QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    const int repeat = std::max(1, parser.value(QStringLiteral("repeat")).toInt());
    const QString scripts = parser.value(QStringLiteral("scripts"));
    useWritableLockFolder();

    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("archiwum.fbk"));
    const QString restored = folder.filePath(QStringLiteral("odtworzona.fdb"));
    const stashwell::ArchiveRequest backup{kUser, kPassword, database, archive};
    const stashwell::ArchiveRequest restore{kUser, kPassword, restored, archive};
    const auto noArchive = [&] { return removed(archive); };
    const auto noRestored = [&] { return removed(restored); };
    const auto succeeded = [](const stashwell::JobResult& result) {
        if (!result.succeeded) std::fprintf(stderr, "%s\n", qPrintable(result.failure));
        return result.succeeded;
    };

    std::printf("database %s, %.1f MB, %d runs each (lowest shown)\n", qPrintable(database),
                QFileInfo(database).size() / 1e6, repeat);
    // Taking turns, and starting each round with the other, spreads the machine's other
    // work over both.
    const auto race = [&](const std::function<bool()>& prepare, const std::function<bool()>& gbak,
                          const std::function<bool()>& stashwell, Time& gbakBest,
                          Time& stashwellBest) {
        for (int round = 0; round < repeat; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool gbakTurn = (round + turn) % 2 == 0;
                const Time t = timed(prepare, gbakTurn ? gbak : stashwell);
                if (t.wall < 0) return false;
                keepLowest(gbakTurn ? gbakBest : stashwellBest, t);
            }
        }
        return true;
    };
    Time gbakBackup, stashwellBackup, gbakRestore, stashwellRestore;
    if (!race(
            noArchive,
            [&] {
                return plainGbak(
                    {QStringLiteral("-b"), QStringLiteral("-user"), kUser, database, archive});
            },
            [&] { return succeeded(stashwell::runBackup(nullptr, scripts, backup)); }, gbakBackup,
            stashwellBackup))
        return 1;
    std::printf("archive %.1f MB\n", QFileInfo(archive).size() / 1e6);
    if (!race(
            noRestored,
            [&] {
                return plainGbak(
                    {QStringLiteral("-c"), QStringLiteral("-user"), kUser, archive, restored});
            },
            [&] { return succeeded(stashwell::runRestore(nullptr, scripts, restore)); },
            gbakRestore, stashwellRestore))
        return 1;
    printRow("backup", gbakBackup, stashwellBackup);
    printRow("restore", gbakRestore, stashwellRestore);
    // CPU time decides: on a shared machine the wall clock moves by more than 5 % anyway.
    const bool within = stashwellBackup.cpu <= gbakBackup.cpu * 1.05 &&
                        stashwellRestore.cpu <= gbakRestore.cpu * 1.05;
    return within ? 0 : 3;
}
