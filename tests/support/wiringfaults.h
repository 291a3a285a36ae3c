#pragma once

#include <QStringList>

#include "wiringfault.h"

// Every test fails when a call reaches a hook nobody set. installFailingOnWiringFaults is
// run once by the test programs' main().
void installFailingOnWiringFaults();

// While it lives, the hooks reached unset are noted here instead of failing the test at
// once, so that a test can say which control reached them, or check the report itself.
class WiringFaultRecorder {
public:
    WiringFaultRecorder();
    ~WiringFaultRecorder();
    WiringFaultRecorder(const WiringFaultRecorder&) = delete;
    WiringFaultRecorder& operator=(const WiringFaultRecorder&) = delete;

    QStringList take();

private:
    wiring::FaultListener m_previous;
    QStringList m_faults;
};
