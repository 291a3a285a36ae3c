#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The eight lists of the program, as the data module fills and reopens them: each
// list's select text has fixed lines for its filter fragments, its only-active
// condition, its sort column and its sort direction.
enum class ListId { Employees, Firms, Terminy, TerminarzGlobalny, Uslugi, Zlecenia, Pozycje, Historia };

// How a list shows a stored value.
enum class DisplayKind {
    Date,        // yyyymmdd as dd-mm-yyyy with the system date separator; empty unless 8 digits
    Amount,      // "0.00" with the system decimal separator
    ServiceType, // USLTO: 1 "Usługa", 2 "Towar", 3 "Inne", else as stored
    DishonestFlag // NIEUCZCIWY: "!" when "T", else empty
};

struct DisplayHookDefinition {
    QString field;
    DisplayKind kind;
};

struct ListDefinition {
    ListId id;
    QString dataSetName;        // "DBFZlecenia"
    QStringList selectSql;      // the whole select text, one entry per line
    QList<int> fragmentLines;   // where the filter fragments go, in fragment order
    int onlyActiveLine = -1;    // -1: the list has no only-active condition
    int sortLine = -1;
    int directionLine = -1;
    QString initialSortColumn;
    QList<DisplayHookDefinition> displayHooks;
    int errorCode = 0;          // reported when refreshing the list fails
    // The row's key as the list's text names it ("Z.IDZLECENIA"): rows of equal sort
    // values follow in the order of their keys.
    QString keyField;
    // Long lists: the order of the rows is read as keys and the rows by key, a screen
    // at a time, rather than every joined row being sorted on the server.
    bool readByKey = false;
};

const ListDefinition& listDefinition(ListId id);
const QList<ListId>& allLists();
