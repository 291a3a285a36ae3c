#pragma once

#include <QList>

#include "datasettablemodel.h"

class QTableView;

// The six columns of the employee list, in their fixed order, with their titles.
QList<GridColumn> employeeListColumns();

// Lays the employee columns out in the main window's grid and its model.
void showEmployeeColumns(QTableView& grid, DataSetTableModel& model);
