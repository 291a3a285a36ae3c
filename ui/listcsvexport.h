#pragma once

#include <QString>

class QTableView;

// "do CSV" of a list: the save dialog with the suggested name (the caption of the list's
// page followed by ".csv"), then the list as the user sees it - the shown columns in their
// on-screen order with their titles as the first row, and every row of the list in its
// order with the texts its cells show - written as a CSV sheet (tvxexporttocsv.h). A long
// list shows a progress window whose "Anuluj" stops the export and leaves no file. The
// list's current row is the same afterwards. The grid's model must be a
// DataSetTableModel.
void exportListToCsv(QTableView& grid, const QString& suggestedName);

// How long an export runs before its progress window comes up, in milliseconds; the tests
// that cancel an export set 0.
inline int g_csvProgressDelayMs = 400;
