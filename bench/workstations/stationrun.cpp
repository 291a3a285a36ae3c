/*
 * Starts several station processes, each given the location, an order count and a source key, and
 * turns the lines each prints into one Station record. m_running and m_stations are parallel by
 * index, so start must come before finish and the counts. insertSourceOrder writes the order the
 * stations copy; checkStored reads the database afterwards and compares it with what the stations
 * reported.
 */
#include "stationrun.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QThread>

#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

// One child process and the bytes read from it that do not yet end in a newline.
struct StationRun::Running {
    QProcess process;
    QByteArray pending;
};

StationRun::StationRun(const QString& executable, const QString& location)
    : m_executable(executable), m_location(location) {}

// Kills any station still running so that no child outlives the run, waiting up to five seconds
// for each.
StationRun::~StationRun() {
    for (auto& running : m_running) {
        running->process.kill();
        running->process.waitForFinished(5000);
    }
}

void StationRun::start(int stations, int ordersEach, qint64 sourceKey) {
    m_stations.assign(stations, Station{});
    for (int n = 0; n < stations; ++n) {
        auto running = std::make_unique<Running>();
        // Standard error passes through to this process; only standard output is read and parsed.
        running->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        running->process.start(
            m_executable, {m_location, QString::number(ordersEach), QString::number(sourceKey)});
        m_running.push_back(std::move(running));
    }
}

namespace {

// "SAVED 17 5" adds key 17 with number "5"; "BUSY" counts one busy wait; empty lines are ignored
// and any other line is kept as a failure.
void takeLine(StationRun::Station& station, const QString& line) {
    if (line.startsWith(QLatin1String("SAVED "))) {
        const QStringList parts = line.split(u' ');
        station.saved.append({parts.value(1).toLongLong(), parts.value(2)});
    } else if (line == QLatin1String("BUSY")) {
        ++station.busy;
    } else if (!line.isEmpty()) {
        station.failures.append(line);
    }
}

}  // namespace

bool StationRun::finish(int timeoutMs, int killFirstAfter) {
    QElapsedTimer clock;
    clock.start();
    bool allEnded = false;
    while (!allEnded) {
        allEnded = true;
        for (std::size_t n = 0; n < m_running.size(); ++n) {
            QProcess& process = m_running[n]->process;
            // Only the first process waits, up to 20 ms, which paces each pass; the others are
            // just polled.
            process.waitForReadyRead(n == 0 ? 20 : 0);
            m_running[n]->pending += process.readAllStandardOutput();
            qsizetype end;
            // A line is taken only once its newline has arrived; a partial line stays pending for
            // the next pass.
            while ((end = m_running[n]->pending.indexOf('\n')) >= 0) {
                takeLine(m_stations[n], QString::fromUtf8(m_running[n]->pending.left(end)));
                m_running[n]->pending.remove(0, end + 1);
            }
            // Kills the first station once it has reported killFirstAfter saves, at most once;
            // what it printed before that still counts.
            if (n == 0 && killFirstAfter > 0 && !m_stations[0].killed &&
                m_stations[0].saved.size() >= killFirstAfter) {
                process.kill();
                m_stations[0].killed = true;
            }
            if (process.state() != QProcess::NotRunning) allEnded = false;
        }
        // On timeout every station is killed and awaited, the elapsed time kept, and false
        // returned.
        if (!allEnded && clock.elapsed() > timeoutMs) {
            for (auto& running : m_running) running->process.kill();
            for (auto& running : m_running) running->process.waitForFinished(5000);
            m_seconds = clock.elapsed() / 1000.0;
            return false;
        }
    }
    // What the last reads left in the pipes.
    for (std::size_t n = 0; n < m_running.size(); ++n) {
        m_running[n]->pending += m_running[n]->process.readAllStandardOutput();
        // split leaves an empty piece after a final newline, which takeLine ignores; a last line
        // without a newline is still taken.
        for (const QByteArray& line : m_running[n]->pending.split('\n'))
            takeLine(m_stations[n], QString::fromUtf8(line));
        m_running[n]->pending.clear();
    }
    m_seconds = clock.elapsed() / 1000.0;
    return true;
}

int StationRun::savedCount() const {
    int count = 0;
    for (const Station& station : m_stations) count += station.saved.size();
    return count;
}

int StationRun::busyCount() const {
    int count = 0;
    for (const Station& station : m_stations) count += station.busy;
    return count;
}

int StationRun::failedCount() const {
    int count = 0;
    for (const Station& station : m_stations) count += station.failures.size();
    return count;
}

namespace {

// All statements run in one transaction, committed only after the last one.
void runStatements(TFIBDatabase& database, const QStringList& statements) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    for (const QString& statement : statements) {
        query.setSql({statement});
        query.execute();
        query.close();
    }
    transaction.commit();
}

}  // namespace

qint64 insertSourceOrder(TFIBDatabase& database, int positions) {
    // Keys far above those GET_KEY hands out in a run.
    constexpr qint64 kSourceKey = 900000000;
    // With 3 positions the source order gets keys 900000001 to 900000003 for its positions,
    // numbered LP 1 to 3.
    QStringList statements = {
        QStringLiteral(
            "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, STATU, DATAZLECENIA, "
            "NAZWA, CZYZAPLACONO, DOZAPLATY, NETTO, VAT, BRUTTO) VALUES (%1, 1, 1, 'WZOR', 4, "
            "20100315, 'Wzor', 'N', 123, 100, 23, 123)")
            .arg(kSourceKey)};
    for (int n = 1; n <= positions; ++n)
        statements << QStringLiteral(
                          "INSERT INTO POZYCJE (IDZLECENIA, IDPOZYCJE, IDUSLUGI, LP, NAZWA, STATP, "
                          "ILOSC, NETTO, VAT, BRUTTO) VALUES (%1, %2, 0, %3, 'Pozycja %3', 8, 1, "
                          "10, 2.3, 12.3)")
                          .arg(kSourceKey)
                          .arg(kSourceKey + n)
                          .arg(n);
    runStatements(database, statements);
    return kSourceKey;
}

StoredCheck checkStored(TFIBDatabase& database, const StationRun& run, qint64 sourceKey,
                        int positions) {
    StoredCheck check;
    // Keeps at most 10 texts; the counters go on counting past that.
    const auto problem = [&check](const QString& text) {
        if (check.problems.size() < 10) check.problems << text;
    };
    // Read-only and read-committed.
    TFIBTransaction transaction(
        &database, {QStringLiteral("isc_tpb_read"), QStringLiteral("isc_tpb_read_committed")});
    transaction.start();
    TFIBQuery query(&database, &transaction);

    QHash<qint64, QString> numbers;
    QHash<QString, int> timesUsed;
    query.setSql(
        {QStringLiteral("SELECT IDZLECENIA, NRZLECENIA FROM ZLECENIA WHERE IDZLECENIA <> %1")
             .arg(sourceKey)});
    query.execute();
    for (; !query.eof(); query.next()) {
        const QString number = query.field(1).asString().trimmed();
        numbers.insert(query.field(0).asInteger(), number);
        // Only the part before the first '/' counts, so "12/A" gives 12.
        check.highestNumber = qMax(check.highestNumber, number.section(u'/', 0, 0).toInt());
        // A number counts once as a duplicate, on its second use; a third use adds nothing.
        if (++timesUsed[number] == 2) {
            ++check.duplicateNumbers;
            problem(QStringLiteral("number %1 stored twice").arg(number));
        }
    }
    query.close();
    check.orders = numbers.size();

    for (const StationRun::Station& station : run.stations())
        for (const StationRun::Saved& saved : station.saved)
            if (numbers.value(saved.key) != saved.number) {
                ++check.reportedMissing;
                problem(QStringLiteral("order %1 (%2) reported, not stored")
                            .arg(saved.key)
                            .arg(saved.number));
            }

    // Every stored order except the source must hold exactly as many positions as the source.
    query.setSql({QStringLiteral("SELECT Z.IDZLECENIA, (SELECT COUNT(*) FROM POZYCJE P WHERE "
                                 "P.IDZLECENIA = Z.IDZLECENIA) "
                                 "FROM ZLECENIA Z WHERE Z.IDZLECENIA <> %1")
                      .arg(sourceKey)});
    query.execute();
    for (; !query.eof(); query.next())
        if (query.field(1).asInteger() != positions) {
            ++check.wrongPositions;
            problem(QStringLiteral("order %1 has %2 positions")
                        .arg(query.field(0).asInteger())
                        .arg(query.field(1).asInteger()));
        }
    query.close();

    query.setSql(
        {QStringLiteral("SELECT WARTOSC FROM SYSTEM WHERE RODZAJ = 'NRZLE' AND KLUCZ = 'NUMER'")});
    query.execute();
    // 0 when the counter row is absent.
    check.counter = query.eof() ? 0 : query.field(0).asString().trimmed().toInt();
    query.close();
    transaction.commit();
    // The counter is expected to equal the highest stored number; a difference is only noted as a
    // problem.
    if (check.counter != check.highestNumber)
        problem(QStringLiteral("counter %1, highest number %2")
                    .arg(check.counter)
                    .arg(check.highestNumber));
    return check;
}
