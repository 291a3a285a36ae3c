#include "databaseaction.h"

#include "errorlog.h"

namespace databaseaction {

void fail(const DatabaseError& error, const ActionFailure& failure) {
    if (failure.cleanup) failure.cleanup();
    if (failure.quiet) return;
    const QString text = failure.subject.isEmpty()
                             ? error.text()
                             : error.text() + QLatin1Char(' ') + failure.subject;
    errorlog::reportError(text, true, failure.code);
}

}  // namespace databaseaction
