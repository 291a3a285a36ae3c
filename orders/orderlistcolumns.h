#pragma once

#include <QColor>
#include <QList>

#include "datasettablemodel.h"

class TVXUtilities;

// The columns of the order list, in their fixed order, with titles and alignment.
QList<GridColumn> orderListColumns();

// The font colour of the status column for a STATU code: in preparation blue, in
// progress green, cancelled red, anything else black.
QColor orderStatusColour(int statu);

// Whether an unfinished order's completion deadline (yyyymmdd) lies in the reminder
// range around today, so that its number is drawn in red: above the lower bound (0 when
// daysBackLimit is 0, else today minus daysBackLimit + 1 days) and not after today plus
// daysAhead days.
bool orderNumberDue(int statu, int termin, int today, int daysAhead, int daysBackLimit,
                    const TVXUtilities& utilities);
