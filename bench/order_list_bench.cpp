// Times the order list on a large database, in one run, against isql-fb on the same
// file: opening the list until its first 32 rows are painted, at the initial sort and
// after sorting by two other columns, and a search that finds nothing and so reads every
// row. Prints each figure, its ratio to isql, and the peak memory after each phase, and
// checks that opening fetches only the first chunk and that the full read stays within
// a small factor of isql. Then times the database work the user waits for: list screens,
// opening and saving an order, the deadline check and the start page's summary; with
// --upgrade once more after the login's database upgrade has run on the file.
//
//   order_list_bench DATABASE [--repeat N] [--work-only] [--upgrade] [--beside]
//                                            (DATABASE made by make_bench_database)

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

#include "embeddedlocks.h"
#include "messagescript.h"
#include "orderlist/databasework.h"
#include "orderlist/report.h"
#include "orderlist/sortrun.h"
#include "orderlist/upgraderun.h"
#include "orderlist/workreport.h"

namespace {

// The initial sort, an amount and a joined text: as a user clicks the column titles.
const QStringList kSortColumns = {QStringLiteral("NRZLECENIA"), QStringLiteral("ZBRUTTO"),
                                  QStringLiteral("O_ZLECENIODAWCA")};

// The program reports database errors in a window; here they are printed, so that a
// failing run ends instead of waiting for a click.
class PrintedMessages : public MessageScript {
public:
    bool answer(const ShownMessage& message) override {
        QTextStream(stderr) << message.title << ": " << message.text << '\n';
        ++m_count;
        return false;
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the order list on a database made by make_bench_database."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATABASE"), QStringLiteral("The database file."));
    const QCommandLineOption repeat(QStringLiteral("repeat"),
                                    QStringLiteral("Runs of each phase; the best counts (2)."),
                                    QStringLiteral("N"), QStringLiteral("2"));
    const QCommandLineOption workOnly(
        QStringLiteral("work-only"),
        QStringLiteral("Only the database work, without the list's full reads and isql."));
    const QCommandLineOption upgrade(
        QStringLiteral("upgrade"),
        QStringLiteral("Runs the login's database upgrade on the file between two measurements "
                       "of the database work. The file stays upgraded."));
    const QCommandLineOption beside(
        QStringLiteral("beside"),
        QStringLiteral("Also times the list read whole, as before lists were read by key."));
    parser.addOptions({repeat, workOnly, upgrade, beside});
    parser.process(app);
    const int repeats = parser.value(repeat).toInt();
    if (parser.positionalArguments().size() != 1 || repeats < 1) parser.showHelp(2);
    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    if (!QFileInfo::exists(path)) {
        err << path << " does not exist; make_bench_database makes it\n";
        return 2;
    }

    useWritableLockFolder();
    PrintedMessages messages;
    installMessageScript(&messages);
    QString error;
    Checks checks;
    if (!parser.isSet(workOnly)) {
        QList<SortRun> runs = measureOrderList(path, kSortColumns, repeats, true, &error);
        const QList<SortRun> whole =
            parser.isSet(beside) ? measureOrderList(path, kSortColumns, repeats, false, &error)
                                 : QList<SortRun>();
        if (runs.isEmpty() || messages.count() > 0 || (parser.isSet(beside) && whole.isEmpty())) {
            err << error << '\n';
            return 1;
        }
        const IsqlRun isqlStart =
            runIsql(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE"), repeats);
        measureIsql(path, runs, repeats, &error);
        if (!error.isEmpty()) {
            err << error << '\n';
            return 1;
        }
        const int orders = runs.first().scan.rows;
        out << "order list of " << path << ": " << orders << " orders; " << repeats
            << " run(s) of each phase, the lowest figures count\n";
        out << "isql-fb alone (start, attach, SELECT 1 FROM RDB$DATABASE): "
            << QString::number(isqlStart.seconds, 'f', 3) << " s wall, "
            << QString::number(isqlStart.cpuSeconds, 'f', 3)
            << " s CPU, part of every isql figure below\n\n";
        printHeading(out);
        for (const SortRun& run : runs) printSortRun(out, run, orders, checks);
        printChecks(out, checks);
        if (!whole.isEmpty()) {
            out << "\nthe same list read whole, as before it was read by key:\n";
            Checks before;
            printHeading(out);
            for (const SortRun& run : whole) printSortRun(out, run, orders, before);
        }
        out.flush();
    }

    const DatabaseWork before = measureDatabaseWork(path, repeats, &error);
    if (before.timings.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    std::optional<UpgradeRun> upgraded;
    std::optional<DatabaseWork> after;
    if (parser.isSet(upgrade)) {
        upgraded = runUpgrade(path);
        after = measureDatabaseWork(path, repeats, &error);
        if (after->timings.isEmpty()) {
            err << error << '\n';
            return 1;
        }
    }
    installMessageScript(nullptr);
    const bool fast =
        printDatabaseWork(out, before, upgraded ? &*upgraded : nullptr, after ? &*after : nullptr);
    if (messages.count() > 0 || (upgraded && !upgraded->succeeded)) return 1;
    // Without the indexes of version 4 the list screens are slow: that is what the
    // figures show, not a failure of the run.
    const bool indexed = (after ? after->version : before.version) >= 4;
    return checks.passed() && (fast || !indexed) ? 0 : 3;
}
