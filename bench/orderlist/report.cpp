/*
 * Prints the benchmark's table, in which each figure of ours stands next to isql-fb's figure for
 * the same statement and the ratio of the two. printHeading prints column titles padded to the
 * widths line uses. printSortRun turns one SortRun into four such lines and notes on rows fetched
 * and memory. It also folds the run's pass or fail into a Checks that persists across calls.
 * printChecks finally states each accumulated check.
 */
#include "report.h"

#include "tfibdataset.h"

namespace {

// A wall-clock and a CPU figure, ours or isql's.
struct Times {
    double wall = 0;
    double cpu = 0;
};

// A floor of zero or below, as when isql's first rows took longer than its whole run, gives "-"
// instead of a division.
QString ratio(double ours, double floor) {
    return floor > 0 ? QString::number(ours / floor, 'f', 2) : QStringLiteral("-");
}

// "label   ours wall  cpu | floor   wall  cpu | ratio wall  cpu"
QString line(const QString& label, const Times& ours, const QString& floorLabel,
             const Times& floor) {
    // Negative widths left-align the labels. Example: ours 0.120 s against a floor of 0.040 s
    // prints a ratio of 3.00.
    return QStringLiteral("  %1 %2 s %3 s | %4 %5 s %6 s |       %7 %8\n")
        .arg(label, -30)
        .arg(ours.wall, 7, 'f', 3)
        .arg(ours.cpu, 7, 'f', 3)
        .arg(floorLabel, -22)
        .arg(floor.wall, 7, 'f', 3)
        .arg(floor.cpu, 7, 'f', 3)
        .arg(ratio(ours.wall, floor.wall), 6)
        .arg(ratio(ours.cpu, floor.cpu), 6);
}

QString resultName(ListSearch::Result result) {
    switch (result) {
        case ListSearch::Result::Found:
            return QStringLiteral("Found");
        case ListSearch::Result::NotFound:
            return QStringLiteral("NotFound");
        case ListSearch::Result::EmptyList:
            return QStringLiteral("EmptyList");
    }
    // Reached only for a value outside the three listed, giving an empty name.
    return {};
}

// Rounded to whole megabytes.
QString megabytes(double mb) {
    return QString::number(mb, 'f', 0) + QStringLiteral(" MB");
}

}  // namespace

void printHeading(QTextStream& out) {
    const QString wall = QStringLiteral("wall");
    const QString cpu = QStringLiteral("cpu");
    // Three spaces stand where each figure's line has " s ", so the titles sit above their
    // numbers.
    out << QStringLiteral("  %1 %2   %3   | %4 %5   %6   | ratio %7 %8\n")
               .arg(QStringLiteral("ours"), -30)
               .arg(wall, 7)
               .arg(cpu, 7)
               .arg(QStringLiteral("isql-fb"), -22)
               .arg(wall, 7)
               .arg(cpu, 7)
               .arg(wall, 6)
               .arg(cpu, 6);
}

// isql cannot stop at the first screen, so the search, which reads what opening left
// unread, is compared three ways: with isql's whole run (which also sorts), with what
// isql spends past its first 32 rows, and opening plus search (sort and every row, the
// same work as isql's whole run).
void printSortRun(QTextStream& out, const SortRun& run, int orders, Checks& checks) {
    const Opening& opening = run.opening;
    const FullScan& scan = run.scan;
    const Times open{opening.seconds, opening.cpuSeconds};
    const Times search{scan.seconds, scan.cpuSeconds};
    const Times searchAgain{scan.secondsWithRowsFetched, scan.cpuSecondsWithRowsFetched};
    const Times whole{open.wall + search.wall, open.cpu + search.cpu};
    const Times firstRows{run.isqlFirstRows.seconds, run.isqlFirstRows.cpuSeconds};
    const Times allRows{run.isqlAllRows.seconds, run.isqlAllRows.cpuSeconds};
    // isql's cost beyond the first screen, set beside our second search, which also works on rows
    // already fetched.
    const Times pastFirstRows{allRows.wall - firstRows.wall, allRows.cpu - firstRows.cpu};

    // Both counts must equal exactly one chunk. Fewer rows would mean the grid did not fill its
    // screen, and more would mean the grid went on fetching after it was painted.
    const bool chunk = opening.fetchedWhenShown == TFIBDataSet::kChunkSize &&
                       opening.fetchedAfterSettling == TFIBDataSet::kChunkSize;
    const bool all = scan.result == ListSearch::Result::NotFound && scan.rows == orders;
    // CPU time, as the wall clock of a shared machine says more about its neighbours.
    const bool near = whole.cpu <= kSmallFactor * allRows.cpu;
    // Checks are combined with AND over every sort column, so one failing column keeps the check
    // failed in printChecks.
    checks.firstChunkOnly = checks.firstChunkOnly && chunk;
    checks.searchedAll = checks.searchedAll && all;
    checks.nearFloor = checks.nearFloor && near;

    out << "\nsorted by " << run.column << " ascending\n";
    out << line(QStringLiteral("open until 32 rows shown"), open, QStringLiteral("SELECT FIRST 32"),
                firstRows);
    out << line(QStringLiteral("search, all rows"), search, QStringLiteral("all rows"), allRows);
    out << line(QStringLiteral("search again, rows in memory"), searchAgain,
                QStringLiteral("all rows - FIRST 32"), pastFirstRows);
    out << line(QStringLiteral("open + search"), whole, QStringLiteral("all rows"), allRows);
    out << "    opening: " << opening.rowsShown << " rows shown, " << opening.fetchedWhenShown
        << " fetched when shown, " << opening.fetchedAfterSettling << " after the grid settled: "
        << (chunk ? "only the first chunk (OK)" : "MORE THAN THE FIRST CHUNK") << "; peak memory "
        << megabytes(run.peakAfterOpening) << '\n';
    // The rows-per-second figure divides the rows the search read by its own time, not counting
    // the opening.
    out << "    search: " << resultName(scan.result) << " after " << scan.rows << " rows ("
        << QString::number(scan.rows / scan.seconds, 'f', 0) << " rows/s)"
        << (all ? "" : ", NOT A FULL READ") << ", the grid caught up in "
        << QString::number(scan.viewSeconds, 'f', 3) << " s; peak memory "
        << megabytes(run.peakAfterScan) << ", now " << megabytes(run.memoryAfterScan) << '\n';
    out << "    open + search: "
        << (near ? QStringLiteral("within %1x of isql's CPU time (OK)").arg(kSmallFactor)
                 : QStringLiteral("MORE THAN %1x isql's CPU time").arg(kSmallFactor))
        << '\n';
}

// One line per accumulated check, shouting NO where any sort column failed it.
void printChecks(QTextStream& out, const Checks& checks) {
    out << "\nopening fetches only the first chunk: " << (checks.firstChunkOnly ? "yes" : "NO")
        << '\n';
    out << "every search read all rows and found nothing: " << (checks.searchedAll ? "yes" : "NO")
        << '\n';
    out << "opening plus full read within " << kSmallFactor
        << "x of isql reading all rows (CPU time): " << (checks.nearFloor ? "yes" : "NO") << '\n';
}
