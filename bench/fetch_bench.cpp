// Fetches a whole order table through TFIBDataSet and through isql-fb, in one run, and
// prints the rows per second of both and the memory our fetch takes.
//
//   fetch_bench [rows]          (200000 rows when not given)

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "databaseerror.h"
#include "tfibdatabase.h"
#include "tfibdataset.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// Column list of the bench's order table. fillStatement gives a value for each of its 25 columns
// in this order.
const QStringList kCreateTable = {
    "CREATE TABLE ZLECENIA (",
    "  IDZLECENIA INTEGER NOT NULL PRIMARY KEY, LP INTEGER NOT NULL,",
    "  ZLECENIODAWCA INTEGER NOT NULL, OPIEKUN VARCHAR(20), IDUSLUGI INTEGER,",
    "  NRZLECENIA VARCHAR(30), RDZLE INTEGER, NAZWA VARCHAR(200),",
    "  UWAGIKLIENTA VARCHAR(2000), UWAGI VARCHAR(2000), MATERIALY VARCHAR(2000),",
    "  DATAZLECENIA INTEGER, TERMIN INTEGER, DATAREALIZACJI INTEGER, STATU INTEGER,",
    "  NRDOKUMENTU VARCHAR(50), CZYZAPLACONO CHAR(1) NOT NULL, DOZAPLATY FLOAT,",
    "  TERMINPLAT INTEGER, NETTO FLOAT, VAT FLOAT, BRUTTO FLOAT,",
    "  INNE1 VARCHAR(254), INNE2 VARCHAR(254), INNE3 VARCHAR(254))"};

// Rows 1..N in one statement: a cross join of digit tables numbers them, which needs
// no PSQL variables (their ":NAME" would read as parameters of ours).
QStringList fillStatement(int rows) {
    // Six copies of CYFRY give 10^6 digit combinations numbered 1 to 1,000,000. For example, A=3,
    // C=2 and the rest 0 give I = 1 + 3 + 200 = 204. The WHERE clause keeps the first rows, so the
    // count cannot exceed 1,000,000, which main enforces.
    return {"INSERT INTO ZLECENIA",
            "SELECT I, I, MOD(I, 700) + 1, 'PR' || MOD(I, 25), MOD(I, 60) + 1,",
            "  'ZL/' || I || '/2024', MOD(I, 6) + 1, 'Zlecenie ' || I || ' - druk ulotek A5',",
            "  CASE WHEN MOD(I, 10) = 0 THEN 'Klient prosi o telefon przed odbiorem' END,",
            "  CASE WHEN MOD(I, 25) = 0 THEN 'Pilne' END, NULL,",
            "  20240101 + 100 * MOD(I, 12) + MOD(I, 28), 20240115 + 100 * MOD(I, 12) + MOD(I, 14),",
            "  CASE WHEN MOD(I, 3) = 0 THEN 20240120 + 100 * MOD(I, 12) ELSE 0 END, 4 + MOD(I, 4),",
            "  'FV/' || I, CASE WHEN MOD(I, 2) = 0 THEN 'T' ELSE 'N' END, MOD(I, 1000) * 1.23,",
            "  20240201 + 100 * MOD(I, 11), MOD(I, 1000) + 0.5, (MOD(I, 1000) + 0.5) * 0.23,",
            "  (MOD(I, 1000) + 0.5) * 1.23, NULL, NULL, NULL",
            "FROM (SELECT 1 + A.N + 10 * B.N + 100 * C.N + 1000 * D.N + 10000 * E.N",
            "        + 100000 * F.N AS I",
            "      FROM CYFRY A, CYFRY B, CYFRY C, CYFRY D, CYFRY E, CYFRY F) NUMERY",
            QStringLiteral("WHERE I <= %1").arg(rows)};
}

// Reads every column in key order. The same text is given to isql-fb with a semicolon appended.
const char* kSelect =
    "SELECT IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, NRZLECENIA, RDZLE, NAZWA, "
    "UWAGIKLIENTA, UWAGI, MATERIALY, DATAZLECENIA, TERMIN, DATAREALIZACJI, STATU, NRDOKUMENTU, "
    "CZYZAPLACONO, DOZAPLATY, TERMINPLAT, NETTO, VAT, BRUTTO, INNE1, INNE2, INNE3 "
    "FROM ZLECENIA ORDER BY IDZLECENIA";

// Runs the statements in order on one reused query inside one transaction, and commits once after
// the last.
void runCommitted(TFIBDatabase& database, const QList<QStringList>& statements) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    for (const QStringList& statement : statements) {
        query.setSql(statement);
        query.execute();
    }
    transaction.commit();
}

void fill(TFIBDatabase& database, int rows) {
    // The tables are committed before any insert, and CYFRY is filled and committed before the
    // statement that cross-joins it.
    runCommitted(database, {kCreateTable, {"CREATE TABLE CYFRY (N INTEGER)"}});
    QList<QStringList> digits;
    for (int n = 0; n < 10; ++n)
        digits << QStringList{QStringLiteral("INSERT INTO CYFRY VALUES (%1)").arg(n)};
    runCommitted(database, digits);
    runCommitted(database, {fillStatement(rows)});
}

// A figure of /proc/self/status in kB.
long statusKb(const char* name) {
    // Reads the whole file and returns the first number after the line that starts with NAME:. For
    // example, "VmRSS:   123456 kB" gives 123456. The result is -1 when the file cannot be opened
    // or the name is absent.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Lets VmHWM start again from the current resident size.
void resetPeak() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

// Rows and seconds of one fetch. Both stay 0 when fetchIsql fails early.
struct Fetch {
    int rows = 0;
    double seconds = 0;
};

struct Memory {
    long peakBeforeKb = 0;  // VmHWM of the run up to the fetch (database creation and fill)
    long peakDuringKb = 0;  // VmHWM of the fetch alone
    long rssBeforeKb = 0;   // resident size when the fetch starts
    long rssAfterKb = 0;    // and when all rows are in
};

Fetch fetchOurs(TFIBDatabase& database, Memory* memory) {
    TFIBTransaction transaction(&database,
                                {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"});
    transaction.start();
    TFIBDataSet list(&database, &transaction);
    list.setSelectSql({kSelect});
    // Prepared before the peak is read and reset and before the clock starts, so preparation
    // counts in neither the time nor the fetch's memory.
    list.prepare();
    memory->peakBeforeKb = statusKb("VmHWM");
    resetPeak();
    memory->rssBeforeKb = statusKb("VmRSS");
    QElapsedTimer clock;
    clock.start();
    // Only open and fetchAll are timed, so recordCount afterwards is the full row count.
    list.open();
    list.fetchAll();
    Fetch result{list.recordCount(), clock.nsecsElapsed() / 1e9};
    memory->rssAfterKb = statusKb("VmRSS");
    memory->peakDuringKb = statusKb("VmHWM");
    list.close();
    // The read-only transaction is committed after the dataset is closed.
    transaction.commit();
    return result;
}

// Writes the select to a script in its own temporary folder and times a whole isql-fb process
// running it, with its output discarded. The row count returned is the rows argument, not a count
// taken from isql's output. On failure it returns zero rows and sets error.
Fetch fetchIsql(const QString& path, int rows, QString* error) {
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("select.sql"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1").arg(script);
        return {};
    }
    file.write(QByteArray(kSelect) + ";\n");
    file.close();
    QProcess isql;
    // Standard output goes to the null device, so printing the rows costs no pipe or terminal.
    // Standard error stays readable below.
    isql.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    isql.start(QStringLiteral("isql-fb"), {"-q", "-user", "SYSDBA", "-i", script, path});
    if (!isql.waitForFinished(-1) || isql.exitCode() != 0) {
        *error = QStringLiteral("isql-fb failed: ") +
                 QString::fromLocal8Bit(isql.readAllStandardError());
        return {};
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Anything written to standard error despite exit code 0 is passed back as error together with
    // the timing. main prints it and carries on because rows is not zero.
    const QByteArray messages = isql.readAllStandardError();
    if (!messages.trimmed().isEmpty()) *error = QString::fromLocal8Bit(messages);
    return {rows, seconds};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument converts to 0 and is rejected below.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    // The upper bound is the 10^6 numbers the six digit tables can produce.
    if (rows <= 0 || rows > 1000000) {
        std::fprintf(stderr, "rows: 1 to 1000000\n");
        return 2;
    }
    // Without root the embedded engine cannot write its usual lock folder.
    if (geteuid() != 0 && !qEnvironmentVariableIsSet("FIREBIRD_LOCK")) {
        const QString locks =
            QDir::tempPath() + QStringLiteral("/quilvane-firebird-%1").arg(geteuid());
        QDir().mkpath(locks);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(locks));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.fdb"));
    QTextStream out(stdout);

    try {
        TFIBDatabase database;
        database.setLocation(path);
        database.parameters() = {"user \"SYSDBA\"", "password \"lanternox\""};
        database.createDatabase();
        QElapsedTimer clock;
        clock.start();
        // Only the fill is timed here, separately from the fetch.
        fill(database, rows);
        out << QStringLiteral("fill:       %1 rows in %2 s\n")
                   .arg(rows)
                   .arg(clock.elapsed() / 1000.0, 0, 'f', 2);
        // Flushed so the fill line appears before the long fetch starts.
        out.flush();

        Memory memory;
        const Fetch ours = fetchOurs(database, &memory);
        // The embedded engine lets only one process open the file.
        database.setConnected(false);

        QString isqlError;
        const Fetch isql = fetchIsql(path, rows, &isqlError);
        if (!isqlError.isEmpty()) {
            out << isqlError << '\n';
            // An error that still comes with a result is printed and the figures follow. Only a
            // run with 0 rows stops here.
            if (isql.rows == 0) return 1;
        }

        // Rows per second; for example, 200,000 rows in 0.5 s give 400,000.
        const auto perSecond = [](const Fetch& f) { return f.rows / f.seconds; };
        out << QStringLiteral("TFIBDataSet: %1 rows in %2 s = %3 rows/s\n")
                   .arg(ours.rows)
                   .arg(ours.seconds, 0, 'f', 3)
                   .arg(perSecond(ours), 0, 'f', 0);
        out << QStringLiteral(
                   "isql-fb:     %1 rows in %2 s = %3 rows/s (whole process, output to "
                   "/dev/null)\n")
                   .arg(isql.rows)
                   .arg(isql.seconds, 0, 'f', 3)
                   .arg(perSecond(isql), 0, 'f', 0);
        out << QStringLiteral("ratio:       TFIBDataSet / isql-fb = %1\n")
                   .arg(perSecond(ours) / perSecond(isql), 0, 'f', 2);
        const long growthKb = memory.rssAfterKb - memory.rssBeforeKb;
        out << QStringLiteral(
                   "memory:      RSS %1 MB before the fetch, %2 MB after it: %3 MB "
                   "growth, %4 bytes per row\n")
                   .arg(memory.rssBeforeKb / 1024.0, 0, 'f', 1)
                   .arg(memory.rssAfterKb / 1024.0, 0, 'f', 1)
                   .arg(growthKb / 1024.0, 0, 'f', 1)
                   .arg(ours.rows ? growthKb * 1024 / ours.rows : 0);
        out << QStringLiteral(
                   "             VmHWM %1 MB during the fetch, %2 MB before it "
                   "(creation and fill)\n")
                   .arg(memory.peakDuringKb / 1024.0, 0, 'f', 1)
                   .arg(memory.peakBeforeKb / 1024.0, 0, 'f', 1);
        // Checked after printing, so the figures are shown even when the count is wrong.
        if (ours.rows != rows) {
            out << QStringLiteral("TFIBDataSet fetched %1 rows, expected %2\n")
                       .arg(ours.rows)
                       .arg(rows);
            return 1;
        }
    } catch (const DatabaseError& e) {
        out << e.text() << '\n';
        return 1;
    }
    return 0;
}
