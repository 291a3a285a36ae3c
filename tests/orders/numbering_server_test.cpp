#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>

#include "databaseerror.h"
#include "errorlog.h"
#include "scriptedmessages.h"
#include "servertest.h"
#include "tautonumber.h"
#include "tempappdata.h"
#include "tmydatabase.h"

namespace {

using Clock = std::chrono::steady_clock;

const QDateTime kMarch2010(QDate(2010, 3, 15), QTime(9, 0));
const char* const kConflict = "update conflicts with concurrent update";

// Two workstations on one database of the test run's server, each with its own data
// module and numbering, as two copies of the program have them.
class NumberingWorkstations : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped()) return;
        errorlog::setDataFolder(appData.dataFolder());
        fresh = std::make_unique<ServerDatabase>();
        connect(first);
        firstNumbering.setDataModule(&first);
    }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    void connect(TmyDataBase& dataModule) {
        ASSERT_TRUE(dataModule.connect(fresh->location(), QString::fromLatin1(FreshDatabase::kUser),
                                       QString::fromLatin1(FreshDatabase::kPassword)));
    }
    QString stored(const QString& key) {
        return first.readSystemValue(TAutoNumber::kKind, key).value_or(QString());
    }
    // What the second workstation does after its failure: take the number again.
    void expectTheNextNumberFollows(TmyDataBase& dataModule, TAutoNumber& numbering) {
        dataModule.DBFTransaction.start();
        EXPECT_EQ(numbering.PreviewNumber(), "2/03/2010");
        numbering.TakeNumber();
        dataModule.DBFTransaction.commit();
        EXPECT_EQ(stored("NUMER"), "2");
    }

    TempAppData appData;
    ScriptedMessages messages;
    std::unique_ptr<ServerDatabase> fresh;
    TmyDataBase first;
    TAutoNumber firstNumbering{[] { return kMarch2010; }};
};

// Both are shown the same number; the one that saves later cannot consume it, and its
// rollback leaves the counter as the first one stored it.
TEST_F(NumberingWorkstations, TheLaterOfTwoSavesFailsAndChangesNothing) {
    TmyDataBase second;
    connect(second);
    TAutoNumber secondNumbering([] { return kMarch2010; });
    secondNumbering.setDataModule(&second);

    first.DBFTransaction.start();
    second.DBFTransaction.start();
    EXPECT_EQ(firstNumbering.PreviewNumber(), "1/03/2010");
    EXPECT_EQ(secondNumbering.PreviewNumber(), "1/03/2010");
    firstNumbering.TakeNumber();
    first.DBFTransaction.commit();

    // Its snapshot predates the first one's commit, so the server refuses at once
    // instead of waiting.
    QString error;
    try {
        secondNumbering.TakeNumber();
    } catch (const DatabaseError& e) {
        error = e.text();
    }
    second.DBFTransaction.rollback();

    EXPECT_TRUE(error.contains(kConflict)) << error.toStdString();
    EXPECT_EQ(stored("NUMER"), "1");
    EXPECT_EQ(stored("OSTMR"), "201003");
    expectTheNextNumberFollows(second, secondNumbering);
}

// The second workstation writes while the first one's save is still open: it waits for
// the first to commit and then fails.
TEST_F(NumberingWorkstations, ASaveWaitingForAnotherFailsWhenThatOneCommits) {
    first.DBFTransaction.start();
    firstNumbering.TakeNumber();

    // The waiting one blocks inside a server call, so it runs on a thread of its own
    // (with its own data module, created there) while this one commits from a timer.
    std::atomic<bool> taking = false;
    std::atomic<bool> done = false;
    QString error;
    Clock::time_point secondFinished;
    std::unique_ptr<QThread> second(QThread::create([&] {
        TmyDataBase dataModule;
        if (!dataModule.connect(fresh->location(), QString::fromLatin1(FreshDatabase::kUser),
                                QString::fromLatin1(FreshDatabase::kPassword))) {
            error = QStringLiteral("not connected");
        } else {
            TAutoNumber numbering([] { return kMarch2010; });
            numbering.setDataModule(&dataModule);
            try {
                dataModule.DBFTransaction.start();
                taking = true;
                numbering.TakeNumber();
                dataModule.DBFTransaction.commit();
            } catch (const DatabaseError& e) {
                error = e.text();
                dataModule.DBFTransaction.rollback();
            }
        }
        secondFinished = Clock::now();
        done = true;
    }));
    second->start();
    // Whatever fails below, the first transaction ends and so frees the second.
    struct Join {
        TFIBTransaction& firstSave;
        QThread& second;
        ~Join() {
            if (firstSave.isActive()) firstSave.rollback();
            second.wait(QDeadlineTimer(20000));
        }
    } join{first.DBFTransaction, *second};

    ASSERT_TRUE(QTest::qWaitFor([&] { return taking || done; }, 10000));
    ASSERT_FALSE(done) << error.toStdString();

    Clock::time_point firstCommitted;
    QTimer commitFirst;
    commitFirst.setSingleShot(true);
    QObject::connect(&commitFirst, &QTimer::timeout, [&] {
        firstCommitted = Clock::now();
        first.DBFTransaction.commit();
    });
    commitFirst.start(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000))
        << "the second save still waits after the first committed";
    ASSERT_TRUE(second->wait(QDeadlineTimer(10000)));
    ASSERT_NE(firstCommitted, Clock::time_point()) << "the second save did not wait";
    EXPECT_GT(secondFinished, firstCommitted) << "the second save did not wait";

    EXPECT_TRUE(error.contains(kConflict)) << error.toStdString();
    EXPECT_EQ(stored("NUMER"), "1");
    EXPECT_EQ(stored("OSTMR"), "201003");
    expectTheNextNumberFollows(first, firstNumbering);
}

}  // namespace
