#pragma once

#include <QString>

// Firebird's own command-line tool reading the same rows: what a client that only
// fetches and formats them costs, the floor our list is measured against.
struct IsqlRun {
    double seconds = 0;     // the whole process: start, attach, run, fetch, detach
    double cpuSeconds = 0;  // its user and system time
    QString error;          // empty when isql ran the statement
};

// Runs one statement (without its terminator) through isql-fb on the database, the
// statement on standard input and the rows written to /dev/null; the best of the runs.
// Warnings, such as dialect 1's ambiguous column name, are no error. Wall and CPU time
// are each the lowest of the runs.
IsqlRun runIsql(const QString& database, const QString& statement, int runs = 2);
