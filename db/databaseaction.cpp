#include "databaseaction.h"

#include "connectionloss.h"
#include "errorlog.h"

namespace databaseaction {

void fail(const DatabaseError& error, const ActionFailure& failure) {
    if (failure.cleanup) failure.cleanup();
    // Also for a caller that keeps quiet: a lost connection is the program's to tell.
    if (connectionloss::takeOver(error)) return;
    if (failure.quiet) return;
    const QString text = failure.subject.isEmpty()
                             ? error.text()
                             : error.text() + QLatin1Char(' ') + failure.subject;
    errorlog::reportError(text, true, failure.code);
}

}  // namespace databaseaction
