/*
 * Checks connecting, reconnecting, closing everything, the idle rollback of the working
 * transactions and the reset of the lists' state. A successful connect attaches the database and
 * starts the read transaction FBTransaction, through which the lists read. A failed one leaves
 * both down, writes one log line and shows nothing. The tests reuse the fixture's database
 * location and credentials.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "datamoduletest.h"

namespace {

using DataModuleConnection = DataModuleTest;

TEST_F(DataModuleConnection, ConnectingOpensTheReadTransactionAndReconnectingClosesTheLists) {
    EXPECT_TRUE(dataModule.FBDataBase.isConnected());
    EXPECT_TRUE(dataModule.FBTransaction.isActive());
    // The connection parameters are the user name and the password that connect was given.
    EXPECT_EQ(dataModule.FBDataBase.parameters(),
              QStringList({"user_name=SYSDBA", "password=lanternox"}));
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));

    // Reconnecting to the same database closes the open lists but starts the read transaction
    // again, so a list refresh works right away.
    EXPECT_TRUE(dataModule.connect(fresh.location(), "SYSDBA", "lanternox"));
    EXPECT_FALSE(dataModule.DBFFirms.isOpen());
    EXPECT_TRUE(dataModule.FBTransaction.isActive());
    EXPECT_TRUE(dataModule.refreshList(ListId::Firms));
    expectNoReport();
}

// Connecting fails quietly: the log tells support staff how far it got (2 attaching,
// 3 starting the read transaction), and the caller decides what the user sees.
TEST_F(DataModuleConnection, AFailedConnectIsLoggedWithItsStepAndShowsNoWindow) {
    struct Case {
        QString location;
        QStringList readParameters;
        QString logStart;
    };
    // The first case names a file that does not exist, so attaching fails, and the read parameters
    // are left as they were.
    const QList<Case> cases = {
        {fresh.path() + ".missing", dataModule.FBTransaction.parameters(),
         "[0000571413]  log:2 SQLCODE: "},
        // A read transaction that cannot start leaves a connection no list can use. The
        // server refuses options that contradict each other.
        {fresh.location(), {"isc_tpb_read", "isc_tpb_write"}, "[0000571413]  log:3 "},
    };
    for (const Case& c : cases) {
        // The log is removed before each case so that logged() holds only that case's line.
        QFile::remove(appData.errorLogPath());
        // Set before connect, because starting the read transaction is part of connecting.
        dataModule.FBTransaction.setParameters(c.readParameters);
        EXPECT_FALSE(dataModule.connect(c.location, "SYSDBA", "lanternox"));
        // In both cases the database is left detached, even in the case where attaching had
        // succeeded.
        EXPECT_FALSE(dataModule.FBDataBase.isConnected()) << c.logStart.toStdString();
        EXPECT_FALSE(dataModule.FBTransaction.isActive());
        const QStringList lines = logged();
        ASSERT_EQ(lines.size(), 1) << lines.join("\n").toStdString();
        EXPECT_TRUE(lines[0].startsWith(c.logStart)) << lines[0].toStdString();
    }
    // Neither failure showed a message.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DataModuleConnection, CloseAllDetachesAndClosesEveryDataSet) {
    ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    ASSERT_TRUE(dataModule.refreshDataSet(dataModule.DBFVat));
    ASSERT_TRUE(dataModule.openDictionary("STATU"));

    // closeAll detaches the database and closes every data set opened above.
    dataModule.closeAll();
    EXPECT_FALSE(dataModule.FBDataBase.isConnected());
    for (TFIBDataSet* dataSet :
         {&dataModule.DBFZlecenia, &dataModule.DBFVat, &dataModule.DBFDictionary})
        EXPECT_FALSE(dataSet->isOpen()) << dataSet->objectName().toStdString();

    // A later connect works, and the lists open again.
    EXPECT_TRUE(dataModule.connect(fresh.location(), "SYSDBA", "lanternox"));
    EXPECT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    expectNoReport();
}

// The write, auxiliary and key transactions are rolled back when left idle; the read
// transaction that holds the lists open is not.
TEST_F(DataModuleConnection, IdleTransactionsAreRolledBackButTheListsStayOpen) {
    // A short idle timeout, so that the rollbacks happen well within the wait below.
    dataModule.setIdleTimeout(40);
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    dataModule.DBFTransaction.start();
    dataModule.DBFWorkingSQL.setSql({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (7, 'Nowa')"});
    // An uncommitted insert in the write transaction, which tells a rollback from a commit.
    dataModule.DBFWorkingSQL.execute();
    dataModule.DBFMySqlTransaction.start();
    dataModule.DBFGetKeyTransaction.start();

    const QList<TFIBTransaction*> idle{&dataModule.DBFTransaction, &dataModule.DBFMySqlTransaction,
                                       &dataModule.DBFGetKeyTransaction};
    // qWaitFor runs the event loop, which the idle timers need, until all three transactions are
    // inactive or 3000 ms have passed.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (TFIBTransaction* transaction : idle)
                if (transaction->isActive()) return false;
            return true;
        },
        3000));
    for (TFIBTransaction* transaction : idle)
        EXPECT_FALSE(transaction->isActive()) << transaction->objectName().toStdString();
    // The read transaction and the list it holds stay open.
    EXPECT_TRUE(dataModule.FBTransaction.isActive());
    EXPECT_TRUE(dataModule.DBFFirms.isOpen());
    // Row 7 is absent, so the idle write transaction was rolled back, not committed.
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM FIRMY WHERE IDFIRMY=7").asInteger(), 0);
}

TEST_F(DataModuleConnection, ResetListStateEmptiesTheFiltersAndRestoresTheInitialSort) {
    // Every list's state is filled with values that differ from its initial ones.
    for (ListId id : allLists()) {
        TqueryParam& state = dataModule.queryParam(id);
        state.fragments.fill("AND 1=0");
        state.sortColumn = "X";
        state.ascending = false;
    }
    dataModule.firmsFilter.name = "alfa";

    dataModule.resetListState();
    for (ListId id : allLists()) {
        const ListDefinition& definition = listDefinition(id);
        const TqueryParam& state = dataModule.queryParam(id);
        // The fragments become empty strings, one for each fragment line of the definition.
        EXPECT_EQ(state.fragments, QStringList(definition.fragmentLines.size()))
            << definition.dataSetName.toStdString();
        EXPECT_EQ(state.sortColumn, definition.initialSortColumn);
        EXPECT_TRUE(state.ascending);
    }
    // ZLECENIA has five such lines.
    EXPECT_EQ(dataModule.queryParam(ListId::Zlecenia).fragments.size(), 5);
    // The chooser's name filter is emptied too.
    EXPECT_TRUE(dataModule.firmsFilter.name.isEmpty());
}

}  // namespace
