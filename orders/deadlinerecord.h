#pragma once

#include <QString>

class TFIBDataSet;
class TFIBQuery;

// One deadline of an order as its window holds it and the insert and update of TERMINY
// write it. The date is yyyymmdd; no kind is 0.
struct DeadlineRecord {
    qint64 rdter = 0;
    int dataTerminu = 0;
    bool akt = true;
    QString opisTerminu;
    QString inne;

    bool operator==(const DeadlineRecord&) const = default;
};

// The current row of a deadline list: the order's own (DBFTerminy) or all of them
// (DBFTerminarzGlobalny), which name these columns alike.
DeadlineRecord currentDeadline(const TFIBDataSet& deadlines);

// The parameters of DBFUTerminy's insert and update that the record gives; the keys
// (IDTERMINY and IDZLECENIA, or KEYIDTERMINY) are the caller's. The description is
// written without the blanks and line breaks at its ends.
void bindDeadline(TFIBQuery& statement, const DeadlineRecord& deadline);
