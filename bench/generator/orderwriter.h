#pragma once

#include <QDate>
#include <functional>

#include "masterdata.h"
#include "randomsource.h"

class TFIBDatabase;
class TFIBTransaction;

struct OrderPlan {
    int orders = 100000;
    QDate until;    // the last order date; the orders end here
    int years = 5;  // and begin this many years earlier
    int ordersPerTransaction = 2000;
};

struct OrdersWritten {
    qint64 orders = 0;
    qint64 positions = 0;
    qint64 deadlines = 0;
    qint64 history = 0;
    // The order counter as the last order left it: its month (yyyymm) and number.
    int lastPeriod = 0;
    int lastNumber = 0;

    qint64 rows() const { return orders + positions + deadlines + history; }
};

// Called after each committed transaction with what has been written so far.
using OrderProgress = std::function<void(const OrdersWritten&)>;

// Writes the orders day by day over the planned years, each with three positions, one
// deadline and two history entries, numbered "[NR]/[MM]/[RRRR]" with the counter
// starting again every month, as the program numbers them. Old orders are mostly
// finished and paid; recent ones are still in preparation or in progress. Amounts are
// whole cents, so netto + VAT = brutto holds to the cent for every position and order.
OrdersWritten writeOrders(TFIBDatabase& database, TFIBTransaction& transaction,
                          RandomSource& random, const MasterData& master, const OrderPlan& plan,
                          const OrderProgress& progress);
