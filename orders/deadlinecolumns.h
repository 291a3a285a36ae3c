#pragma once

#include <QList>

#include "datasettablemodel.h"

// The columns of the order's deadlines (terminyGrid) and of the main window's list of all
// deadlines (terminarzGrid), in their fixed order, with titles and alignment. Dates get
// their display form from the lists' display hooks.
QList<GridColumn> deadlineColumns();
QList<GridColumn> deadlineListColumns();
