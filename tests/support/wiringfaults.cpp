/*
 * Sends wiring faults either to an immediate test failure, set once for the whole process, or to a
 * recorder that swaps in its own listener and restores the previous one when destroyed.
 */
#include "wiringfaults.h"

#include <gtest/gtest.h>

void installFailingOnWiringFaults() {
    wiring::setFaultListener([](const QString& hook) {
        ADD_FAILURE() << "a control reached the hook " << hook.toStdString()
                      << ", which nothing is connected to";
    });
}

WiringFaultRecorder::WiringFaultRecorder()
    : m_previous(wiring::setFaultListener([this](const QString& hook) { m_faults << hook; })) {}

WiringFaultRecorder::~WiringFaultRecorder() {
    wiring::setFaultListener(std::move(m_previous));
}

QStringList WiringFaultRecorder::take() {
    return std::exchange(m_faults, {});
}
