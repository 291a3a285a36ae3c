#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "isqlfloor.h"
#include "listphases.h"

// The figures of the order list at one sort column: ours, each the best of the
// repeats, and isql's on the same statement.
struct SortRun {
    QString column;
    Opening opening;
    double peakAfterOpening = 0;  // MB, ru_maxrss
    FullScan scan;
    double peakAfterScan = 0;
    double memoryAfterScan = 0;  // MB resident with every row fetched
    QStringList statement;       // the list's select text as the data module built it
    IsqlRun isqlFirstRows;
    IsqlRun isqlAllRows;
};

// Opens the program's order list on the database (TmyDataBase, a DataSetTableModel
// with the order list's columns in a QTableView) and, for each sort column in turn,
// opens it and searches through it, repeats times. Leaves the database closed, so that
// isql can open it next. An empty list and the reason when the list cannot be opened.
// byKey off reads the list whole, as it was read before lists were read by key.
QList<SortRun> measureOrderList(const QString& database, const QStringList& sortColumns,
                                int repeats, bool byKey, QString* error);

// isql-fb on each run's statement: all rows, and the first 32 only.
void measureIsql(const QString& database, QList<SortRun>& runs, int repeats, QString* error);
