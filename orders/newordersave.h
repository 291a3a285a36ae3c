#pragma once

#include <QString>
#include <optional>

#include "databaseerror.h"
#include "orderrecord.h"

class TAutoNumber;
class TmyDataBase;

// Writing a new order in one transaction of the write transaction object: the number
// produced again and checked, the counter taken, the new key, the insert and the copy of
// the source order's positions. With automatic numbering the counter is held from before
// its number is read until the commit, so that workstations saving at the same moment
// take their numbers one after another; a save that finds the counter held waits, and
// one that finds it changed once the other committed starts again, for kCounterWaitSeconds
// in all. Nothing is shown to the user here: the caller tells the outcome.
class NewOrderSave {
public:
    // How long a save waits for the counter that another workstation holds.
    static constexpr int kCounterWaitSeconds = 5;

    enum class Outcome {
        Saved,
        NumberTooLong,  // the number does not fit its column
        NumberTaken,    // an order has this number already, or the test could not tell
        NoKey,          // GET_KEY gave no key
        CounterBusy,    // another workstation held the counter for the whole wait
        Failed,         // a database error, in error
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        qint64 key = 0;
        // The number the save produced (or was given); empty when it never got that far.
        QString number = {};
        std::optional<DatabaseError> error = std::nullopt;
    };

    // The longest number ZLECENIA.NRZLECENIA holds.
    static constexpr int kNumberLength = 30;

    NewOrderSave(TmyDataBase& dataModule, TAutoNumber& numbering)
        : m_dataModule(dataModule), m_numbering(numbering) {}

    // order's own number is used unless automatic numbering is on and asked for;
    // copyPositionsFrom is the key of the order whose positions are copied, 0 for none.
    // Everything is rolled back unless the outcome is Saved.
    Result save(const OrderRecord& order, bool automatic, qint64 copyPositionsFrom = 0);

private:
    Result attempt(const OrderRecord& order, bool automatic, qint64 copyPositionsFrom);

    TmyDataBase& m_dataModule;
    TAutoNumber& m_numbering;
};
