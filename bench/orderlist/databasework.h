#pragma once

#include <QList>
#include <QString>

// What the user waits for on the database, measured through the program's own data
// module: the order list's first screen at several sorts, opening an order with its
// three lists, saving a new order with its number test, the deadline check's five
// statements, the start page's order summary and the count before deleting a
// contractor. Each time is the database's part: executing, and fetching the rows the
// program reads at once (the first screen of a list, every row of a check), without
// painting.
struct WorkTiming {
    QString group;
    QString name;
    double seconds = 0;  // the lowest of the runs
    double cpuSeconds = 0;
    int rows = 0;
    // Opening a list and opening an order must stay under this on a large database.
    bool limited = false;
};

inline constexpr double kLimitSeconds = 0.050;

struct DatabaseWork {
    int orders = 0;
    int version = 0;  // the stored structure version
    QList<WorkTiming> timings;
};

// Every operation `repeats` times on the database, each figure the lowest. An empty
// result and the reason when the database cannot be used.
DatabaseWork measureDatabaseWork(const QString& database, int repeats, QString* error);
