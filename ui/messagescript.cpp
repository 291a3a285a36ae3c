/*
 * Holds the single message script a test installs; nullptr means none.
 */
#include "messagescript.h"

namespace {
MessageScript* g_script = nullptr;
}

void installMessageScript(MessageScript* script) {
    g_script = script;
}

MessageScript* installedMessageScript() {
    return g_script;
}
