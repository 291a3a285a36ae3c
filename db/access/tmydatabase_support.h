#pragma once

#include "tfibdataset.h"

// Helpers the data module's operations share.
namespace tmydatabase {

// Lists bound to the data set hear of the scan's end only, not of every row on the way.
class ControlsDisabled {
public:
    explicit ControlsDisabled(TFIBDataSet& dataSet) : m_dataSet(dataSet) {
        m_dataSet.disableControls();
    }
    ~ControlsDisabled() { m_dataSet.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    TFIBDataSet& m_dataSet;
};

}  // namespace tmydatabase
