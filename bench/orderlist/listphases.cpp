#include "listphases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>

#include "datasettablemodel.h"
#include "resourceusage.h"
#include "tmydatabase.h"

namespace {

// Folded to capitals as the search folds it, no generated text holds it.
const QString kNowhere = QStringLiteral("text that is nowhere");

// How long a grid that does not fill its first screen is waited for.
constexpr qint64 kPatienceMs = 600000;

void processEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (clock.elapsed() < milliseconds);
}

// Lays out and paints what is due now, as the first screen the user sees.
void paintNow(QTableView& view) {
    QCoreApplication::processEvents();
    view.viewport()->repaint();
}

}  // namespace

Opening openOrderList(TmyDataBase& data, DataSetTableModel& model, QTableView& view,
                      const QString& sortColumn) {
    Opening opening;
    TFIBDataSet& list = *model.dataSet();
    data.queryParam(ListId::Zlecenia).sortColumn = sortColumn;
    model.setSortMark(sortColumn);
    const double cpu = resourceusage::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    opening.opened = data.refreshList(ListId::Zlecenia);
    if (!opening.opened) return opening;
    // The grid asks for more rows itself while its screen is not full.
    while (model.rowCount() < TFIBDataSet::kChunkSize && model.canFetchMore() &&
           clock.elapsed() < kPatienceMs)
        QCoreApplication::processEvents();
    paintNow(view);
    opening.seconds = clock.nsecsElapsed() / 1e9;
    opening.cpuSeconds = resourceusage::processCpuSeconds() - cpu;
    opening.rowsShown = model.rowCount();
    opening.fetchedWhenShown = list.recordCount();
    processEventsFor(300);
    opening.fetchedAfterSettling = list.recordCount();
    return opening;
}

FullScan searchEverything(DataSetTableModel& model, QTableView& view) {
    FullScan scan;
    ListSearch search(model);
    double cpu = resourceusage::processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    search.start();
    scan.result = search.findNext(kNowhere);
    scan.seconds = clock.nsecsElapsed() / 1e9;
    scan.cpuSeconds = resourceusage::processCpuSeconds() - cpu;
    clock.restart();
    paintNow(view);
    scan.viewSeconds = clock.nsecsElapsed() / 1e9;
    scan.rows = model.dataSet()->recordCount();

    ListSearch again(model);
    cpu = resourceusage::processCpuSeconds();
    clock.restart();
    again.start();
    again.findNext(kNowhere);
    scan.secondsWithRowsFetched = clock.nsecsElapsed() / 1e9;
    scan.cpuSecondsWithRowsFetched = resourceusage::processCpuSeconds() - cpu;
    return scan;
}
