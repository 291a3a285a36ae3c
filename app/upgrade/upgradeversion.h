#pragma once

#include <QString>

class TmyDataBase;

// What every upgrade step shares: the check of the stored structure version and the
// log lines support staff look for.
namespace databaseupgrade {

// The code a failed step reports its database error with, whichever step it was: the
// step's own failure line before it tells which.
inline constexpr qint64 kStepFailureCode = 211804;

// The version kept in SYSTEM under DBUPDATEDTO exceeds doneAbove. Runs in the auxiliary
// transaction, rolled back when a DatabaseError (also for a value that is no whole
// number) passes to the caller.
bool storedVersionAbove(TmyDataBase& dataModule, int doneAbove);

// "[code]  text" in the error log, without a window.
void logLine(qint64 code, const QString& text);

}  // namespace databaseupgrade
