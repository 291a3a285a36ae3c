#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>

#include "databaseconfiguration.h"
#include "freshdatabase.h"
#include "optionsfile.h"
#include "realprogram.h"
#include "tconfigpp.h"
#include "tempappdata.h"
#include "tvxgridstorage.h"

namespace {

struct EndRequest {
    const char* name;
    int signalNumber;
};

void PrintTo(const EndRequest& r, std::ostream* os) {
    *os << r.name;
}

class EndRequestedBySystem : public ::testing::TestWithParam<EndRequest> {};

// A session logout sends SIGTERM to a program whose database is open and a list on
// screen; it must end as "Zakończ" does, without asking, within the few seconds a
// session gives it.
TEST_P(EndRequestedBySystem, EndsAsZakonczWithoutTheQuestion) {
    if (!RealProgram::available()) GTEST_SKIP() << "needs Xvfb, xdotool and the program";
    TempAppData appData;
    FreshDatabase database;
    const QString optionsFile = optionsFilePath(appData.dataFolder());
    ASSERT_TRUE(storeDatabaseConfiguration(
        appData.dataFolder(),
        {database.location(), FreshDatabase::kUser, FreshDatabase::kPassword}));
    TconfigPP options;
    // Nothing between the login and the main window; the closing question stays on, so
    // that a program that asked it would not end.
    options.pokazujPoradeDnia = false;
    options.sprawdzajZdarzenia = false;
    options.sprawdzajNotatki = false;
    options.pytajPrzedZamknieciem = true;
    ASSERT_TRUE(saveOptions(options, optionsFile, false, false));

    RealProgram program(appData.commonFolder());
    ASSERT_TRUE(program.start()) << program.failure().toStdString();
    ASSERT_TRUE(program.logIn(QStringLiteral("admin"), QStringLiteral("tulip"), optionsFile))
        << program.failure().toStdString();
    ASSERT_TRUE(program.pressKeys({QStringLiteral("ctrl+F2")})) << program.failure().toStdString();
    // The column layouts are written only when the program ends.
    QFile before(optionsFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    ASSERT_FALSE(before.readAll().contains('[' + TVXGridStorage::kSection.toLatin1() + ']'));
    before.close();
    // Time for the list to open in the read transaction.
    QProcess& process = program.process();
    process.waitForFinished(1500);
    ASSERT_EQ(process.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(process.processId()), GetParam().signalNumber);
    ASSERT_TRUE(process.waitForFinished(5000)) << "the program did not end within 5 s";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    QFile after(optionsFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray written = after.readAll();
    EXPECT_TRUE(written.contains('[' + TVXGridStorage::kSection.toLatin1() + ']'))
        << written.constData();
    // Ended, not failed: no database error on the way out.
    EXPECT_TRUE(appData.errorLogLines().filter(QStringLiteral("SQLCODE")).isEmpty())
        << appData.errorLogLines().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequestedBySystem,
                         ::testing::Values(EndRequest{"Term", SIGTERM}, EndRequest{"Int", SIGINT},
                                           EndRequest{"Hangup", SIGHUP}),
                         [](const ::testing::TestParamInfo<EndRequest>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
