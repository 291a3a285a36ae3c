/*
 * Checks that the failures a write expects to meet come back as return values rather than
 * exceptions, with the right report and no open transaction. The fixture builds on DataModuleTest.
 * withoutKeys rewrites GET_KEY in the test database, count reads row counts, and
 * expectNothingLeftActive checks both the write transaction and the key transaction. Each test
 * drives a write through dataModule.newKey, writeCommittedRows, ContractorWrites or
 * DictionaryOperations. It then checks the value returned, the messages and log lines reported,
 * and the rows left in the tables.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "committedwrite.h"
#include "contractorrecord.h"
#include "contractorwrites.h"
#include "datamoduletest.h"
#include "dictionaryoperations.h"

namespace {

// What a write expects to meet now and then - a row that another workstation deleted, a
// key that GET_KEY does not give - comes back as a value: the user is told as before,
// nothing is thrown, nothing is written, and no transaction stays active.
class WriteOutcomes : public DataModuleTest {
protected:
    // From this call on, every GET_KEY call yields -1, so any write that needs a new key meets the
    // no-key case.
    void withoutKeys() {
        run(
            {"ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS "
             "BEGIN NEWKEY = -1; SUSPEND; END"});
    }
    // The argument is pasted after FROM, so a caller may append a WHERE clause, as the contractor
    // test does with "FIRMY WHERE NAZWA STARTING WITH 'Alfa'".
    qint64 count(const QString& table) {
        return valueOf("SELECT COUNT(*) FROM " + table).asInteger();
    }
    // Called after failed outcomes as well as successful ones, so a write that bails out part way
    // cannot leave either transaction open for the next step.
    void expectNothingLeftActive() {
        EXPECT_FALSE(dataModule.DBFTransaction.isActive());
        EXPECT_FALSE(dataModule.DBFGetKeyTransaction.isActive());
    }
    // Only the name is set; every other field keeps ContractorRecord's defaults.
    ContractorRecord named(const QString& nazwa) {
        ContractorRecord record;
        record.nazwa = nazwa;
        return record;
    }
};

TEST_F(WriteOutcomes, AKeyThatGetKeyHandsOutAsMinusOneIsNoKeyAndNoError) {
    withoutKeys();
    // GET_KEY now gives -1, and newKey must turn that into an empty optional rather than hand -1
    // on as a key, while showing and logging nothing.
    EXPECT_EQ(dataModule.newKey(1), std::nullopt);
    expectNothingLeftActive();
    expectNoReport();
}

// The committed write counts the rows it changed; the caller alone knows whether none
// is an outcome to tell.
TEST_F(WriteOutcomes, TheCommittedWriteGivesTheRowsItChangedOrNothingAfterAnError) {
    run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (500, 'RDKON', 'Hurt')"});
    // Binds the key to the KEYKOD parameter and passes 4711 as the code that writeCommittedRows
    // reports if the statement fails.
    const auto removeEntry = [&](const QStringList& sql, qint64 kod) {
        return writeCommittedRows(
            dataModule, sql, [kod](TFIBQuery& query) { query.setParamInteger("KEYKOD", kod); },
            4711);
    };
    EXPECT_EQ(removeEntry(dataModule.DBFUDictionary.deleteSql, 500), 1);
    // The same delete again matches no row: the result is 0, not nullopt, and nothing is reported,
    // because only the caller can tell whether zero rows is worth telling.
    EXPECT_EQ(removeEntry(dataModule.DBFUDictionary.deleteSql, 500), 0) << "the row is gone";
    expectNoReport();
    // A statement on a table that does not exist fails, so the result is nullopt and exactly one
    // report carries the code given to writeCommittedRows.
    EXPECT_EQ(removeEntry({"DELETE FROM NIEMA WHERE KOD = :KEYKOD"}, 500), std::nullopt);
    expectOneReport(4711);
    expectNothingLeftActive();
}

TEST_F(WriteOutcomes, ContractorChangesToARowDeletedMeanwhileAreToldAsNotSaved) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (10, 'Alfa')"});
    ContractorWrites writes(dataModule);
    ASSERT_TRUE(writes.update(10, named("Alfa 2"), ContractorWrites::kUpdateErrorCode));
    expectNoReport();

    // Deleted behind the writer's back, as another workstation would do it.
    run({"DELETE FROM FIRMY WHERE IDFIRMY = 10"});
    for (const qint64 code :
         {ContractorWrites::kUpdateErrorCode, ContractorWrites::kOwnCompanyErrorCode}) {
        // Clearing the messages and the error log makes expectOneReport see only this attempt's
        // report.
        messages.clear();
        QFile::remove(appData.errorLogPath());
        EXPECT_FALSE(writes.update(10, named("Alfa 3"), code));
        expectOneReport(code, ContractorWrites::kRowGoneText);
        expectNothingLeftActive();
    }
    // Neither "Alfa 2" nor "Alfa 3" is stored: the row was gone, and the failed updates did not
    // write it back.
    EXPECT_EQ(count("FIRMY WHERE NAZWA STARTING WITH 'Alfa'"), 0);
}

TEST_F(WriteOutcomes, AnInsertWithoutANewKeyIsToldAndWritesNothing) {
    withoutKeys();
    const qint64 firmsBefore = count("FIRMY");
    const qint64 entriesBefore = count("SLOWNIK");
    // Pairs each insert with the code and text its no-key report must carry, so both writers are
    // held to the same rules.
    struct Case {
        const char* operation;
        std::function<bool()> added;
        qint64 code;
        QString text;
    };
    const QList<Case> cases = {
        {"contractor",
         [&] { return ContractorWrites(dataModule).insert(named("Nowa")).has_value(); },
         ContractorWrites::kInsertErrorCode, ContractorWrites::kNoKeyText},
        {"dictionary entry",
         [&] {
             return DictionaryOperations(dataModule).addEntry("RDKON", "Detal", "").has_value();
         },
         DictionaryOperations::kWriteErrorCode, DictionaryOperations::kNoKeyText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        messages.clear();
        QFile::remove(appData.errorLogPath());
        // Each insert returns an empty optional when GET_KEY gives no key, so added() is false.
        EXPECT_FALSE(c.added());
        expectOneReport(c.code, c.text);
        expectNothingLeftActive();
    }
    // The row counts taken before the loop show that neither failed insert left a row.
    EXPECT_EQ(count("FIRMY"), firmsBefore);
    EXPECT_EQ(count("SLOWNIK"), entriesBefore);
}

}  // namespace
