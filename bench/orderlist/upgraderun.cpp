/*
 * Runs the database upgrade on one database file and records whether it worked, its wall and CPU
 * time, and the lines it wrote to the error log. The error log points at a temporary folder for
 * the run and is reset to an empty folder on both return paths. Success needs both the upgrade's
 * result and a stored version of "4" read back afterwards.
 */
#include "upgraderun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "databaseupgrade.h"
#include "errorlog.h"
#include "resourceusage.h"
#include "tmydatabase.h"

UpgradeRun runUpgrade(const QString& database) {
    UpgradeRun run;
    // The steps tell how they went only in the error log, which lives here for the run.
    QTemporaryDir logFolder;
    QDir(logFolder.path()).mkpath(QStringLiteral("debug"));
    errorlog::setDataFolder(logFolder.path());

    TmyDataBase data;
    if (!data.connect(database, QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) {
        run.error = QStringLiteral("cannot connect to ") + database;
        // Reset before the early return, because the QTemporaryDir deletes its folder when the
        // function returns.
        errorlog::setDataFolder(QString());
        return run;
    }
    const double cpu = resourceusage::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const bool upgraded = databaseupgrade::upgradeDatabase(data);
    run.seconds = clock.nsecsElapsed() / 1e9;
    // The CPU figure is a difference of process-wide totals, so it covers every thread of the
    // process during the upgrade.
    run.cpuSeconds = resourceusage::processCpuSeconds() - cpu;
    const QString version =
        data.readSystemValue(QStringLiteral("UPDAT"), QStringLiteral("DBUPDATEDTO"))
            .value_or(QString());
    // Closed only after the stored version has been read through the open connection.
    data.closeAll();
    run.succeeded = upgraded && version == QStringLiteral("4");

    QFile log(errorlog::logFilePath());
    if (log.open(QIODevice::ReadOnly))
        run.log = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    errorlog::setDataFolder(QString());
    // An error set on connecting is kept; otherwise a failure gets the stored version, possibly
    // empty.
    if (!run.succeeded && run.error.isEmpty())
        run.error = QStringLiteral("the stored version is \"%1\" after the upgrade").arg(version);
    return run;
}
