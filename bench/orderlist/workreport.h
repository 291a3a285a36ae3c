#pragma once

#include <QTextStream>

#include "databasework.h"
#include "upgraderun.h"

// The database work in a table: one column of figures, or before and after the upgrade
// side by side with the upgrade's own time between them. true when every limited
// figure of the last measurement is under kLimitSeconds.
bool printDatabaseWork(QTextStream& out, const DatabaseWork& before, const UpgradeRun* upgrade,
                       const DatabaseWork* after);
