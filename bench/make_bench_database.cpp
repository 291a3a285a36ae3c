// Makes a large program database for the benchmarks: the program's own creation script,
// then contractors, employees, a price list and many orders with their positions,
// deadlines and history, written through the access layer, and the key generators and
// the order counter moved past what was written, so that the program can go on
// working in it.
//
//   make_bench_database [--orders N] [--out PATH] [--seed S] [--until YYYY-MM-DD] [--replace]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <stdexcept>

#include "creationscript.h"
#include "databasecreator.h"
#include "databaseerror.h"
#include "embeddedlocks.h"
#include "errorlog.h"
#include "generator/keysettlement.h"
#include "generator/masterdata.h"
#include "generator/orderwriter.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// measureDatabaseWork connects with the same name and password, so changing them here breaks the
// benchmark's connection.
constexpr const char* kUser = "SYSDBA";
constexpr const char* kPassword = "lanternox";
constexpr int kMaxOrders = 5000000;

// Only until keeps its default from here when its option is absent. The others are overwritten by
// the parser's own default values, so a changed default must be changed in both places.
struct Options {
    int orders = 100000;
    QString path = QStringLiteral("/tmp/quilvane-bench.fdb");
    quint64 seed = 1;
    QDate until = QDate::currentDate();
    bool replace = false;
};

Options readOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Creates a program database filled with realistic data for benchmarks."));
    parser.addHelpOption();
    const QCommandLineOption orders(QStringLiteral("orders"),
                                    QStringLiteral("Number of orders (default 100000)."),
                                    QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption out(
        QStringLiteral("out"),
        QStringLiteral("The database file (default /tmp/quilvane-bench.fdb)."),
        QStringLiteral("PATH"), QStringLiteral("/tmp/quilvane-bench.fdb"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the random data (default 1)."),
                                  QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption until(QStringLiteral("until"),
                                   QStringLiteral("Date of the last order (default today)."),
                                   QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption replace(QStringLiteral("replace"),
                                     QStringLiteral("Delete an existing file of that name first."));
    parser.addOptions({orders, out, seed, until, replace});
    parser.process(app);

    Options options;
    bool ok = false;
    // toInt fails on text and on numbers outside int, leaving ok false. Zero, negatives and
    // anything above kMaxOrders are refused too.
    options.orders = parser.value(orders).toInt(&ok);
    if (!ok || options.orders < 1 || options.orders > kMaxOrders)
        throw std::invalid_argument("--orders: a number from 1 to 5000000");
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) throw std::invalid_argument("--seed: a whole number");
    // Made absolute so that the existence check, the creation and the size report all refer to the
    // same file, whatever the working folder.
    options.path = QFileInfo(parser.value(out)).absoluteFilePath();
    if (parser.isSet(until)) {
        // Only the ISO form is accepted; anything else gives an invalid date and stops the run.
        options.until = QDate::fromString(parser.value(until), Qt::ISODate);
        if (!options.until.isValid()) throw std::invalid_argument("--until: a date YYYY-MM-DD");
    }
    options.replace = parser.isSet(replace);
    return options;
}

QString seconds(qint64 milliseconds) {
    return QString::number(milliseconds / 1000.0, 'f', 1) + QStringLiteral(" s");
}

QString perSecond(qint64 rows, qint64 milliseconds) {
    // At least one millisecond is assumed, so a step finishing within the same millisecond does
    // not divide by zero; 5000 rows in 2500 ms print 2000 rows/s.
    return QString::number(rows * 1000.0 / qMax<qint64>(1, milliseconds), 'f', 0) +
           QStringLiteral(" rows/s");
}

// The creation runs as the database window runs it; its failure is told only in the
// error log, which therefore lives in a folder of ours for the run.
void createProgramDatabase(TFIBDatabase& database, const QString& path) {
    // The temporary folder and its log are removed when logFolder goes out of scope, which is
    // after the log has been read on failure.
    QTemporaryDir logFolder;
    // The log is read from debug/error.log under the data folder, so that subfolder must exist
    // before the script runs.
    QDir(logFolder.path()).mkpath(QStringLiteral("debug"));
    errorlog::setDataFolder(logFolder.path());
    TFIBTransaction transaction(&database);
    TFIBQuery statement(&database, &transaction);
    const bool created = createDatabaseFromScript(
        database, transaction, statement,
        {path, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)}, creationScript());
    // Reset before the folder is read or removed, so nothing after this writes into a folder about
    // to disappear.
    errorlog::setDataFolder(QString());
    if (!created) {
        QFile file(logFolder.filePath(QStringLiteral("debug/error.log")));
        file.open(QIODevice::ReadOnly);
        throw std::runtime_error("the creation script failed: " +
                                 QString::fromLocal8Bit(file.readAll()).toStdString());
    }
}

void run(const Options& options, QTextStream& out) {
    // An existing file is never overwritten silently: without --replace the run stops before
    // anything is timed.
    if (QFile::exists(options.path)) {
        if (!options.replace)
            throw std::runtime_error(options.path.toStdString() +
                                     " exists; --replace deletes it first");
        if (!QFile::remove(options.path))
            throw std::runtime_error("cannot delete " + options.path.toStdString());
    }
    QElapsedTimer total;
    total.start();
    QElapsedTimer step;
    step.start();
    TFIBDatabase database;
    createProgramDatabase(database, options.path);
    out << "database:    " << options.path << ", made by the creation script in "
        << seconds(step.elapsed()) << '\n';
    out.flush();

    // Seeded only now, so the creation takes no random numbers. Master data and orders then draw
    // from the one engine in turn, so changing the draws of either changes all the orders for the
    // same seed.
    RandomSource random(options.seed);
    TFIBTransaction transaction(&database);
    step.restart();
    // The orders are written from the employees, contractors and services in master, so master
    // data must come first.
    const MasterData master = writeMasterData(database, transaction, random, MasterDataSizes());
    out << "master data: " << master.employees.size() << " employees, " << master.contractors.size()
        << " contractors, " << master.services.size()
        << " services and goods, dictionaries: " << master.rows << " rows in "
        << seconds(step.elapsed()) << " = " << perSecond(master.rows, step.elapsed()) << '\n';
    out.flush();

    OrderPlan plan;
    plan.orders = options.orders;
    plan.until = options.until;
    step.restart();
    // Progress is printed when the completed tenth changes. With 100000 orders, 25000 written
    // gives tenth 2, which is printed once however often the callback is called within it.
    int reported = 0;
    const OrdersWritten written =
        writeOrders(database, transaction, random, master, plan, [&](const OrdersWritten& sofar) {
            const int tenth = int(sofar.orders * 10 / options.orders);
            if (tenth == reported) return;
            reported = tenth;
            out << "  " << sofar.orders << " orders, " << sofar.rows() << " rows, "
                << seconds(step.elapsed()) << ", " << perSecond(sofar.rows(), step.elapsed())
                << '\n';
            out.flush();
        });
    const qint64 orderMs = step.elapsed();
    out << "orders:      " << written.orders << " orders, " << written.positions << " positions, "
        << written.deadlines << " deadlines, " << written.history
        << " history entries: " << written.rows() << " rows in " << seconds(orderMs) << " = "
        << perSecond(written.rows(), orderMs) << '\n';

    step.restart();
    // The counter is set to the last period and number written, and then each generator is moved
    // past its table's highest key, so the numbers and keys the program hands out next do not
    // collide with generated rows.
    keysettlement::settleOrderCounter(database, transaction, written.lastPeriod,
                                      written.lastNumber);
    const auto generators = keysettlement::settleGenerators(database, transaction);
    out << "keys:        ";
    for (const keysettlement::GeneratorState& state : generators) {
        out << state.generator << '=' << state.value << ' ';
        // Each generator is checked after settling; one still below its table's highest key ends
        // the run with an error naming it and the table.
        if (state.value < state.highestKey)
            throw std::runtime_error(state.generator.toStdString() +
                                     " is below the highest key of " + state.table.toStdString());
    }
    out << "(each at or past its table's highest key)\n";
    out << "counter:     NRZLE OSTMR=" << written.lastPeriod << " NUMER=" << written.lastNumber
        << " (the next order is number " << written.lastNumber + 1 << " of that month)\n";
    database.setConnected(false);

    // Rows of master data and of orders only; the creation script's own rows are not counted.
    const qint64 rows = master.rows + written.rows();
    out << "total:       " << rows << " rows in " << seconds(total.elapsed()) << " = "
        << perSecond(rows, total.elapsed()) << "; file "
        << QString::number(QFileInfo(options.path).size() / 1048576.0, 'f', 0) << " MB\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        const Options options = readOptions(app);
        // Called after the options are read, so a --help or a bad option never reaches it, and
        // before any database is opened.
        useWritableLockFolder();
        run(options, out);
    } catch (const DatabaseError& error) {
        out.flush();
        QTextStream(stderr) << error.text() << '\n';
        return 1;
    } catch (const std::exception& error) {
        out.flush();
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
    return 0;
}
