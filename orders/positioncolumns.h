#pragma once

#include <QList>

#include "datasettablemodel.h"

// The columns of the positions list (pozycjeGrid), in their fixed order, with titles and
// alignment. Dates and amounts get their display form from the list's display hooks.
QList<GridColumn> positionColumns();
