#pragma once

#include <QString>

class TFIBDataSet;
class TFIBQuery;

// One history entry of an order as its window holds it and the insert and update of
// HISTORIA write it. The date is yyyymmdd, 0 for none; no employee is an empty key.
struct HistoryRecord {
    QString nazwa;
    int dataCzynnosci = 0;
    QString wykonawca;
    QString opisHistorii;

    bool operator==(const HistoryRecord&) const = default;
};

// The current row of the order's history (DBFHistoria).
HistoryRecord currentHistoryEntry(const TFIBDataSet& history);

// The parameters of DBFUHistoria's insert and update that the record gives, as entered;
// the keys (IDHISTORIA and IDZLECENIA, or KEYIDHISTORIA) are the caller's.
void bindHistoryEntry(TFIBQuery& statement, const HistoryRecord& entry);
