#pragma once

#include <QString>

#include "listsearch.h"

class DataSetTableModel;
class QTableView;
class TmyDataBase;

// Opening the order list as a click on a column title reopens it: the sort column set
// in the data module's list state, the list refreshed, and the grid painted once its
// first screen of rows is in.
struct Opening {
    bool opened = false;
    double seconds = 0;
    double cpuSeconds = 0;
    int rowsShown = 0;             // rows the grid has when it is first painted
    int fetchedWhenShown = 0;      // rows the data set had fetched by then
    int fetchedAfterSettling = 0;  // and after the grid had its events for a while
};

Opening openOrderList(TmyDataBase& data, DataSetTableModel& model, QTableView& view,
                      const QString& sortColumn);

// A search for a text that no row holds: it reads every row of the list, fetching as
// it goes, and ends back on the first row.
struct FullScan {
    ListSearch::Result result = ListSearch::Result::EmptyList;
    double seconds = 0;  // the search itself
    double cpuSeconds = 0;
    double viewSeconds = 0;  // the grid catching up with the rows the search fetched
    int rows = 0;
    // The same search once more, every row already fetched: what building and searching
    // the rows' texts costs without the server.
    double secondsWithRowsFetched = 0;
    double cpuSecondsWithRowsFetched = 0;
};

FullScan searchEverything(DataSetTableModel& model, QTableView& view);
