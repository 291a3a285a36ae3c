#pragma once

class TmyDataBase;

// The date range of the main window as the order list and the deadline list filter by
// it: from and to as yyyymmdd, the caller giving the widest upper bound for an empty "to".
// Only the lists' state changes; the list on screen is reopened by its caller.
void setDateRangeFragments(TmyDataBase& dataModule, int from, int to);
