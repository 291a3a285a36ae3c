/*
 * Times the database work a user waits for through the program's own data module. After one
 * connection and a few figures read in the auxiliary transaction, each operation runs through
 * timed, which repeats it and keeps the lowest figures. The operations share the module's state:
 * the order list's parameters are reset after its screens, before orders are opened, and the
 * numbering's settings are loaded before saves are timed. An operation that fails marks only its
 * own timing with -1.
 */
#include "databasework.h"

#include <QDate>
#include <QElapsedTimer>
#include <functional>
#include <optional>

#include "databaseerror.h"
#include "orderrecord.h"
#include "otherstatements.h"
#include "resourceusage.h"
#include "tautonumber.h"
#include "tmydatabase.h"
#include "transactionscope.h"

namespace {

constexpr int kOrderKeyType = 3;
// The order list's filter fragments: reserved, date range, kind, status, unpaid.
constexpr int kDateFragment = 1;
// Indexes into the five fragments, in the order listed above.
constexpr int kStatusFragment = 3;
constexpr int kFragments = 5;
constexpr int kInProgress = 5;

// Dates as the tables store them, year*10000 + month*100 + day, so that integer order is calendar
// order.
int stored(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// One run of an operation: the rows it read, -1 when it failed.
using Operation = std::function<int()>;

// Each run is timed on its own, and the lowest wall and lowest CPU figures are kept, possibly from
// different runs: walls of 0.30 and 0.25 s keep 0.25. The rows are the last run's, and the first
// failing run stops the repeats and marks the timing with -1.
WorkTiming timed(const QString& group, const QString& name, int repeats, const Operation& work,
                 bool limited = false) {
    WorkTiming timing{group, name, 0, 0, 0, limited};
    for (int run = 0; run < repeats; ++run) {
        const double cpu = resourceusage::processCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        const int rows = work();
        const double seconds = clock.nsecsElapsed() / 1e9;
        const double cpuSeconds = resourceusage::processCpuSeconds() - cpu;
        if (rows < 0) {
            timing.rows = -1;
            return timing;
        }
        timing.rows = rows;
        timing.seconds = run == 0 ? seconds : qMin(timing.seconds, seconds);
        timing.cpuSeconds = run == 0 ? cpuSeconds : qMin(timing.cpuSeconds, cpuSeconds);
    }
    return timing;
}

// A statement in the auxiliary transaction, as the program runs its small reads; the
// first value of every row.
std::optional<QStringList> auxiliaryRead(TmyDataBase& data, const QStringList& lines) {
    try {
        // A transaction left active by an earlier read is rolled back, so each read starts its
        // own.
        if (data.DBFMySqlTransaction.isActive()) data.DBFMySqlTransaction.rollback();
        data.DBFMySqlTransaction.start();
        data.mySQL.setSql(lines);
        data.mySQL.execute();
        QStringList values;
        for (; !data.mySQL.eof(); data.mySQL.next()) values.append(data.mySQL.field(0).asString());
        data.mySQL.close();
        data.DBFMySqlTransaction.commit();
        return values;
    } catch (const DatabaseError&) {
        data.DBFMySqlTransaction.rollback();
        return std::nullopt;
    }
}

qint64 firstNumber(TmyDataBase& data, const QString& select) {
    const std::optional<QStringList> values = auxiliaryRead(data, {select});
    // A failed read and an empty result both give 0.
    return values && !values->isEmpty() ? values->first().toLongLong() : 0;
}

// The list reopened as a click on a column title or a filter reopens it; the data set
// then holds its first chunk.
int orderListScreen(TmyDataBase& data, const QString& column, bool ascending,
                    const QStringList& fragments) {
    TqueryParam& state = data.queryParam(ListId::Zlecenia);
    state.sortColumn = column;
    state.ascending = ascending;
    state.fragments = fragments;
    const bool opened = data.refreshList(ListId::Zlecenia);
    // Cleared after the refresh so the filter does not stay on the list for the next operation.
    state.fragments.clear();
    // recordCount here counts only the rows fetched so far, the first chunk, not the whole
    // filtered list.
    return opened ? data.DBFZlecenia.recordCount() : -1;
}

// What the order editor reads before it shows an order: the order by its key through
// the list's select, then its positions, deadlines and history.
int openOrder(TmyDataBase& data, qint64 key) {
    // The outer optional is empty when the read fails, and the inner one when no order has that
    // key; both count as a failure.
    const std::optional<std::optional<OrderRecord>> order = readOrder(data, key);
    if (!order || !*order) return -1;
    int rows = 1;
    for (ListId list : {ListId::Pozycje, ListId::Terminy, ListId::Historia}) {
        // Each list is narrowed to this order by its fragment, and its count after the refresh is
        // added to the one order row.
        data.queryParam(list).fragments = {QStringLiteral("AND IDZLECENIA=%1").arg(key)};
        if (!data.refreshList(list)) return -1;
        rows += data.listDataSet(list).recordCount();
    }
    return rows;
}

// The add operation's transaction: the number produced, tested against every order,
// taken, a key, the insert, the commit. The saved order is deleted afterwards, outside
// the time, so that every run finds the same database.
int saveOrder(TmyDataBase& data, TAutoNumber& numbering) {
    qint64 key = -1;
    try {
        TransactionScope transaction(data.DBFTransaction);
        const QString number = numbering.PreviewNumber();
        // A failed uniqueness test counts as a taken number, so nothing is inserted after a
        // doubtful test.
        if (data.exists(number, QStringLiteral("ZLECENIA"), QStringLiteral("NRZLECENIA"))
                .value_or(true))
            return -1;
        numbering.TakeNumber();
        const std::optional<int> newKey = data.newKey(kOrderKeyType);
        if (!newKey) return -1;
        key = *newKey;
        OrderRecord order;
        order.nrZlecenia = number;
        order.zleceniodawca = 3;
        order.nazwa = QStringLiteral("Wizytówki dwustronne");
        order.dataZlecenia = stored(QDate::currentDate());
        order.termin = stored(QDate::currentDate().addDays(7));
        // Net plus VAT, 199999.99 + 46000.00, gives the gross 245999.99, which is also the amount
        // due.
        order.netto = 199999.99;
        order.vat = 46000.00;
        order.brutto = 245999.99;
        order.doZaplaty = 245999.99;
        TFIBQuery& sql = data.DBFWorkingSQL;
        // The insert text of the program's update holder, with the key bound by name and the rest
        // bound by bindOrder.
        sql.setSql(data.DBFUZlecenia.insertSql);
        sql.setParamInteger(QStringLiteral("IDZLECENIA"), key);
        bindOrder(sql, order);
        sql.execute();
        sql.close();
        transaction.commit();
    } catch (const DatabaseError&) {
        return -1;
    }
    // Removed by its key after the commit, so later runs and later operations find the same
    // orders; reached only when the save succeeded.
    data.deleteByIntegerKey(key, QStringLiteral("ZLECENIA"), QStringLiteral("IDZLECENIA"));
    return 1;
}

// Every row is read: the report is built from all of them.
int deadlineCheck(TmyDataBase& data, const otherstatements::Statement& check, int section,
                  int today) {
    TFIBDataSet* dataSet = data.dataSet(check.name);
    if (!dataSet) return -1;
    if (dataSet->selectSql() != check.lines) dataSet->setSelectSql(check.lines);
    // The defaults of the options: from 7 days ahead back without limit.
    const int upper = stored(QDate::currentDate().addDays(7));
    bool opened = false;
    // The first three checks are opened with the upper date bound and 0 as the lower bound, the
    // fourth with today, and any later ones by a plain refresh.
    if (section < 3)
        opened = data.openCheckDataSet(*dataSet, upper, 0);
    else if (section == 3)
        opened = data.openCheckDataSet(*dataSet, today);
    else
        opened = data.refreshDataSet(*dataSet);
    if (!opened) return -1;
    // Without fetchAll, recordCount would hold only the rows fetched so far.
    dataSet->fetchAll();
    const int rows = dataSet->recordCount();
    dataSet->close();
    return rows;
}

}  // namespace

DatabaseWork measureDatabaseWork(const QString& database, int repeats, QString* error) {
    TmyDataBase data;
    data.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
    // The name and password must match those the database was created with.
    if (!data.connect(database, QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) {
        *error = QStringLiteral("cannot connect to ") + database;
        // An empty result has no timings, which the caller takes as failure; error says why.
        return {};
    }
    DatabaseWork work;
    work.orders = int(firstNumber(data, QStringLiteral("SELECT COUNT(*) FROM ZLECENIA")));
    work.version = int(
        firstNumber(data, QStringLiteral("SELECT WARTOSC FROM SYSTEM WHERE KLUCZ='DBUPDATEDTO'")));
    // The lowest and highest keys choose the orders opened below.
    const qint64 oldest = firstNumber(data, QStringLiteral("SELECT MIN(IDZLECENIA) FROM ZLECENIA"));
    const qint64 newest = firstNumber(data, QStringLiteral("SELECT MAX(IDZLECENIA) FROM ZLECENIA"));
    const int today = stored(QDate::currentDate());
    const QDate monthStart(QDate::currentDate().year(), QDate::currentDate().month(), 1);

    QList<WorkTiming>& t = work.timings;
    const QString list = QStringLiteral("order list, first screen");
    const QStringList none(kFragments, QString());
    // timed runs each lambda at once, so capturing the loop variables by reference is enough; true
    // marks these timings as limited.
    for (const auto& [column, ascending] :
         QList<std::pair<QString, bool>>{{QStringLiteral("NRZLECENIA"), true},
                                         {QStringLiteral("NRZLECENIA"), false},
                                         {QStringLiteral("DATAZLECENIA"), true},
                                         {QStringLiteral("DATAZLECENIA"), false}})
        t.append(timed(
            list,
            column + (ascending ? QStringLiteral(" ascending") : QStringLiteral(" descending")),
            repeats, [&] { return orderListScreen(data, column, ascending, none); }, true));
    QStringList inProgress = none;
    inProgress[kStatusFragment] = QStringLiteral("AND STATU=%1").arg(kInProgress);
    t.append(timed(list, QStringLiteral("NRZLECENIA, status in progress"), repeats, [&] {
        return orderListScreen(data, QStringLiteral("NRZLECENIA"), true, inProgress);
    }));
    QStringList thisMonth = none;
    // From the first of this month through today, as stored integers.
    thisMonth[kDateFragment] = QStringLiteral("AND DATAZLECENIA >= %1 AND DATAZLECENIA <= %2")
                                   .arg(stored(monthStart))
                                   .arg(today);
    t.append(timed(list, QStringLiteral("NRZLECENIA, dates of this month"), repeats, [&] {
        return orderListScreen(data, QStringLiteral("NRZLECENIA"), true, thisMonth);
    }));
    // The list's parameters are set back to a fresh value sorted by NRZLECENIA, so the filters and
    // sorts used above do not carry into what follows.
    data.queryParam(ListId::Zlecenia) = {{}, QStringLiteral("NRZLECENIA"), true};

    const QString open = QStringLiteral("opening an order with its three lists");
    // The middle key is (oldest + newest) / 2, so keys 1 and 100001 give 50001. If the keys have
    // gaps, that order may not exist, and its timing then shows -1.
    for (const auto& [name, key] : QList<std::pair<QString, qint64>>{
             {QStringLiteral("the oldest"), oldest},
             {QStringLiteral("one in the middle"), (oldest + newest) / 2},
             {QStringLiteral("the newest"), newest}})
        t.append(timed(
            open, name + QStringLiteral(" (key %1)").arg(key), repeats,
            [&, key = key] { return openOrder(data, key); }, true));

    // Settings are loaded once, in their own committed transaction, before any save is timed. If
    // they cannot be read, the whole measurement ends with the error text.
    TAutoNumber numbering;
    numbering.setDataModule(&data);
    try {
        TransactionScope transaction(data.DBFTransaction);
        numbering.LoadSettings();
        transaction.commit();
    } catch (const DatabaseError& failure) {
        *error = failure.text();
        return {};
    }
    t.append(timed(QStringLiteral("saving a new order"),
                   QStringLiteral("number, uniqueness test, key, insert, commit"), repeats,
                   [&] { return saveOrder(data, numbering); }));

    const QList<otherstatements::Statement>& checks = otherstatements::deadlineChecks();
    for (int section = 0; section < checks.size(); ++section)
        t.append(timed(QStringLiteral("deadline check, every row"), checks[section].name, repeats,
                       [&] { return deadlineCheck(data, checks[section], section, today); }));

    // Counts the rows a statement returns, or -1 when the read failed.
    const auto rowsRead = [&](const QStringList& lines) {
        const std::optional<QStringList> values = auxiliaryRead(data, lines);
        return values ? int(values->size()) : -1;
    };
    for (const otherstatements::Statement& count : otherstatements::orderSummary(today))
        t.append(timed(QStringLiteral("start page order summary"), count.name, repeats,
                       [&] { return rowsRead(count.lines); }));
    // The same contractor, 3, that the saved orders use.
    const otherstatements::Statement contractor = otherstatements::contractorOrders(3);
    t.append(timed(QStringLiteral("deleting a contractor"), contractor.name, repeats,
                   [&] { return rowsRead(contractor.lines); }));

    data.closeAll();
    return work;
}
