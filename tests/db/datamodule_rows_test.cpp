/*
 * Tests the data module's row location by whole-number and text columns, and its yes/no flag
 * conversion. The DataModuleRows fixture adds more contractors than one fetch brings, so each
 * locate has to fetch while it scans. The tests then check the result, the row left current and
 * the list's signals. Through DataModuleTest's recorded windows and log they also check whether an
 * error was reported, while an unknown column throws DatabaseUsageError instead.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <functional>

#include "databaseusageerror.h"
#include "datamoduletest.h"

namespace {

// More contractors than one fetch brings, so that a scan has to fetch the rest.
class DataModuleRows : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        QStringList rows;
        // Keys run from 3 to 72. The name pads the key to three digits and NIP is seven times the
        // key as text, so key 50 gives "Firma 050" with NIP "350".
        for (int key = 3; key < 3 + kContractors; ++key)
            rows << QString("INSERT INTO FIRMY (IDFIRMY, NAZWA, NIP) VALUES (%1, 'Firma %2', '%3')")
                        .arg(key)
                        .arg(key, 3, 10, QLatin1Char('0'))
                        .arg(key * 7);
        run(rows);
        ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
        // Setup fails unless the refresh fetched fewer than all 70 rows, which is what makes the
        // scans below fetch further.
        ASSERT_LT(dataModule.DBFFirms.recordCount(), kContractors);
    }
    static constexpr int kContractors = 70;
};

TEST_F(DataModuleRows, LocateMakesTheMatchingRowCurrentOrLeavesTheLastRow) {
    TFIBDataSet& firms = dataModule.DBFFirms;
    struct Case {
        std::function<bool()> locate;
        bool found;
        QString currentName;
    };
    // A missing key leaves the last contractor, "Firma 072", current. NIP "36" finds nothing even
    // though key 52 has NIP "364", so the text must equal the whole value, not its start.
    const QList<Case> cases = {
        {[&] { return dataModule.locateInteger(firms, "IDFIRMY", 60); }, true, "Firma 060"},
        {[&] { return dataModule.locateInteger(firms, "IDFIRMY", 3); }, true, "Firma 003"},
        {[&] { return dataModule.locateInteger(firms, "IDFIRMY", 1); }, false, "Firma 072"},
        {[&] { return dataModule.locateText(firms, "NIP", "350"); }, true, "Firma 050"},
        {[&] { return dataModule.locateText(firms, "NIP", "36"); }, false, "Firma 072"},
        {[&] { return dataModule.locateText(firms, "NAZWA", "Firma 004"); }, true, "Firma 004"},
    };
    for (const Case& c : cases) {
        // Each case starts from the first row, and the spies are made after this move so that it
        // is not counted.
        firms.first();
        QSignalSpy moves(&firms, &TFIBDataSet::currentRowChanged);
        QSignalSpy enabled(&firms, &TFIBDataSet::controlsEnabled);
        EXPECT_EQ(c.locate(), c.found) << c.currentName.toStdString();
        EXPECT_EQ(firms.field("NAZWA").asString(), c.currentName);
        EXPECT_EQ(moves.count(), 0) << "the lists hear nothing during the scan";
        EXPECT_EQ(enabled.count(), 1) << "and once at its end";
        EXPECT_FALSE(firms.controlsDisabled());
    }
    expectNoReport();
}

TEST_F(DataModuleRows, LocatingInAnEmptyListFindsNothingQuietly) {
    // A condition no row meets, written into the first filter fragment, makes the refresh return
    // no rows.
    dataModule.queryParam(ListId::Firms).fragments[0] = "AND 1=0";
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    EXPECT_FALSE(dataModule.locateInteger(dataModule.DBFFirms, "IDFIRMY", 3));
    EXPECT_FALSE(dataModule.locateText(dataModule.DBFFirms, "NAZWA", ""));
    expectNoReport();
}

// The server fails the scan at contractor 50, which the first fetch does not bring.
TEST_F(DataModuleRows, ALocateErrorIsReportedWithItsCode) {
    TFIBDataSet& firms = dataModule.DBFFirms;
    // Row 50's extra column casts a letter to an integer, so the server fails only when fetching
    // reaches that row.
    firms.setSelectSql(
        {"SELECT IDFIRMY, NAZWA, CASE WHEN IDFIRMY = 50 THEN CAST('x' AS INTEGER) "
         "ELSE 0 END AS ZLY FROM FIRMY ORDER BY IDFIRMY"});
    const QList<std::pair<std::function<bool()>, qint64>> cases = {
        {[&] { return dataModule.locateInteger(firms, "IDFIRMY", 999); }, 2030},
        {[&] { return dataModule.locateText(firms, "NAZWA", "x"); }, 1030},
    };
    for (const auto& [locate, code] : cases) {
        // The list is reopened for each case and earlier windows and log lines are cleared, so
        // expectOneReport sees only this locate's report.
        ASSERT_TRUE(dataModule.refreshDataSet(firms));
        messages.clear();
        QFile::remove(appData.errorLogPath());
        EXPECT_FALSE(locate());
        expectOneReport(code);
        EXPECT_FALSE(firms.controlsDisabled());
    }
}

// A column the list does not have is a fault of the program, not a failure to report.
TEST_F(DataModuleRows, LocatingByAnUnknownColumnIsAFaultOfTheProgram) {
    TFIBDataSet& firms = dataModule.DBFFirms;
    EXPECT_THROW(dataModule.locateInteger(firms, "NIEMA", 3), DatabaseUsageError);
    EXPECT_THROW(dataModule.locateText(firms, "NIEMA", "x"), DatabaseUsageError);
    EXPECT_FALSE(firms.controlsDisabled());
    expectNoReport();
}

// Only an exact upper-case "T" reads as yes. Lower case, a trailing space, an empty text and null
// all read as no.
TEST(DataModuleFlags, OnlyTIsYes) {
    const QList<std::pair<FieldValue, bool>> cases = {
        {FieldValue::text("T"), true},  {FieldValue::text("N"), false},
        {FieldValue::text("t"), false}, {FieldValue::text("T "), false},
        {FieldValue::text(""), false},  {FieldValue(), false},
    };
    for (const auto& [value, flag] : cases)
        EXPECT_EQ(TmyDataBase::flagFromField(value), flag) << value.asString().toStdString();
    EXPECT_EQ(TmyDataBase::flagToText(true), "T");
    EXPECT_EQ(TmyDataBase::flagToText(false), "N");
}

}  // namespace
