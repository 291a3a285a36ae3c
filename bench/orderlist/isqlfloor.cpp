/*
 * Times Firebird's isql-fb as a separate process. runOnce starts one process, feeds it the
 * statement, waits for it and checks its error output. runIsql repeats that and keeps the lowest
 * times.
 */
#include "isqlfloor.h"

#include <QElapsedTimer>
#include <QProcess>

#include "resourceusage.h"

namespace {

IsqlRun runOnce(const QString& database, const QByteArray& input) {
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    const double cpuBefore = resourceusage::childrenCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-pag"),
                QStringLiteral("0"), QStringLiteral("-q"), database});
    // A process that never started reports zero times with the reason.
    if (!isql.waitForStarted()) return {0, 0, QStringLiteral("isql-fb did not start")};
    isql.write(input);
    isql.closeWriteChannel();
    if (!isql.waitForFinished(-1)) return {0, 0, QStringLiteral("isql-fb did not finish")};
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double cpuSeconds = resourceusage::childrenCpuSeconds() - cpuBefore;
    const QString messages = QString::fromLocal8Bit(isql.readAllStandardError());
    // Besides a bad exit, a failing statement is told by its message on standard error; any other
    // message, such as a warning, leaves the run good.
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 ||
        messages.contains(QLatin1String("Statement failed")))
        return {seconds, cpuSeconds, QStringLiteral("isql-fb failed: ") + messages.trimmed()};
    return {seconds, cpuSeconds, QString()};
}

}  // namespace

IsqlRun runIsql(const QString& database, const QString& statement, int runs) {
    const QByteArray input = statement.toLocal8Bit() + ";\n";
    IsqlRun best;
    for (int run = 0; run < runs; ++run) {
        const IsqlRun result = runOnce(database, input);
        if (!result.error.isEmpty()) return result;
        if (run == 0) {
            best = result;
            continue;
        }
        // The wall and CPU minima are kept apart, so they can come from different runs. With runs
        // at 0 or less the result is all zeros and no error.
        best.seconds = qMin(best.seconds, result.seconds);
        best.cpuSeconds = qMin(best.cpuSeconds, result.cpuSeconds);
    }
    return best;
}
