#pragma once

#include <QList>

#include "datasettablemodel.h"

class QTableView;

// The ten columns of the list of services and goods, in their fixed order, with their
// titles and alignment: the flag and the type centred, the amounts to the right.
QList<GridColumn> serviceListColumns();

// Lays the service columns out in the main window's grid and its model.
void showServiceColumns(QTableView& grid, DataSetTableModel& model);
