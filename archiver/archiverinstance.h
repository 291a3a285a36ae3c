#pragma once

#include <QString>
#include <memory>

#include "singleinstance.h"

namespace stashwell {

// Takes the guard "ApplicationTervalisArchiwizacja" for the run. When another copy of the
// archiver holds it, says so in the system's message box and gives nothing back: this
// copy ends. lockFolder empty: the guard's own place, the same for every copy.
std::unique_ptr<platform::SingleInstanceGuard> claimSingleInstance(const QString& lockFolder = {});

}  // namespace stashwell
