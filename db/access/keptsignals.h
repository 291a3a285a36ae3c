#pragma once

#include <signal.h>

// The client library takes SIGTERM and SIGINT for itself at its first attachment: its
// handler closes every attachment behind the program's back and leaves the process
// running, every window still up, with nothing to work on. How the program ends is the
// program's own affair, so around each call that may attach, the handling of the signals
// that ask a process to end is kept as it was before the call.
class KeptSignals {
public:
    KeptSignals();
    ~KeptSignals();
    KeptSignals(const KeptSignals&) = delete;
    KeptSignals& operator=(const KeptSignals&) = delete;

private:
    static constexpr int kCount = 3;
    struct sigaction m_before[kCount];
};
