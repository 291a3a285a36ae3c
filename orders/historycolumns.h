#pragma once

#include <QList>

#include "datasettablemodel.h"

// The columns of the order's history (historiaGrid), in their fixed order, with titles
// and alignment. The date gets its display form from the list's display hook.
QList<GridColumn> historyColumns();
