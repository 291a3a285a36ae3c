// Times the order list on a large database, in one run, against isql-fb on the same
// file: opening the list until its first 32 rows are painted, at the initial sort and
// after sorting by two other columns, and a search that finds nothing and so reads every
// row. Prints each figure, its ratio to isql, and the peak memory after each phase, and
// checks that opening fetches only the first chunk and that the full read stays within
// a small factor of isql.
//
//   order_list_bench DATABASE [--repeat N]     (DATABASE made by make_bench_database)

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include "embeddedlocks.h"
#include "messagescript.h"
#include "orderlist/report.h"
#include "orderlist/sortrun.h"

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
    parser.addOption(repeat);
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
    QList<SortRun> runs = measureOrderList(path, kSortColumns, repeats, &error);
    installMessageScript(nullptr);
    if (runs.isEmpty() || messages.count() > 0) {
        err << error << '\n';
        return 1;
    }
    const IsqlRun isqlStart = runIsql(path, QStringLiteral("SELECT 1 FROM RDB$DATABASE"), repeats);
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
    Checks checks;
    for (const SortRun& run : runs) printSortRun(out, run, orders, checks);
    printChecks(out, checks);
    return checks.passed() ? 0 : 3;
}
