#pragma once

#include "databaseerror.h"
#include "tfibdataset.h"
#include "tfibtransaction.h"

// Helpers the data module's operations share.
namespace tmydatabase {

// Undoes the work of a transaction that a caught error interrupted. A server that no
// longer answers has ended the transaction already.
inline void rollbackAfterError(TFIBTransaction& transaction) {
    try {
        transaction.rollback();
    } catch (const DatabaseError&) {
        transaction.forget();
    }
}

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
