/*
 * Saves the handling of SIGTERM, SIGINT and SIGHUP when made, and restores it when destroyed.
 */
#include "keptsignals.h"

#include <iterator>

namespace {
constexpr int kKept[] = {SIGTERM, SIGINT, SIGHUP};
}

KeptSignals::KeptSignals() {
    static_assert(std::size(kKept) == kCount);
    // A null new action only reads the current one.
    for (int n = 0; n < kCount; ++n) sigaction(kKept[n], nullptr, &m_before[n]);
}

KeptSignals::~KeptSignals() {
    for (int n = 0; n < kCount; ++n) sigaction(kKept[n], &m_before[n], nullptr);
}
