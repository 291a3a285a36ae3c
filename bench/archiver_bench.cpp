// Stashwell's backup and restore against plain gbak on the same database: the time of
// the archiver's whole path (its script through /bin/sh, the child process, the progress
// window, the checks of the result) beside gbak started directly with the same switches.
//
//   archiver_bench DATABASE [--repeat N] [--scripts FOLDER]
//
// Archives and restored databases go to a temporary folder beside nothing else; the
// database itself is only read. Prints the lowest wall-clock time of N runs (3) of each and
// Stashwell's overhead; ends with exit code 3 when the overhead of either passes 5 %.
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

double timed(const std::function<bool()>& prepare, const std::function<bool()>& run) {
    if (!prepare()) return -1;
    QElapsedTimer timer;
    timer.start();
    if (!run()) return -1;
    return timer.nsecsElapsed() / 1e9;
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

void printRow(const char* what, double gbak, double stashwell) {
    std::printf("%-8s  gbak %8.3f s   Stashwell %8.3f s   overhead %+6.2f %%\n", what, gbak,
                stashwell, (stashwell / gbak - 1) * 100);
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
    // Taking turns spreads the machine's other work over both.
    double gbakBackup = -1, stashwellBackup = -1;
    for (int round = 0; round < repeat; ++round) {
        const double g = timed(noArchive, [&] {
            return plainGbak(
                {QStringLiteral("-b"), QStringLiteral("-user"), kUser, database, archive});
        });
        const double s = timed(
            noArchive, [&] { return succeeded(stashwell::runBackup(nullptr, scripts, backup)); });
        if (g < 0 || s < 0) return 1;
        gbakBackup = gbakBackup < 0 ? g : std::min(gbakBackup, g);
        stashwellBackup = stashwellBackup < 0 ? s : std::min(stashwellBackup, s);
    }
    std::printf("archive %.1f MB\n", QFileInfo(archive).size() / 1e6);
    double gbakRestore = -1, stashwellRestore = -1;
    for (int round = 0; round < repeat; ++round) {
        const double g = timed(noRestored, [&] {
            return plainGbak(
                {QStringLiteral("-c"), QStringLiteral("-user"), kUser, archive, restored});
        });
        const double s = timed(noRestored, [&] {
            return succeeded(stashwell::runRestore(nullptr, scripts, restore));
        });
        if (g < 0 || s < 0) return 1;
        gbakRestore = gbakRestore < 0 ? g : std::min(gbakRestore, g);
        stashwellRestore = stashwellRestore < 0 ? s : std::min(stashwellRestore, s);
    }
    printRow("backup", gbakBackup, stashwellBackup);
    printRow("restore", gbakRestore, stashwellRestore);
    const bool within =
        stashwellBackup <= gbakBackup * 1.05 && stashwellRestore <= gbakRestore * 1.05;
    return within ? 0 : 3;
}
