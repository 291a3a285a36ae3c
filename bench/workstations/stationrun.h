#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TFIBDatabase;

// Several save stations (save_station, one process each, as workstations are) adding
// orders to one server database at the same time, and what they reported.
class StationRun {
public:
    struct Saved {
        qint64 key = 0;
        QString number;
    };
    struct Station {
        QList<Saved> saved;
        int busy = 0;
        QStringList failures;
        bool killed = false;
    };

    StationRun(const QString& executable, const QString& location);
    ~StationRun();

    // Starts the stations, each saving ordersEach copies of the order sourceKey.
    void start(int stations, int ordersEach, qint64 sourceKey);
    // Reads their reports until all have ended; with killFirstAfter > 0 the first station
    // is killed (SIGKILL, as a crash or a pulled plug ends it) once it has reported that
    // many saves. false when they did not end within the timeout (they are killed).
    bool finish(int timeoutMs, int killFirstAfter = 0);

    const std::vector<Station>& stations() const { return m_stations; }
    double seconds() const { return m_seconds; }
    int savedCount() const;
    int busyCount() const;
    int failedCount() const;

private:
    struct Running;
    QString m_executable;
    QString m_location;
    std::vector<Station> m_stations;
    std::vector<std::unique_ptr<Running>> m_running;
    double m_seconds = 0.0;
};

// A source order with positionsEach positions; its key. Committed on the connection.
qint64 insertSourceOrder(TFIBDatabase& database, int positions);

// What the database holds after a run, against what the stations reported.
struct StoredCheck {
    int orders = 0;            // orders stored, the source not counted
    int reportedMissing = 0;   // reported as saved, not stored under its key and number
    int duplicateNumbers = 0;  // numbers stored more than once
    int wrongPositions = 0;    // orders without exactly the source's positions
    int counter = 0;           // NUMER as stored
    int highestNumber = 0;     // the highest [NR] among the stored numbers
    QStringList problems;      // the first few, in words

    bool sound() const {
        return reportedMissing == 0 && duplicateNumbers == 0 && wrongPositions == 0 &&
               counter == highestNumber;
    }
};
StoredCheck checkStored(TFIBDatabase& database, const StationRun& run, qint64 sourceKey,
                        int positions);
