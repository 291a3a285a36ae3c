// Four workstations saving orders through the server at full speed, one of them killed
// midway as a crash or a pulled plug would end it: every order a station reported is
// stored once with its positions, no number repeats, the counter stands at the highest
// number, and the database is sound after a sweep.
#include <gtest/gtest.h>

#include <QProcess>

#include "freshdatabase.h"
#include "servertest.h"
#include "stationrun.h"
#include "tfibdatabase.h"

namespace {

constexpr int kStations = 4;
constexpr int kOrdersEach = 50;
constexpr int kPositions = 3;

// gfix's whole output, or the reason it did not run.
QString gfix(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(
        QStringLiteral("gfix"),
        QStringList{QStringLiteral("-user"), QString::fromLatin1(FreshDatabase::kUser),
                    QStringLiteral("-password"), QString::fromLatin1(FreshDatabase::kPassword)} +
            arguments);
    if (!tool.waitForFinished(30000)) return QStringLiteral("gfix did not finish");
    const QString output = QString::fromLocal8Bit(tool.readAll()).trimmed();
    if (tool.exitCode() != 0) return QStringLiteral("gfix failed: ") + output;
    return output;
}

using Soak = ServerTest;

TEST_F(Soak, FourStationsOneKilledMidwayLoseNothingAndDoubleNothing) {
    ServerDatabase fresh;
    TFIBDatabase database;
    fresh.connect(database);
    const qint64 source = insertSourceOrder(database, kPositions);

    StationRun run(QStringLiteral(QUILVANE_SAVE_STATION), fresh.location());
    run.start(kStations, kOrdersEach, source);
    ASSERT_TRUE(run.finish(50000, kOrdersEach / 2)) << "the stations did not end in time";
    ASSERT_TRUE(run.stations()[0].killed);

    // The killed station reported at least what it was killed after, the others every
    // order: saved, or on a machine too busy to let a save take the counter within its
    // wait, given up in the program's own words - never a database error.
    EXPECT_GE(run.stations()[0].saved.size(), kOrdersEach / 2);
    for (int n = 1; n < kStations; ++n) {
        EXPECT_EQ(run.stations()[n].saved.size() + run.stations()[n].busy, kOrdersEach)
            << "station " << n;
        EXPECT_TRUE(run.stations()[n].failures.isEmpty())
            << run.stations()[n].failures.join(u'\n').toStdString();
    }
    const StoredCheck check = checkStored(database, run, source, kPositions);
    EXPECT_TRUE(check.sound()) << check.problems.join(u'\n').toStdString();
    // A save the killed station had committed but not yet reported is stored too, so the
    // stored orders may pass the reported ones by that one.
    EXPECT_GE(check.orders, run.savedCount());
    EXPECT_LE(check.orders, run.savedCount() + 1);
    database.setConnected(false);

    EXPECT_EQ(gfix({QStringLiteral("-sweep"), fresh.location()}), QString());
    EXPECT_EQ(gfix({QStringLiteral("-v"), QStringLiteral("-full"), fresh.location()}), QString());
}

}  // namespace
