#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The base statements of the list reports. A run starts from its base statement, appends
// its filter lines one a line, then "ORDER BY" and the sort column.
namespace reportstatements {

extern const QString kOrders;             // DBFZestawienieZlecen
extern const QString kOrderDetails;       // DBFSzczegolyZlecen
extern const QString kContractors;        // DBFZestawienieKontrahentow
extern const QString kDeadlines;          // DBFZestawienieTerminow
extern const QString kServices;           // DBFZestawienieUslug
extern const QString kEmployeePositions;  // DBFPozycjePracownika, fixed

// A sort list's item and the column it sorts by.
struct SortItem {
    QString caption;
    QString column;
};
// The 13 order sort columns of "Sortuj wg pola" and of the receivables and employee
// tasks reports.
const QList<SortItem>& orderSortItems();
const QList<SortItem>& contractorSortItems();
const QList<SortItem>& deadlineSortItems();
const QList<SortItem>& priceListSortItems();

// The columns of "Zastosuj dla", in its order: "Data zlecenia", "Termin zlecenia", "Data
// realizacji zlecenia", "Termin płatności".
const QList<SortItem>& orderDateColumns();

}  // namespace reportstatements
