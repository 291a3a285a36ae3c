#pragma once

#include <QString>
#include <functional>

#include "numberingfields.h"

class TAutoNumber;

inline constexpr qint64 kNumberingSaveErrorCode = 141615;
extern const QString kCounterChangedMessage;

// Loads the settings in a DBFTransaction of its own; a database error rolls it back
// and passes on.
NumberingFields loadNumberingFields(TAutoNumber& numbering);

// Stores what the window shows, in a DBFTransaction of its own. The typed counter is
// stored only when it differs from the one the window was opened with, and only while
// the stored one is still that one; otherwise the counters are kept as stored, so a
// number another workstation took meanwhile is not handed out again.
//
// When the counter turns out to have moved, showStoredCounter is called with the
// stored value (the window puts it into the field and focuses it) before the
// transaction ends and the "Uwaga" message is shown. A database error is reported
// with kNumberingSaveErrorCode.
NumberingSaveOutcome saveNumberingFields(
    TAutoNumber& numbering, const NumberingFields& fields,
    const std::function<void(int storedCounter)>& showStoredCounter = {});
