#pragma once

#include <QTextStream>

#include "sortrun.h"

// What the run must show: opening reads one chunk, every search reads every row, and
// the whole work stays near isql's.
struct Checks {
    bool firstChunkOnly = true;
    bool searchedAll = true;
    bool nearFloor = true;

    bool passed() const { return firstChunkOnly && searchedAll && nearFloor; }
};

// Opening plus a full read may cost this many times isql's run of the same statement:
// every row is decoded, formatted and searched, where isql only prints it.
inline constexpr double kSmallFactor = 3.0;

// The column titles of the figures printSortRun prints.
void printHeading(QTextStream& out);
// Prints one sort column's figures and their ratios to isql, and notes the checks.
void printSortRun(QTextStream& out, const SortRun& run, int orders, Checks& checks);
void printChecks(QTextStream& out, const Checks& checks);
