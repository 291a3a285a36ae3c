#include "listcsvexport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTableView>

#include "databaseaction.h"
#include "datasettablemodel.h"
#include "filedialogs.h"
#include "messages.h"
#include "tfibdataset.h"
#include "tvxexporttocsv.h"
#include "wiringfault.h"

namespace {

constexpr qint64 kCsvExportErrorCode = 174001;

// Rows between two looks at the progress window's "Anuluj".
constexpr int kRowsPerStep = 500;

struct ShownColumn {
    int dataSetField;  // -1: the data set has no such field; the cell shows empty
    QString title;
};

// The columns as the grid shows them: hidden ones left out, the rest in their on-screen
// order, which the user may have changed by dragging the titles.
QList<ShownColumn> shownColumns(const QTableView& grid, const DataSetTableModel& model) {
    QList<ShownColumn> columns;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) continue;
        columns.append({model.dataSet()->fieldIndex(model.columnField(logical)),
                        model.headerData(logical, Qt::Horizontal).toString()});
    }
    return columns;
}

enum class Outcome { Written, Failed, Cancelled };

Outcome writeSheet(QTableView& grid, const DataSetTableModel& model, const QString& fileName) {
    TFIBDataSet& rows = *model.dataSet();
    const QList<ShownColumn> columns = shownColumns(grid, model);
    TVXExportToCSV writer;
    if (!writer.open(fileName)) return Outcome::Failed;
    QStringList cells;
    for (const ShownColumn& column : columns) cells << column.title;
    writer.addRow(cells);

    QProgressDialog progress(QStringLiteral("Zapisywanie tabeli do arkusza CSV..."),
                             QStringLiteral("Anuluj"), 0, 0, grid.window());
    progress.setObjectName(QStringLiteral("csvProgress"));
    progress.setWindowTitle(QStringLiteral("Eksport do arkusza CSV"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.hide();
    QElapsedTimer clock;
    clock.start();

    for (int row = 0; rows.isOpen(); ++row) {
        while (row >= rows.recordCount() && rows.fetchNextChunk()) {
        }
        if (row >= rows.recordCount()) break;
        cells.clear();
        for (const ShownColumn& column : columns)
            cells << (column.dataSetField >= 0 ? rows.displayText(row, column.dataSetField)
                                               : QString());
        if (!writer.addRow(cells)) break;
        if (row % kRowsPerStep != 0) continue;
        if (progress.isHidden() && clock.elapsed() >= g_csvProgressDelayMs) progress.show();
        if (!progress.isHidden()) {
            progress.setLabelText(
                QStringLiteral("Zapisywanie tabeli do arkusza CSV... wierszy: %1").arg(row));
            // The window draws and takes the click on "Anuluj".
            QCoreApplication::processEvents();
        }
        if (progress.wasCanceled()) {
            writer.cancel();
            return Outcome::Cancelled;
        }
    }
    return writer.commit() ? Outcome::Written : Outcome::Failed;
}

}  // namespace

void exportListToCsv(QTableView& grid, const QString& suggestedName) {
    auto* model = qobject_cast<DataSetTableModel*>(grid.model());
    if (!model) {
        wiring::reportUnsetHook(QStringLiteral("exportListToCsv: no data set under ") +
                                grid.objectName());
        return;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Eksportuj dane do arkusza .CSV");
    request.filters = {QStringLiteral("Arkusz .CSV (*.csv)"),
                       QStringLiteral("Wszystkie pliki (*.*)")};
    request.defaultSuffix = QStringLiteral("csv");
    request.fileName = suggestedName + QStringLiteral(".csv");
    const QString fileName = chooseFile(grid.window(), request);
    if (fileName.isEmpty()) return;

    TFIBDataSet& rows = *model->dataSet();
    const int current = rows.recNo();
    // The grid hears of the rows read for the sheet only once, afterwards.
    rows.disableControls();
    // Reading the rest of the list may fail on the server; the sheet is then dropped (the
    // writer leaves no file) and the failure reported as any database error is.
    const Outcome outcome = runDatabaseAction({.code = kCsvExportErrorCode}, [&] {
                                return writeSheet(grid, *model, fileName);
                            }).value_or(Outcome::Failed);
    if (current >= 0) rows.setRecNo(current);
    rows.enableControls();
    // A cancelled export is the user's own doing: nothing to tell.
    if (outcome == Outcome::Cancelled) return;
    showInformation(QStringLiteral("Informacja"),
                    outcome == Outcome::Written
                        ? QStringLiteral("Eksport zakończony poprawnie")
                        : QStringLiteral("Nie udało się wyeksportować danych"));
}
