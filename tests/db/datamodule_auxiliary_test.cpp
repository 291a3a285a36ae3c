/*
 * Checks the data module's auxiliary operations against the fixture's database: existence tests,
 * SYSTEM values read and written either in the auxiliary transaction or in the write transaction,
 * deletion by an integer key, the next LP, record descriptions and new keys from GET_KEY. Each
 * test seeds rows with run(), asks the module, checks the stored state again through valueOf where
 * it matters, and ends by expecting no report or exactly one with a given code. After each call
 * the auxiliary and key transactions are expected to be inactive again.
 */
#include <gtest/gtest.h>

#include "creationscript.h"
#include "databaseusageerror.h"
#include "datamoduletest.h"

namespace {

using DataModuleAuxiliary = DataModuleTest;

TEST_F(DataModuleAuxiliary, ExistsComparesTheValueAsAParameter) {
    // The doubled apostrophe stores a single one, so the stored name holds both kinds of quote and
    // exists can match it only if it passes the value as a parameter.
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (3, 'Bar \"Pod Dębem\" O''Neill')"});
    EXPECT_EQ(dataModule.exists("Bar \"Pod Dębem\" O'Neill", "FIRMY", "NAZWA"), true);
    EXPECT_EQ(dataModule.exists("Właściciel", "FIRMY", "NAZWA"), true);
    // Only the whole value matches, and case counts: a prefix and a lower-case first letter both
    // give false.
    EXPECT_EQ(dataModule.exists("Bar \"Pod Dębem\"", "FIRMY", "NAZWA"), false);
    EXPECT_EQ(dataModule.exists("właściciel", "FIRMY", "NAZWA"), false);
    // The text "3" is compared against an integer column and still matches.
    EXPECT_EQ(dataModule.exists("3", "FIRMY", "IDFIRMY"), true);
    // exists ends its auxiliary transaction before it returns.
    EXPECT_FALSE(dataModule.DBFMySqlTransaction.isActive());
    expectNoReport();
}

// Each caller decides what a test that failed means (see the order number and the
// contractor's name, which refuse the value then).
TEST_F(DataModuleAuxiliary, AFailedExistsTestGivesNoAnswerAndReportsNothing) {
    // A missing table gives no answer (nullopt), not false, and the call after it still answers,
    // so the failure left nothing active.
    EXPECT_EQ(dataModule.exists("x", "NIEMA", "NAZWA"), std::nullopt);
    EXPECT_FALSE(dataModule.DBFMySqlTransaction.isActive());
    EXPECT_EQ(dataModule.exists("x", "FIRMY", "NAZWA"), false);
    expectNoReport();
}

// An auxiliary transaction that something left active does not block the next test.
TEST_F(DataModuleAuxiliary, AnAuxiliaryTransactionLeftActiveIsRolledBackFirst) {
    // Started by hand and left active; exists and nextLp must still answer instead of failing on
    // it.
    dataModule.DBFMySqlTransaction.start();
    EXPECT_EQ(dataModule.exists("x", "FIRMY", "NAZWA"), false);
    EXPECT_EQ(dataModule.nextLp(), 1);
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, WritingASystemValueInsertsOrReplacesIt) {
    // An absent key reads as an empty string, while FORMA already has a value on a new database.
    EXPECT_EQ(dataModule.readSystemValue("NRZLE", "NOWY"), "");
    EXPECT_EQ(dataModule.readSystemValue("NRZLE", "FORMA"), "[NR]/[MM]/[RRRR]");

    ASSERT_TRUE(dataModule.writeSystemValue("NRZLE", "NOWY", "ząb"));
    ASSERT_TRUE(dataModule.writeSystemValue("NRZLE", "FORMA", "[NR]/[RRRR]"));
    EXPECT_EQ(dataModule.readSystemValue("NRZLE", "NOWY"), "ząb");
    EXPECT_EQ(dataModule.readSystemValue("NRZLE", "FORMA"), "[NR]/[RRRR]");
    // One row after two writes to FORMA: the write replaces the row instead of adding a second
    // one.
    EXPECT_EQ(
        valueOf("SELECT COUNT(*) FROM SYSTEM WHERE RODZAJ='NRZLE' AND KLUCZ='FORMA'").asInteger(),
        1);
    EXPECT_EQ(dataModule.readSystemValue("CONFG", "FORMA"), "") << "the kind is part of the key";
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, AFailedSystemWriteKeepsTheOldValue) {
    // A 201-character value makes the write fail; it returns false and reports with code 181158.
    EXPECT_FALSE(dataModule.writeSystemValue("NRZLE", "FORMA", QString(201, 'x')));
    expectOneReport(181158);
    // The auxiliary transaction is ended after the failure too.
    EXPECT_FALSE(dataModule.DBFMySqlTransaction.isActive());
    EXPECT_EQ(dataModule.readSystemValue("NRZLE", "FORMA"), "[NR]/[MM]/[RRRR]")
        << "the delete went back with the failed insert";
}

// The order numbering reads and writes SYSTEM inside its own write transaction, which
// decides alone whether the change stays.
TEST_F(DataModuleAuxiliary, SystemValuesInTheWriteTransactionFollowItsEnd) {
    // The first round rolls back and the second commits; both start from "0", which shows that the
    // rollback undid the write.
    for (bool commit : {false, true}) {
        dataModule.DBFTransaction.start();
        EXPECT_EQ(dataModule.readSystemValueInWrite("NRZLE", "NUMER"), "0");
        dataModule.writeSystemValueInWrite("NRZLE", "NUMER", "17");
        EXPECT_EQ(dataModule.readSystemValueInWrite("NRZLE", "NUMER"), "17");
        EXPECT_TRUE(dataModule.DBFTransaction.isActive());
        if (commit)
            dataModule.DBFTransaction.commit();
        else
            dataModule.DBFTransaction.rollback();
        // readSystemValue reads outside the write transaction, so it sees 17 only after the
        // commit.
        EXPECT_EQ(dataModule.readSystemValue("NRZLE", "NUMER"), commit ? "17" : "0");
    }
    // With the write transaction ended, the call throws a usage error instead of reporting, so no
    // report follows.
    EXPECT_THROW(dataModule.writeSystemValueInWrite("NRZLE", "NUMER", "18"), DatabaseUsageError)
        << "no transaction of its own";
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, DeleteByIntegerKeyDeletesThatRowOnly) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (3, 'Alfa')",
         "INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (4, 'Beta')"});
    EXPECT_TRUE(dataModule.deleteByIntegerKey(3, "FIRMY", "IDFIRMY"));
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM FIRMY WHERE IDFIRMY=3").asInteger(), 0);
    // Two rows remain after inserting two and deleting one, so only row 3 went and row 4 and the
    // earlier row stayed.
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM FIRMY").asInteger(), 2);
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, TheNextLpFollowsTheHighestOne) {
    // An empty ZLECENIA gives 1.
    EXPECT_EQ(dataModule.nextLp(), 1);
    run(
        {"INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, CZYZAPLACONO) "
         "VALUES (1, 7, 1, 'N')",
         "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, CZYZAPLACONO) "
         "VALUES (2, 4, 1, 'N')"});
    // The highest LP is 7, although it was inserted first, so the result is 7 + 1 = 8 whatever the
    // insert order.
    EXPECT_EQ(dataModule.nextLp(), 8);
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, DescribingSkipsBlankValuesAndKeepsTheOthersAsStored) {
    run(
        {"INSERT INTO FIRMY (IDFIRMY, NAZWA, KODPOCZT, MIASTO, ADRES, NUMER, NIP) "
         "VALUES (3, 'Alfa  Druk', NULL, 'Łódź', 'ul. Długa', '  ', '123-45')",
         "INSERT INTO FIRMY (IDFIRMY, NAZWA, KODPOCZT, MIASTO, ADRES, NUMER, NIP) "
         "VALUES (4, 'Beta', '30-001', 'Kraków ', 'Rynek', '5', '')"});
    // Row 3: the NULL KODPOCZT and the blank NUMER are skipped, while the double space inside the
    // name is kept.
    EXPECT_EQ(dataModule.describeContractor(3), "Alfa  Druk Łódź ul. Długa 123-45");
    // Row 4: the empty NIP is skipped, and the trailing space of 'Kraków ' plus the joining space
    // gives two spaces.
    EXPECT_EQ(dataModule.describeContractor(4), "Beta 30-001 Kraków  Rynek 5");
    // An unknown id gives an empty text.
    EXPECT_EQ(dataModule.describeContractor(9), "");
    // describeRecord joins the columns in the order asked for, NUMER before NAZWA.
    EXPECT_EQ(dataModule.describeRecord("FIRMY", "IDFIRMY=4", {"NUMER", "NAZWA"}), "5 Beta");
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, NewKeysComeFromTheirGenerators) {
    // Type 1 starts at 3 and moves on by one per call; types 2 and 3 have starting values of their
    // own.
    EXPECT_EQ(dataModule.newKey(1), 3);
    EXPECT_EQ(dataModule.newKey(1), 4);
    EXPECT_EQ(dataModule.newKey(2), 101);
    EXPECT_EQ(dataModule.newKey(3), 1);
    EXPECT_EQ(dataModule.newKey(8), std::nullopt) << "GET_KEY gives no row for an unknown type";
    EXPECT_FALSE(dataModule.DBFGetKeyTransaction.isActive());
    expectNoReport();
}

TEST_F(DataModuleAuxiliary, AKeyRequestWorksAgainAfterAFailedOne) {
    // Without the procedure the next request fails and reports with code 79001.
    run({"DROP PROCEDURE GET_KEY"});
    EXPECT_EQ(dataModule.newKey(1), std::nullopt);
    expectOneReport(79001);
    EXPECT_FALSE(dataModule.DBFGetKeyTransaction.isActive());

    // Recreates GET_KEY from the single statement of the creation script that defines it.
    QStringList procedure;
    for (const QString& statement : scriptStatements(creationScript()))
        if (statement.contains("PROCEDURE GET_KEY")) procedure << statement;
    ASSERT_EQ(procedure.size(), 1);
    run(procedure);
    // The failed request left the key transaction ended and the generator untouched, so type 1
    // again gives 3.
    EXPECT_EQ(dataModule.newKey(1), 3);
}

}  // namespace
