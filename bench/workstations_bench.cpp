// Workstations adding orders to one database through a real Firebird server at the same
// time, each a process of its own running the program's save (save_station): saves per
// second, orders that were not saved, and whether the database holds every reported
// order once, with its positions, and a counter that agrees with the numbers.
//
//   workstations_bench [--host HOST] [--orders N] [--stations 1,2,4,8]
//
// The server must be running (scripts/fbserver.sh start STATE); SYSDBA's password is
// lanternox. Databases go to a temporary folder under /tmp that the server can write.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "creationscript.h"
#include "databasecreator.h"
#include "databaseerror.h"
#include "stationrun.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

constexpr int kPositions = 3;

QString option(const QStringList& arguments, const QString& name, const QString& fallback) {
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString host = option(arguments, QStringLiteral("--host"), QStringLiteral("localhost"));
    const int orders = option(arguments, QStringLiteral("--orders"), QStringLiteral("200")).toInt();
    QList<int> counts;
    for (const QString& n :
         option(arguments, QStringLiteral("--stations"), QStringLiteral("1,2,4,8")).split(u','))
        counts << n.toInt();
    const QString station =
        QCoreApplication::applicationDirPath() + QStringLiteral("/save_station");

    std::printf(
        "| stations | orders | saved | unsaved (busy) | failed | seconds | saves/s | "
        "stored sound |\n|---:|---:|---:|---:|---:|---:|---:|---|\n");
    int exitCode = 0;
    for (const int stations : counts) {
        QTemporaryDir folder(QStringLiteral("/tmp/quilvane-wsbench-XXXXXX"));
        // The server runs as its own user, which must write the new file there.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther |
                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup);
        const QString location =
            host + QLatin1Char(':') + folder.path() + QStringLiteral("/bench.fdb");
        TFIBDatabase database;
        TFIBTransaction script(&database);
        TFIBQuery statement(&database, &script);
        if (!createDatabaseFromScript(
                database, script, statement,
                {location, QStringLiteral("SYSDBA"), QStringLiteral("lanternox")},
                creationScript())) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(location));
            return 1;
        }
        try {
            const qint64 source = insertSourceOrder(database, kPositions);
            StationRun run(station, location);
            run.start(stations, orders, source);
            if (!run.finish(600000)) std::fprintf(stderr, "the stations did not end in time\n");
            const StoredCheck check = checkStored(database, run, source, kPositions);
            const int unsaved = stations * orders - run.savedCount();
            std::printf("| %d | %d | %d | %d (%d) | %d | %.1f | %.1f | %s |\n", stations,
                        stations * orders, run.savedCount(), unsaved, run.busyCount(),
                        run.failedCount(), run.seconds(), run.savedCount() / run.seconds(),
                        check.sound() ? "yes" : "NO");
            for (const QString& problem : check.problems)
                std::fprintf(stderr, "  %s\n", qPrintable(problem));
            for (const StationRun::Station& s : run.stations())
                for (const QString& failure : s.failures.mid(0, 3))
                    std::fprintf(stderr, "  %s\n", qPrintable(failure));
            if (!check.sound() || unsaved > 0) exitCode = 3;
            database.dropDatabase();
        } catch (const DatabaseError& error) {
            std::fprintf(stderr, "%s\n", qPrintable(error.text()));
            return 1;
        }
    }
    return exitCode;
}
