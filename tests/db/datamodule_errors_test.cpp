/*
 * Runs each data module operation after the connection is gone and checks that it fails at the
 * server, returns its neutral result and reports exactly once with its own code. SetUp opens the
 * ZLECENIA list and then calls closeAll, so the list data sets were open before the failure.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "datamoduletest.h"

namespace {

// With the connection gone every operation fails at the server: each reports with
// its own code and gives its neutral result.
class DataModuleErrors : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
        dataModule.closeAll();
    }
};

TEST_F(DataModuleErrors, EachOperationReportsWithItsCodeAndGivesItsNeutralResult) {
    TmyDataBase& m = dataModule;
    // As the deadline check gives it its text.
    m.DBFCheckTerminarz.setSelectSql(
        {"SELECT IDTERMINY FROM TERMINY WHERE DATATERMINU <= "
         ":IDATAOD AND DATATERMINU > :IDATADO"});
    struct Case {
        const char* operation;
        std::function<bool()> neutral;
        qint64 code;
        TFIBDataSet* closedAfterwards;
    };
    // Each neutral lambda is true when the operation returned its failure value: false, an empty
    // result, or, for vatChoices, only the blank entry.
    const QList<Case> cases = {
        {"refresh list", [&] { return !m.refreshList(ListId::Zlecenia); }, 111750, &m.DBFZlecenia},
        {"refresh list", [&] { return !m.refreshList(ListId::Employees); }, 9001, &m.DBFEmployees},
        {"one employee", [&] { return !m.refreshEmployeesFor("E1"); }, 252236, &m.DBFEmployees},
        {"chooser", [&] { return !m.refreshFirmsWithFilters(); }, 141533, &m.DBFFirms},
        {"dictionary", [&] { return !m.openDictionary("STATU"); }, 36, &m.DBFDictionary},
        {"check", [&] { return !m.openCheckDataSet(m.DBFCheckTerminarz, 20100101, 0); }, 112058,
         &m.DBFCheckTerminarz},
        {"VAT", [&] { return m.vatChoices() == QStringList{""}; }, 280914, &m.DBFVat},
        {"read SYSTEM", [&] { return !m.readSystemValue("NRZLE", "NUMER"); }, 181156, nullptr},
        {"write SYSTEM", [&] { return !m.writeSystemValue("NRZLE", "NUMER", "1"); }, 181158,
         nullptr},
        {"delete", [&] { return !m.deleteByIntegerKey(1, "FIRMY", "IDFIRMY"); }, 181211, nullptr},
        {"next LP", [&] { return !m.nextLp(); }, 71107, nullptr},
        {"describe", [&] { return !m.describeContractor(1); }, 121929, nullptr},
        {"describe", [&] { return !m.describeRecord("FIRMY", "1=1", {"NAZWA"}); }, 121929, nullptr},
        {"new key", [&] { return !m.newKey(1); }, 79001, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Messages and the log are cleared for each case so that expectOneReport counts only this
        // operation's report.
        messages.clear();
        QFile::remove(appData.errorLogPath());
        EXPECT_TRUE(c.neutral());
        expectOneReport(c.code, "");
        // Where the operation works on a data set, that data set is expected to be closed after
        // the failure.
        if (c.closedAfterwards) {
            EXPECT_FALSE(c.closedAfterwards->isOpen());
        }
    }
}

TEST_F(DataModuleErrors, RefreshingADataSetNamesItInTheReport) {
    EXPECT_FALSE(dataModule.refreshDataSet(dataModule.DBFVat));
    expectOneReport(702011, "");
    // The data set's object name ends both the log line and the shown message.
    EXPECT_TRUE(logged().value(0).endsWith(" DBFVat")) << logged().value(0).toStdString();
    EXPECT_TRUE(messages.shown().value(0).text.endsWith(" DBFVat"));
}

TEST_F(DataModuleErrors, AFailedExistsTestGivesNoAnswerAndReportsNothing) {
    // Even on a lost connection, exists gives no answer and reports nothing, which leaves the
    // reaction to the caller.
    EXPECT_EQ(dataModule.exists("x", "FIRMY", "NAZWA"), std::nullopt);
    expectNoReport();
}

}  // namespace
