/*
 * Keeps one handler for the whole program. takeOver gives it a lost connection's text, and returns
 * false for any other error or when no handler is set.
 */
#include "connectionloss.h"

#include "databaseerror.h"

namespace connectionloss {

namespace {
Handler g_handler;
}

void setHandler(Handler handler) {
    g_handler = std::move(handler);
}

bool takeOver(const DatabaseError& error, const QString& reporterClass) {
    if (!error.isConnectionLost() || !g_handler) return false;
    g_handler(error.text(), reporterClass);
    return true;
}

}  // namespace connectionloss
