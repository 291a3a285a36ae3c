#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "singleinstance.h"

// The program's claim to be the only copy on this computer, held for the whole run.
struct InstanceClaim {
    std::unique_ptr<platform::SingleInstanceGuard> guard;
    // Another copy runs: the user has been told and the program is ending.
    bool refused = false;
};

// Unless the first argument is "ENABLEMULTIRUN", takes the guard
// "ApplicationShuQuilvane"; when another copy holds it, says so in the system's own
// message box and tells the program to end. lockFolder empty: the system's temporary
// folder, which every copy of the program uses.
InstanceClaim claimSingleInstance(const QStringList& arguments, const QString& lockFolder = {});
