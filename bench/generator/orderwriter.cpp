/*
 * Generates the order history. writeOrders spreads plan.orders over the planned date range, keeps
 * a counter that restarts every month, and passes each order to OrderWriter::write. For one order,
 * write draws a status, kind, dates and amounts, then inserts the order row, three position rows,
 * one deadline row and two history rows. The keys in every table are computed from the order's
 * index, so the writer's only state is its four row inserters. Transactions are committed every
 * ordersPerTransaction orders, and progress is reported after each commit.
 */
#include "orderwriter.h"

#include <array>
#include <cmath>

#include "keysettlement.h"
#include "polishwords.h"
#include "rowinserter.h"
#include "tfibtransaction.h"

namespace {

// Position keys are spaced by this count per order, so changing it changes every IDPOZYCJE.
constexpr int kPositionsPerOrder = 3;
// Two history keys are reserved per order, at firstEntry and firstEntry + 1.
constexpr int kHistoryPerOrder = 2;
// FLOAT keeps about seven digits: an order below 65536 zł reads back to the cent, and
// three positions of at most 15000 zł netto stay below that with any VAT rate.
constexpr qint64 kMaxPositionNettoCents = 1500000;

// write compares an order's kind with m_kinds.value(1). If the list is shorter than two, that
// value is 0.
constexpr int kExpressKind = 1;  // its place among the RDZLE entries

// These values are stored directly in STATU and passed to historyFollowUp, which switches on 4, 5
// and 7.
enum Statu { kPreparation = 4, kInProgress = 5, kFinished = 6, kCancelled = 7 };
// Position statuses STATP 8-11 follow the order statuses 4-7 in the same order.
constexpr int kPositionStatusOffset = 4;

// Packs a date into one integer that reads as yyyymmdd and sorts in date order: year × 10000 +
// month × 100 + day.
int stored(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// The counter is not padded, while the month is padded to two digits. For example, counter 7 in
// March gives "7/03/" followed by the year.
QString orderNumber(int counter, const QDate& date) {
    return QStringLiteral("%1/%2/%3")
        .arg(counter)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year());
}

// The shop's work by the age of an order: what came in lately is mostly still open.
int orderStatus(RandomSource& random, int ageDays) {
    const double u = random.unit();
    if (ageDays > 60) return u < 0.92 ? kFinished : u < 0.98 ? kCancelled : kInProgress;
    if (ageDays > 14)
        return u < 0.65 ? kFinished : u < 0.85 ? kInProgress : u < 0.93 ? kPreparation : kCancelled;
    return u < 0.12 ? kFinished : u < 0.57 ? kInProgress : u < 0.97 ? kPreparation : kCancelled;
}

// For an order in progress, each position draws its own status from between(kPreparation,
// kFinished) plus the offset, so positions of one order can differ. Any other order status maps
// directly; for example, finished (6) becomes 10.
int positionStatus(RandomSource& random, int statu) {
    if (statu == kInProgress)
        return random.between(kPreparation, kFinished) + kPositionStatusOffset;
    return statu + kPositionStatusOffset;
}

// Standard orders are most of the work; express, wholesale and web orders follow. The
// weights go with the RDZLE entries in their order: standard, express, complaint,
// warranty, wholesale, internal, web.
int orderKind(RandomSource& random, const QList<int>& kinds) {
    static const std::array<double, 7> weights = {0.70, 0.10, 0.03, 0.02, 0.07, 0.03, 0.05};
    double u = random.unit();
    for (int i = 0; i < int(weights.size()) && i < kinds.size(); ++i) {
        if (u < weights[i]) return kinds[i];
        u -= weights[i];
    }
    return kinds.first();
}

// Counts above 100 are rounded down to a multiple of 50, never below 100: 237 becomes 200 and 120
// becomes 100. The count is then capped so that netto stays within kMaxPositionNettoCents, but
// never goes below 1. For example, a unit price of 40000 cents caps the count at 37. qMax guards
// the division against a zero price.
int quantity(RandomSource& random, const Service& service) {
    int count = random.between(service.minQuantity, service.maxQuantity);
    // Print runs are ordered in round numbers.
    if (count > 100) count = qMax(100, count / 50 * 50);
    const qint64 limit = kMaxPositionNettoCents / qMax<qint64>(1, service.unitNettoCents);
    return int(qMax<qint64>(1, qMin<qint64>(count, limit)));
}

// brutto is computed rather than stored, so netto + vat = brutto holds by construction.
struct Amounts {
    qint64 netto = 0;
    qint64 vat = 0;
    qint64 brutto() const { return netto + vat; }
};

struct Position {
    // Points into m_master.services, which stays unchanged while orders are written.
    const Service* service = nullptr;
    int quantity = 0;
    Amounts amounts;
};

// Draws chance first and calls pick only on success; otherwise it returns an empty string.
QString withChance(RandomSource& random, double probability, const QStringList& choices) {
    return random.chance(probability) ? random.pick(choices) : QString();
}

// Holds references to the random source and the master data, so both must outlive the writer. All
// four inserters write within the same transaction.
class OrderWriter {
public:
    OrderWriter(TFIBDatabase& database, TFIBTransaction& transaction, RandomSource& random,
                const MasterData& master)
        : m_random(random),
          m_master(master),
          m_orders(database, transaction, QStringLiteral("DBFUZlecenia")),
          m_positions(database, transaction, QStringLiteral("DBFUPozycje")),
          m_deadlines(database, transaction, QStringLiteral("DBFUTerminy")),
          m_history(database, transaction, QStringLiteral("DBFUHistoria")),
          m_kinds(master.dictionaryCodes.value(QStringLiteral("RDZLE"))),
          m_deadlineKinds(master.dictionaryCodes.value(QStringLiteral("RDTER"))) {}

    // The index-th order (0-based) taken on the date with the month's counter.
    void write(int index, const QDate& date, int counter, const QDate& until);
    // Returns the row counts accumulated since construction. lastPeriod and lastNumber are left at
    // 0 for the caller to fill in.
    OrdersWritten written() const {
        return {m_orders.rows(), m_positions.rows(), m_deadlines.rows(), m_history.rows()};
    }

private:
    QString employee() { return m_random.pick(m_master.employees); }
    std::array<Position, kPositionsPerOrder> pricePositions();
    QString orderName();

    RandomSource& m_random;
    const MasterData& m_master;
    RowInserter m_orders;
    RowInserter m_positions;
    RowInserter m_deadlines;
    RowInserter m_history;
    const QList<int> m_kinds;
    const QList<int> m_deadlineKinds;
    // The first keys are read once per writer. Each order's keys are then derived from its index
    // by arithmetic.
    const int m_firstOrder = keysettlement::firstKey(QStringLiteral("ZLECENIA"));
    const int m_firstPosition = keysettlement::firstKey(QStringLiteral("POZYCJE"));
    const int m_firstDeadline = keysettlement::firstKey(QStringLiteral("TERMINY"));
    const int m_firstHistory = keysettlement::firstKey(QStringLiteral("HISTORIA"));
};

// Each position picks its service independently, so one order can repeat a service. VAT is rounded
// per position; for example, 3 × 1999 cents at 23% is 1379.31, stored as 1379. The order's VAT is
// therefore the sum of the rounded position amounts.
std::array<Position, kPositionsPerOrder> OrderWriter::pricePositions() {
    std::array<Position, kPositionsPerOrder> positions;
    for (Position& position : positions) {
        position.service = &m_random.pick(m_master.services);
        position.quantity = quantity(m_random, *position.service);
        position.amounts.netto = position.service->unitNettoCents * position.quantity;
        position.amounts.vat =
            std::llround(double(position.amounts.netto) * position.service->vatRate / 100.0);
    }
    return positions;
}

// Some entries in occasions are empty, so some names carry no occasion. One name in five also gets
// a town appended after a dash.
QString OrderWriter::orderName() {
    QString name = m_random.pick(polishwords::orderSubjects());
    const QString occasion = m_random.pick(polishwords::occasions());
    if (!occasion.isEmpty()) name += QLatin1Char(' ') + occasion;
    if (m_random.chance(0.2))
        name += QStringLiteral(" – ") + m_random.pick(polishwords::towns()).name;
    return name;
}

void OrderWriter::write(int index, const QDate& date, int counter, const QDate& until) {
    // The key equals firstKey + index, and LP stores index + 1.
    const int key = m_firstOrder + index;
    // The age is never negative, because writeOrders places every date on or before until.
    const int age = int(date.daysTo(until));
    const int statu = orderStatus(m_random, age);
    const int kind = orderKind(m_random, m_kinds);
    const bool express = kind == m_kinds.value(kExpressKind);
    // Express orders are due in 1 to 3 days; all others in 2 to 21 days.
    const QDate termin = date.addDays(express ? m_random.between(1, 3) : m_random.between(2, 21));
    QDate done;
    // The completion date is capped at until, so no order is finished after the last planned date.
    if (statu == kFinished) done = qMin(until, date.addDays(m_random.between(1, 25)));
    const QString number = orderNumber(counter, date);
    // For the 5% of orders with no caretaker, the first history entry draws a random employee
    // instead.
    const QString caretaker = m_random.chance(0.95) ? employee() : QString();

    const auto positions = pricePositions();
    Amounts total;
    for (const Position& position : positions) {
        total.netto += position.amounts.netto;
        total.vat += position.amounts.vat;
    }

    bool paid = false;
    qint64 toPay = 0;
    QDate paymentDue;
    // Finished orders are due 7, 14 or 30 days after completion, with 14 listed twice. They stay
    // unpaid with probability 4% when older than 90 days and 30% otherwise. Open orders are due 14
    // days after their deadline, and 10% are paid in advance. Cancelled orders get no due date and
    // owe nothing.
    if (statu == kFinished) {
        static const QList<int> paymentDays = {7, 14, 14, 30};
        paymentDue = done.addDays(m_random.pick(paymentDays));
        paid = !m_random.chance(age > 90 ? 0.04 : 0.3);
    } else if (statu != kCancelled) {
        paymentDue = termin.addDays(14);
        paid = m_random.chance(0.1);  // paid in advance
    }
    if (!paid && statu != kCancelled) toPay = total.brutto();

    // Only finished orders get a document: in 85% of cases an invoice numbered from the order
    // number, otherwise a receipt.
    QString document;
    if (statu == kFinished)
        document = m_random.chance(0.85)
                       ? QStringLiteral("FV/") + number
                       : QStringLiteral("Paragon nr %1").arg(m_random.between(1, 9999));

    // The order's IDUSLUGI repeats the first position's service. The contractor is chosen by
    // skewedIndex over the contractor list. Dates that are not valid are stored as 0.
    m_orders.integer("IDZLECENIA", key)
        .integer("ZLECENIODAWCA",
                 m_master.contractors[m_random.skewedIndex(int(m_master.contractors.size()))])
        .text("OPIEKUN", caretaker)
        .integer("IDUSLUGI", positions[0].service->id)
        .text("NRZLECENIA", number)
        .integer("RDZLE", kind)
        .text("NAZWA", orderName())
        .text("UWAGIKLIENTA", withChance(m_random, 0.35, polishwords::clientRemarks()))
        .text("UWAGI", withChance(m_random, 0.2, polishwords::internalRemarks()))
        .text("MATERIALY", withChance(m_random, 0.25, polishwords::materials()))
        .integer("DATAZLECENIA", stored(date))
        .integer("TERMIN", stored(termin))
        .integer("DATAREALIZACJI", done.isValid() ? stored(done) : 0)
        .integer("STATU", statu)
        .text("NRDOKUMENTU", document)
        .text("CZYZAPLACONO", paid ? QStringLiteral("T") : QStringLiteral("N"))
        .cents("DOZAPLATY", toPay)
        .integer("TERMINPLAT", paymentDue.isValid() ? stored(paymentDue) : 0)
        .cents("NETTO", total.netto)
        .cents("VAT", total.vat)
        .cents("BRUTTO", total.brutto())
        .text("INNE1",
              m_random.chance(0.15)
                  ? QStringLiteral("Zamówienie klienta nr ZK/%1").arg(m_random.between(1, 999))
                  : QString())
        .text("INNE2", withChance(m_random, 0.2,
                                  {QStringLiteral("Źródło: polecenie"),
                                   QStringLiteral("Źródło: strona internetowa"),
                                   QStringLiteral("Źródło: ogłoszenie w gazecie")}))
        .text("INNE3",
              m_random.chance(0.05) ? QStringLiteral("Faktura zaliczkowa wystawiona") : QString())
        .integer("LP", index + 1)
        .insert();

    // Position keys are firstPosition + index × 3 + lp; for example, order 10, position 2 takes
    // firstPosition + 32.
    for (int lp = 0; lp < kPositionsPerOrder; ++lp) {
        const Position& position = positions[lp];
        m_positions.integer("IDPOZYCJE", m_firstPosition + index * kPositionsPerOrder + lp)
            .integer("IDZLECENIA", key)
            .text("WYKONAWCA", employee())
            .integer("IDUSLUGI", position.service->id)
            .integer("LP", lp + 1)
            .text("NAZWA", position.service->name)
            .text("OPISPOZYCJI", withChance(m_random, 0.25, polishwords::positionDescriptions()))
            .integer("STATP", positionStatus(m_random, statu))
            .integer("DATAOD", stored(date))
            .integer("TERMIN", stored(termin))
            .floating("ILOSC", position.quantity)
            .cents("NETTO", position.amounts.netto)
            .cents("VAT", position.amounts.vat)
            .cents("BRUTTO", position.amounts.brutto())
            .insert();
    }

    // leadDays is at least 1, so between(1, leadDays) always has a range to draw from, and the
    // deadline falls from date+1 to the order's termin.
    const int leadDays = int(qMax<qint64>(1, date.daysTo(termin)));
    // The deadline stays active (AKT T) only while the order is in preparation or in progress.
    m_deadlines.integer("IDTERMINY", m_firstDeadline + index)
        .integer("IDZLECENIA", key)
        .integer("DATATERMINU", stored(date.addDays(m_random.between(1, leadDays))))
        .integer("RDTER", m_random.pick(m_deadlineKinds))
        .text("OPISTERMINU", withChance(m_random, 0.6, polishwords::deadlineDescriptions()))
        .text("INNE",
              m_random.chance(0.1) ? QStringLiteral("Przypomnienie SMS do klienta") : QString())
        .text("AKT", statu == kPreparation || statu == kInProgress ? QStringLiteral("T")
                                                                   : QStringLiteral("N"))
        .insert();

    // Finished orders follow up on their completion date, and cancelled orders 1 to 5 days after
    // entry, capped at until. Open orders follow up 0 to min(age, 5) days after entry, so no
    // follow-up date passes until.
    QDate followUp;
    if (statu == kFinished)
        followUp = done;
    else if (statu == kCancelled)
        followUp = qMin(until, date.addDays(m_random.between(1, 5)));
    else
        followUp = date.addDays(m_random.between(0, qBound(0, age, 5)));
    // The two history entries of order index take keys firstHistory + 2 × index and the key after
    // it.
    const int firstEntry = m_firstHistory + index * kHistoryPerOrder;
    m_history.integer("IDHISTORIA", firstEntry)
        .integer("IDZLECENIA", key)
        .text("WYKONAWCA", caretaker.isEmpty() ? employee() : caretaker)
        .integer("DATACZYNNOSCI", stored(date))
        .text("NAZWA", m_random.pick(polishwords::historyOpening()))
        .text("OPISHISTORII",
              m_random.chance(0.3)
                  ? QStringLiteral("Zlecenie nr %1 wprowadzone do rejestru.").arg(number)
                  : QString())
        .insert();
    m_history.integer("IDHISTORIA", firstEntry + 1)
        .integer("IDZLECENIA", key)
        .text("WYKONAWCA", employee())
        .integer("DATACZYNNOSCI", stored(followUp))
        .text("NAZWA", m_random.pick(polishwords::historyFollowUp(statu)))
        .text("OPISHISTORII", withChance(m_random, 0.2, polishwords::contactNotes()))
        .insert();
}

}  // namespace

// first lies the planned years before until, plus one day, and days counts that range inclusively.
// Order index falls on first + index × days / orders. For example, 100000 orders over about 1826
// days give roughly 55 orders a day.
OrdersWritten writeOrders(TFIBDatabase& database, TFIBTransaction& transaction,
                          RandomSource& random, const MasterData& master, const OrderPlan& plan,
                          const OrderProgress& progress) {
    OrderWriter writer(database, transaction, random, master);
    const QDate first = plan.until.addYears(-plan.years).addDays(1);
    const qint64 days = first.daysTo(plan.until) + 1;
    int period = 0;
    int counter = 0;
    transaction.start();
    for (int index = 0; index < plan.orders; ++index) {
        QDate date = first.addDays(qint64(index) * days / plan.orders);
        // The shop is closed on Sundays; Saturday keeps the dates in order.
        if (date.dayOfWeek() == Qt::Sunday && date > first) date = date.addDays(-1);
        const int month = date.year() * 100 + date.month();
        // The counter restarts at each new month and is pre-incremented, so the first order of a
        // month gets number 1. A Sunday moved back into the previous month keeps counting in that
        // month.
        if (month != period) {
            period = month;
            counter = 0;
        }
        writer.write(index, date, ++counter, plan.until);
        // Commits at every multiple of ordersPerTransaction and after the last order. A new
        // transaction starts only if orders remain.
        if ((index + 1) % plan.ordersPerTransaction == 0 || index + 1 == plan.orders) {
            transaction.commit();
            OrdersWritten sofar = writer.written();
            sofar.lastPeriod = period;
            sofar.lastNumber = counter;
            // progress may be empty, and is called only when a callback is set.
            if (progress) progress(sofar);
            if (index + 1 < plan.orders) transaction.start();
        }
    }
    // The result carries the last month and number in the form settleOrderCounter takes.
    OrdersWritten result = writer.written();
    result.lastPeriod = period;
    result.lastNumber = counter;
    return result;
}
