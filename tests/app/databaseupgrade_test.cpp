/*
 * Tests the database upgrade steps against a database turned back to an older structure version:
 * which steps run, what they add, what they show and log, and how a failing step is rolled back.
 * The DatabaseUpgradeTest fixture supplies turnBackTo, storedVersion and the readers of messages,
 * log lines, columns and VAT entries that each test compares. Parameterised suites cover the
 * version paths and the failure paths. The other tests cover the version check, the column set
 * after a full upgrade, and LP on existing orders.
 */
#include <gtest/gtest.h>

#include <functional>

#include "databaseupgrade.h"
#include "databaseupgradetest.h"
#include "schema.h"

namespace {

using Step = bool (*)(TmyDataBase&);

// First of the two messages a failed step shows; the second starts with kReportPrefix followed by
// the step's own error text.
const QString kFailureText =
    QStringLiteral("Aktualizacja bazy zakończyła się niepowodzeniem. Program zostanie zamknięty.");
const QString kReportPrefix = QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: ");

// One version path: the structure version the database is turned back to, and what the two steps
// run in a row should leave, show and log. lpColumn is how LP appears in the ZLECENIA column list.
struct UpgradeCase {
    const char* name;
    int version;  // the structure the database is turned back to
    QString versionAfterFirstStep;
    QStringList addedVatEntries;
    QStringList shown;
    QStringList logged;
    QString lpColumn;
};

// Google Test prints a parameter through this, so a failing case is named rather than dumped as
// bytes.
void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kDone102 =
    QStringLiteral("Informacja: Baza danych została zaktualizowana poprawnie do wersji 1.0.2.");
const QString kDone103 =
    QStringLiteral("Informacja: Baza danych została zaktualizowana poprawnie do wersji 1.0.3.");

class UpgradePaths : public DatabaseUpgradeTest,
                     public ::testing::WithParamInterface<UpgradeCase> {};

// Runs both steps in order for every case. For Version2, the first step leaves version 2 and adds
// no VAT entries, and only the 1.0.3 step shows and logs anything.
TEST_P(UpgradePaths, EachStepRunsOnlyOnADatabaseOlderThanItsVersion) {
    const UpgradeCase& c = GetParam();
    turnBackTo(c.version);

    EXPECT_TRUE(databaseupgrade::upgradeTo102(dataModule));
    EXPECT_EQ(storedVersion(), c.versionAfterFirstStep);
    EXPECT_TRUE(databaseupgrade::upgradeTo103(dataModule));
    EXPECT_EQ(storedVersion(), "3");

    EXPECT_EQ(addedVatEntries(), c.addedVatEntries);
    EXPECT_EQ(shownMessages(), c.shown);
    EXPECT_EQ(logged(), c.logged);
    // A new database has LP NOT NULL from its script; the upgrade cannot give old
    // orders a value.
    EXPECT_TRUE(columnsOf("ZLECENIA").contains(c.lpColumn))
        << columnsOf("ZLECENIA").join(", ").toStdString();
    expectNoTransactionLeftActive();
}

// Version1 runs both steps, Version2 only the second, and Version3 neither, which leaves LP NOT
// NULL as the creation script made it. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    DatabaseUpgrade, UpgradePaths,
    ::testing::Values(UpgradeCase{"Version1",
                                  1,
                                  "2",
                                  {"101 0||", "102 7||", "103 13||", "104 22||"},
                                  {kDone102, kDone103},
                                  {"[2000001935]  Start aktualizacji do wersji 1.0.2.",
                                   "[2000001941]  Aktualizacja zakonczona sukcesem.",
                                   "[3000001935]  Start aktualizacji do wersji 1.0.3.",
                                   "[3000001941]  Aktualizacja zakonczona sukcesem."},
                                  "LP"},
                      UpgradeCase{"Version2",
                                  2,
                                  "2",
                                  {},
                                  {kDone103},
                                  {"[3000001935]  Start aktualizacji do wersji 1.0.3.",
                                   "[3000001941]  Aktualizacja zakonczona sukcesem."},
                                  "LP"},
                      UpgradeCase{"Version3", 3, "3", {}, {}, {}, "LP NOT NULL"}),
    [](const auto& info) { return std::string(info.param.name); });

using DatabaseUpgrade = DatabaseUpgradeTest;

// The creation script and the upgrade steps must agree: an old database, once
// upgraded, has every column a new one has.
TEST_F(DatabaseUpgrade, AnUpgradedVersion1DatabaseHasEveryColumnOfANewOne) {
    // The column lists are read from the fresh database before it is turned back, to serve as the
    // target.
    QHash<QString, QStringList> newColumns;
    for (const schema::Table& table : schema::tables())
        newColumns[table.name] = columnsOf(table.name);
    turnBackTo(1);

    ASSERT_TRUE(databaseupgrade::upgradeDatabase(dataModule));
    // One step beyond the creation script's version adds indexes and widens types only.
    EXPECT_EQ(storedVersion(), QString::number(schema::kStructureVersion + 1));
    for (const schema::Table& table : schema::tables()) {
        QStringList expected = newColumns[table.name];
        // Rows from before the upgrade have no value in the columns it brings.
        for (const schema::Column& column : table.columns) {
            // A column added after version 1 and listed with NOT NULL in the fresh database is
            // expected without it; for example, an entry "LP NOT NULL" from a column with since 3
            // becomes "LP".
            const qsizetype at = expected.indexOf(column.name + " NOT NULL");
            if (column.since > 1 && at >= 0) expected[at] = column.name;
        }
        EXPECT_EQ(columnsOf(table.name), expected) << table.name.toStdString();
    }
}

TEST_F(DatabaseUpgrade, OrdersFromBeforeTheNewColumnHaveNoLp) {
    turnBackTo(2);
    // Order 1 exists before the step and order 2 is inserted after it; both keep LP null, and
    // nextLp still answers 1.
    run({"INSERT INTO ZLECENIA (IDZLECENIA, ZLECENIODAWCA, CZYZAPLACONO) VALUES (1, 1, 'N')"});

    ASSERT_TRUE(databaseupgrade::upgradeTo103(dataModule));
    run({"INSERT INTO ZLECENIA (IDZLECENIA, ZLECENIODAWCA, CZYZAPLACONO) VALUES (2, 1, 'N')"});
    EXPECT_EQ(rows("SELECT IDZLECENIA FROM ZLECENIA WHERE LP IS NULL ORDER BY IDZLECENIA"),
              QStringList({"1", "2"}));
    EXPECT_EQ(dataModule.nextLp(), 1);
}

// The check reads the key whatever its kind.
TEST_F(DatabaseUpgrade, TheCheckFindsTheVersionUnderAnyKind) {
    // The stored 3 sits under the kind CONFG rather than the UPDAT used below. Both steps still
    // see it and do nothing: no VAT entries, no LP column, no report.
    turnBackTo(1);
    run({"INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) VALUES ('CONFG', 'DBUPDATEDTO', '3')"});

    EXPECT_TRUE(databaseupgrade::upgradeTo102(dataModule));
    EXPECT_TRUE(databaseupgrade::upgradeTo103(dataModule));
    EXPECT_EQ(addedVatEntries(), QStringList());
    EXPECT_FALSE(columnsOf("ZLECENIA").contains("LP"));
    expectNoReport();
}

TEST_F(DatabaseUpgrade, AVersionThatIsNoWholeNumberFailsTheCheck) {
    struct Case {
        QString value;
        Step step;
        qint64 code;
    };
    // Letters, a decimal and an empty text all fail. The 1.0.2 check reports code 131904 and the
    // 1.0.3 check 151251, each with the value quoted.
    const QList<Case> cases = {
        {"abc", databaseupgrade::upgradeTo102, 131904},
        {"abc", databaseupgrade::upgradeTo103, 151251},
        {"3.0", databaseupgrade::upgradeTo102, 131904},
        {"", databaseupgrade::upgradeTo103, 151251},
        // The first step's failure ends the upgrade: the second is not tried.
        {"abc", databaseupgrade::upgradeDatabase, 131904},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + " " + std::to_string(c.code));
        // Cleared for each case so that expectOneReport sees only this case's report.
        forgetReports();
        setStoredVersion(c.value);
        EXPECT_FALSE(c.step(dataModule));
        expectOneReport(c.code, "\"" + c.value + "\"");
        EXPECT_EQ(storedVersion(), c.value);
        EXPECT_EQ(addedVatEntries(), QStringList());
        expectNoTransactionLeftActive();
    }
}

TEST_F(DatabaseUpgrade, ACheckTheServerCannotAnswerFailsTheStep) {
    // With every connection closed the version cannot be read, and the report carries no value
    // text.
    dataModule.closeAll();
    EXPECT_FALSE(databaseupgrade::upgradeTo103(dataModule));
    expectOneReport(151251, "");
    expectNoTransactionLeftActive();
}

struct FailureCase {
    const char* name;
    std::function<void(DatabaseUpgradeTest&)> prepare;
    Step step;
    QString versionBefore;
    QString failureLine;
    QString reportStart;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingSteps : public DatabaseUpgradeTest,
                     public ::testing::WithParamInterface<FailureCase> {};

// Whatever the step changed before failing must be gone, so the version, VAT entries and ZLECENIA
// columns are as before. The test then expects two messages and three log lines: start, failure
// and the error report.
TEST_P(FailingSteps, AFailedStepIsRolledBackAndReported) {
    const FailureCase& c = GetParam();
    c.prepare(*this);
    const QStringList columnsBefore = columnsOf("ZLECENIA");

    EXPECT_FALSE(c.step(dataModule));
    EXPECT_EQ(storedVersion(), c.versionBefore);
    EXPECT_EQ(addedVatEntries(), QStringList()) << "the entries went back with the version";
    EXPECT_EQ(columnsOf("ZLECENIA"), columnsBefore);

    const QStringList shown = shownMessages();
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0], "Błąd: " + kFailureText);
    EXPECT_TRUE(shown[1].startsWith("Błąd: " + kReportPrefix + c.reportStart))
        << shown[1].toStdString();
    const QStringList lines = logged();
    ASSERT_EQ(lines.size(), 3) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].contains("]  Start aktualizacji do wersji 1.0."))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], c.failureLine);
    EXPECT_TRUE(lines[2].startsWith("[0000211804]  " + c.reportStart)) << lines[2].toStdString();
    expectNoTransactionLeftActive();
}

// In NoDictionaryKey, GET_KEY is made to return -1, so the step cannot key its dictionary entries,
// and a database turned back to 1 without a version row reads its version as empty. In
// ColumnAlreadyThere, a current database is marked as version 2, so the 1.0.3 step runs and adding
// LP fails on the existing column.
INSTANTIATE_TEST_SUITE_P(
    DatabaseUpgrade, FailingSteps,
    ::testing::Values(
        // A version row of "1" lets the step run, and its own insert of the row then
        // breaks the key after the four entries are in.
        FailureCase{"VersionRowInTheWay",
                    [](DatabaseUpgradeTest& t) {
                        t.turnBackTo(1);
                        t.execute(
                            "INSERT INTO SYSTEM (RODZAJ, KLUCZ, WARTOSC) "
                            "VALUES ('UPDAT', 'DBUPDATEDTO', '1')");
                    },
                    databaseupgrade::upgradeTo102, "1",
                    "[2000001936]  Aktualizacja nie powiodla sie.", "SQLCODE: "},
        FailureCase{"NoDictionaryKey",
                    [](DatabaseUpgradeTest& t) {
                        t.turnBackTo(1);
                        t.execute(
                            "ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY "
                            "INTEGER) AS BEGIN NEWKEY = -1; SUSPEND; END");
                    },
                    databaseupgrade::upgradeTo102, "",
                    "[2000001936]  Aktualizacja nie powiodla sie.",
                    "Nie udało się pobrać nowego klucza dla słowników"},
        FailureCase{"ColumnAlreadyThere", [](DatabaseUpgradeTest& t) { t.setStoredVersion("2"); },
                    databaseupgrade::upgradeTo103, "2",
                    "[2300001936]  Aktualizacja nie powiodla sie.", "SQLCODE: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
