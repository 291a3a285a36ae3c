#pragma once

#include "listdefinitions.h"

class DataSetTableModel;
class QTableView;
class TmyDataBase;

// A click on a column title sorts the list by that column: a second click on the same
// column turns the direction round, a click on another keeps the direction. The list is
// reopened and the title of its sort column marked.
void sortByTitleClicks(QTableView& grid, DataSetTableModel& model, TmyDataBase& dataModule,
                       ListId list);

// What a click on the title of the column showing field does to the list's state.
void sortListBy(TmyDataBase& dataModule, ListId list, const QString& field);
