/*
 * Logs each call of an unset hook as a critical message, then passes the hook's name to the
 * listener if one is set.
 */
#include "wiringfault.h"

#include <QDebug>

namespace wiring {

namespace {
FaultListener& listener() {
    static FaultListener installed;
    return installed;
}
}  // namespace

void reportUnsetHook(const QString& hook) {
    qCritical().noquote() << "Wiring fault: the hook" << hook
                          << "was called but nothing is connected to it";
    if (listener()) listener()(hook);
}

FaultListener setFaultListener(FaultListener replacement) {
    // The old listener is handed back so a test can restore it when it ends.
    return std::exchange(listener(), std::move(replacement));
}

}  // namespace wiring
