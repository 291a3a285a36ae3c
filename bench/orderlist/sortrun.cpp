#include "sortrun.h"

#include <QCoreApplication>
#include <QTableView>

#include "datasettablemodel.h"
#include "datasetview.h"
#include "orderlistcolumns.h"
#include "resourceusage.h"
#include "tmydatabase.h"

namespace {

// The lowest wall and CPU time of the repeats, but the most rows any of them fetched,
// so that one opening that read too much is not hidden by another.
void keepBest(Opening& best, const Opening& next) {
    best.seconds = qMin(best.seconds, next.seconds);
    best.cpuSeconds = qMin(best.cpuSeconds, next.cpuSeconds);
    best.fetchedWhenShown = qMax(best.fetchedWhenShown, next.fetchedWhenShown);
    best.fetchedAfterSettling = qMax(best.fetchedAfterSettling, next.fetchedAfterSettling);
}

void keepBest(FullScan& best, const FullScan& next) {
    // A repeat that stopped early is reported, whatever its time.
    if (best.result != ListSearch::Result::NotFound) return;
    if (next.result != ListSearch::Result::NotFound) {
        best = next;
        return;
    }
    best.seconds = qMin(best.seconds, next.seconds);
    best.cpuSeconds = qMin(best.cpuSeconds, next.cpuSeconds);
    best.secondsWithRowsFetched = qMin(best.secondsWithRowsFetched, next.secondsWithRowsFetched);
    best.cpuSecondsWithRowsFetched =
        qMin(best.cpuSecondsWithRowsFetched, next.cpuSecondsWithRowsFetched);
}

// The same text with the server asked for the first screen only.
QString firstRowsStatement(QStringList lines) {
    lines[0] = QStringLiteral("SELECT FIRST %1").arg(TFIBDataSet::kChunkSize);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QList<SortRun> measureOrderList(const QString& database, const QStringList& sortColumns,
                                int repeats, bool byKey, QString* error) {
    TmyDataBase data;
    data.setReadByKey(byKey);
    // Pinned, so that the texts searched do not depend on the machine's locale.
    data.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
    if (!data.connect(database, QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) {
        *error = QStringLiteral("cannot connect to ") + database;
        return {};
    }
    QTableView view;
    view.resize(1280, 800);
    DataSetTableModel model(&data.DBFZlecenia);
    model.setColumns(orderListColumns());
    bindToView(model, view);
    view.show();
    QCoreApplication::processEvents();

    QList<SortRun> runs;
    for (const QString& column : sortColumns) {
        SortRun run;
        run.column = column;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            const Opening opening = openOrderList(data, model, view, column);
            if (!opening.opened) {
                *error = QStringLiteral("the order list did not open, sorted by ") + column;
                data.closeAll();
                return {};
            }
            if (repeat == 0)
                run.opening = opening;
            else
                keepBest(run.opening, opening);
            run.peakAfterOpening = resourceusage::peakMemoryMb();
            const FullScan scan = searchEverything(model, view);
            if (repeat == 0)
                run.scan = scan;
            else
                keepBest(run.scan, scan);
            run.peakAfterScan = resourceusage::peakMemoryMb();
            run.memoryAfterScan = resourceusage::currentMemoryMb();
        }
        run.statement = data.DBFZlecenia.selectSql();
        runs.append(run);
    }
    // The embedded engine lets one process at a time open the file.
    data.closeAll();
    return runs;
}

void measureIsql(const QString& database, QList<SortRun>& runs, int repeats, QString* error) {
    for (SortRun& run : runs) {
        run.isqlFirstRows = runIsql(database, firstRowsStatement(run.statement), repeats);
        run.isqlAllRows = runIsql(database, run.statement.join(QLatin1Char('\n')), repeats);
        for (const IsqlRun* isql : {&run.isqlFirstRows, &run.isqlAllRows})
            if (!isql->error.isEmpty()) {
                *error = isql->error;
                return;
            }
    }
}
