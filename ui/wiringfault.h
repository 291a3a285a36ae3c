#pragma once

#include <QString>
#include <functional>

// A call reached a hook that nobody set: a control is enabled on screen but wired to
// nothing. Such a call is a fault of the program's wiring, never of the user: it is
// written to stderr and handed to the listener, which the tests install so that it
// fails the test that made it.
namespace wiring {

void reportUnsetHook(const QString& hook);

using FaultListener = std::function<void(const QString& hook)>;
// Returns the listener it replaces.
FaultListener setFaultListener(FaultListener listener);

}  // namespace wiring
