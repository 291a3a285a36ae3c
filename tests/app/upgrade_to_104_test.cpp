#include <gtest/gtest.h>

#include <optional>

#include "databaseupgrade.h"
#include "databaseupgradetest.h"
#include "orderrecord.h"

namespace {

const QString kStart = QStringLiteral("[4000001935]  Start aktualizacji do wersji 1.0.4.");
const QString kSuccess = QStringLiteral("[4000001941]  Aktualizacja zakonczona sukcesem.");
const QString kFailure = QStringLiteral("[4000001936]  Aktualizacja nie powiodla sie.");

// Every index besides the keys, as the system tables describe it.
const QStringList kIndexes = {
    "IX_HISTORIA_IDZLECENIA ON HISTORIA (IDZLECENIA)",
    "IX_POZYCJE_IDZLECENIA ON POZYCJE (IDZLECENIA)",
    "IX_POZYCJE_STATP_TERMIN ON POZYCJE (STATP, TERMIN)",
    "IX_TERMINY_AKT_DATATERMINU ON TERMINY (AKT, DATATERMINU)",
    "IX_TERMINY_DATATERMINU ON TERMINY (DATATERMINU)",
    "IX_TERMINY_IDZLECENIA ON TERMINY (IDZLECENIA)",
    "IX_ZLECENIA_DATAZLECENIA ON ZLECENIA (DATAZLECENIA)",
    "IX_ZLECENIA_DATAZLECENIA_DESC ON ZLECENIA DESCENDING (DATAZLECENIA)",
    "IX_ZLECENIA_NRZLECENIA ON ZLECENIA (NRZLECENIA)",
    "IX_ZLECENIA_NRZLECENIA_DESC ON ZLECENIA DESCENDING (NRZLECENIA)",
    "IX_ZLECENIA_STATU_REALIZACJA ON ZLECENIA (STATU, DATAREALIZACJI)",
    "IX_ZLECENIA_STATU_TERMIN ON ZLECENIA (STATU, TERMIN)",
    "IX_ZLECENIA_TERMIN ON ZLECENIA (TERMIN)",
    "IX_ZLECENIA_ZLECENIODAWCA ON ZLECENIA (ZLECENIODAWCA)",
};

const QStringList kAmountColumns = {
    "POZYCJE.BRUTTO",     "POZYCJE.ILOSC",  "POZYCJE.NETTO",     "POZYCJE.VAT", "USLUGI.BRUTTO",
    "USLUGI.ILOSC",       "USLUGI.NETTO",   "USLUGI.PRZYPOMNIJ", "USLUGI.VAT",  "ZLECENIA.BRUTTO",
    "ZLECENIA.DOZAPLATY", "ZLECENIA.NETTO", "ZLECENIA.VAT",
};

QStringList withType(const QStringList& columns, const QString& type) {
    QStringList typed;
    for (const QString& column : columns) typed.append(column + " " + type);
    return typed;
}

class UpgradeTo104 : public DatabaseUpgradeTest {
protected:
    // "TABLE.COLUMN FLOAT" or "... DOUBLE" for every column of either type in the tables.
    QStringList floatingColumns() {
        return rows(
            "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME) || ' ' || "
            "TRIM(IIF(F.RDB$FIELD_TYPE = 10, 'FLOAT', 'DOUBLE')) "
            "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
            "WHERE F.RDB$FIELD_TYPE IN (10, 27) AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 "
            "ORDER BY 1");
    }
    void expectNothingOfTheStep() {
        EXPECT_EQ(storedVersion(), "3");
        EXPECT_EQ(indexes(), QStringList());
        EXPECT_EQ(floatingColumns(), withType(kAmountColumns, "FLOAT"));
    }
};

struct VersionCase {
    const char* name;
    int version;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

class FromEveryVersion : public UpgradeTo104, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FromEveryVersion, ReachesVersion4WithTheIndexesAndDoubleAmountsInOneStart) {
    turnBackTo(GetParam().version);
    ASSERT_EQ(floatingColumns(), withType(kAmountColumns, "FLOAT"));

    EXPECT_TRUE(databaseupgrade::upgradeDatabase(dataModule));
    EXPECT_EQ(storedVersion(), "4");
    EXPECT_EQ(indexes(), kIndexes);
    EXPECT_EQ(floatingColumns(), withType(kAmountColumns, "DOUBLE"));
    // The earlier steps show their windows; this one only writes to the log.
    for (const QString& shown : shownMessages())
        EXPECT_FALSE(shown.contains("1.0.4")) << shown.toStdString();
    const QStringList lines = logged();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({kStart, kSuccess}));
    expectNoTransactionLeftActive();

    // The next start finds version 4 and leaves the database alone.
    forgetReports();
    EXPECT_TRUE(databaseupgrade::upgradeDatabase(dataModule));
    expectNoReport();
    EXPECT_EQ(indexes(), kIndexes);
}

// A database the current creation script made is at version 3: it passes through the
// step too.
INSTANTIATE_TEST_SUITE_P(DatabaseUpgrade, FromEveryVersion,
                         ::testing::Values(VersionCase{"Version1", 1}, VersionCase{"Version2", 2},
                                           VersionCase{"NewDatabase", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another workstation, attached to the same database, in the middle of a transaction.
struct HoldCase {
    const char* name;
    QString statement;
    bool commits;  // how the other workstation ends its transaction
    QString error;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class HeldByAnotherWorkstation : public UpgradeTo104,
                                 public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldByAnotherWorkstation, TheStepFailsQuietlyTheUserWorksAndTheNextStartSucceeds) {
    const HoldCase& c = GetParam();
    TFIBDatabase other;
    fresh.connect(other);
    TFIBTransaction otherTransaction(&other);
    otherTransaction.start();
    TFIBQuery otherStatement(&other, &otherTransaction);
    otherStatement.setSql({c.statement});
    otherStatement.execute();

    EXPECT_TRUE(databaseupgrade::upgradeDatabase(dataModule)) << "the program goes on";
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    const QStringList lines = logged();
    ASSERT_EQ(lines.size(), 3) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[0], kStart);
    EXPECT_EQ(lines[1], kFailure);
    EXPECT_TRUE(lines[2].startsWith("[0000211804]  SQLCODE: ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains(c.error)) << lines[2].toStdString();
    expectNothingOfTheStep();
    expectNoTransactionLeftActive();

    // The other workstation goes on (reading what it holds would wait for it), and so
    // does the user, on a database as it was before the step.
    if (c.commits)
        otherTransaction.commit();
    else
        otherTransaction.rollback();
    EXPECT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    run(
        {"INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, CZYZAPLACONO, NETTO) "
         "VALUES (7, 7, 1, 'N', 10)"});

    // The next start.
    forgetReports();
    EXPECT_TRUE(databaseupgrade::upgradeTo104(dataModule));
    EXPECT_EQ(logged(), QStringList({kStart, kSuccess}));
    EXPECT_EQ(storedVersion(), "4");
    EXPECT_EQ(indexes(), kIndexes);
    EXPECT_EQ(floatingColumns(), withType(kAmountColumns, "DOUBLE"));
    EXPECT_EQ(valueOf("SELECT NETTO FROM ZLECENIA WHERE IDZLECENIA = 7").asFloat(), 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    DatabaseUpgrade, HeldByAnotherWorkstation,
    ::testing::Values(
        // An order being saved there holds the table the step changes.
        HoldCase{"OrderBeingSaved",
                 "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, CZYZAPLACONO) "
                 "VALUES (1, 1, 1, 'N')",
                 true, "object TABLE \"ZLECENIA\" is in use"},
        // An administrator, or the step of another workstation, is making an index of
        // the same name. Once committed it counts as made.
        HoldCase{"IndexBeingMadeElsewhere",
                 "CREATE INDEX IX_POZYCJE_IDZLECENIA ON POZYCJE (IDZLECENIA)", true,
                 "IX_POZYCJE_IDZLECENIA"},
        HoldCase{"ColumnBeingChanged",
                 "ALTER TABLE USLUGI ALTER COLUMN ILOSC TYPE DOUBLE PRECISION", false,
                 "update conflicts with concurrent update"}),
    [](const auto& info) { return std::string(info.param.name); });

using UpgradeTo104Check = UpgradeTo104;

TEST_F(UpgradeTo104Check, AVersionThatIsNoWholeNumberIsLoggedWithTheStepsOwnCode) {
    setStoredVersion("abc");
    EXPECT_FALSE(databaseupgrade::upgradeTo104(dataModule));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(logged(), QStringList({"[0000171904]  \"abc\" nie jest poprawną liczbą całkowitą."}));
    EXPECT_EQ(indexes(), QStringList());
    EXPECT_EQ(floatingColumns(), withType(kAmountColumns, "FLOAT"));
    expectNoTransactionLeftActive();
}

// Older copies of the program on other workstations look for versions above 1 and 2
// only, and read every list through statements that do not name the indexes.
TEST_F(UpgradeTo104Check, OlderCopiesWorkOnAVersion4Database) {
    ASSERT_TRUE(databaseupgrade::upgradeTo104(dataModule));
    forgetReports();

    EXPECT_TRUE(databaseupgrade::upgradeTo102(dataModule));
    EXPECT_TRUE(databaseupgrade::upgradeTo103(dataModule));
    expectNoReport();
    EXPECT_EQ(addedVatEntries(), QStringList());
    for (ListId list : allLists())
        EXPECT_TRUE(dataModule.refreshList(list)) << listDefinition(list).dataSetName.toStdString();
    expectNoReport();
}

// Single precision keeps about seven digits: these come back as 131072.02, 199999.98
// and 1000000.00 from a FLOAT column.
class AmountsToTheCent : public UpgradeTo104, public ::testing::WithParamInterface<double> {
protected:
    // Written by the order editor's insert and read back through the order list's select.
    std::optional<OrderRecord> savedOrder(double amount) {
        OrderRecord order;
        order.nrZlecenia = "1/12/2026";
        order.zleceniodawca = 1;
        order.netto = amount;
        order.vat = amount;
        order.brutto = amount;
        order.doZaplaty = amount;
        writeWith(dataModule.DBFUZlecenia.insertSql, [&](TFIBQuery& sql) {
            sql.setParamInteger("IDZLECENIA", 1);
            bindOrder(sql, order);
        });
        const std::optional<std::optional<OrderRecord>> read = readOrder(dataModule, 1);
        EXPECT_TRUE(read.has_value());
        return read.value_or(std::nullopt);
    }
    // Written by the position editor's insert and read back through the order's
    // position list.
    QList<double> savedPosition(double amount) {
        writeWith(dataModule.DBFUPozycje.insertSql, [&](TFIBQuery& sql) {
            sql.setParamInteger("IDPOZYCJE", 1);
            sql.setParamInteger("IDZLECENIA", 1);
            sql.setParamInteger("IDUSLUGI", 1);
            sql.setParamInteger("LP", 1);
            for (const char* column : {"ILOSC", "NETTO", "VAT", "BRUTTO"})
                sql.setParamFloat(column, amount);
        });
        dataModule.queryParam(ListId::Pozycje).fragments = {"AND IDZLECENIA=1"};
        return listAmounts(ListId::Pozycje, {"PILOSC", "PNETTO", "PVAT", "PBRUTTO"});
    }
    // Written by the service editor's insert and read back through the price list.
    QList<double> savedService(double amount) {
        writeWith(dataModule.DBFUUslugi.insertSql, [&](TFIBQuery& sql) {
            sql.setParamInteger("IDUSLUGI", 1);
            sql.setParamInteger("USLTO", 2);
            sql.setParamText("NAZWA", "Papier A4");
            sql.setParamText("AKT", "T");
            for (const char* column : {"NETTO", "VAT", "BRUTTO", "ILOSC", "PRZYPOMNIJ"})
                sql.setParamFloat(column, amount);
        });
        return listAmounts(ListId::Uslugi, {"NETTO", "VAT", "BRUTTO", "ILOSC", "PRZYPOMNIJ"});
    }

private:
    template <typename Bind>
    void writeWith(const QStringList& insert, Bind bind) {
        dataModule.DBFTransaction.start();
        TFIBQuery& sql = dataModule.DBFWorkingSQL;
        sql.setSql(insert);
        bind(sql);
        sql.execute();
        dataModule.DBFTransaction.commit();
    }
    QList<double> listAmounts(ListId list, const QStringList& columns) {
        EXPECT_TRUE(dataModule.refreshList(list));
        const TFIBDataSet& rows = dataModule.listDataSet(list);
        QList<double> amounts;
        for (const QString& column : columns) amounts.append(rows.field(column).asFloat());
        return amounts;
    }
};

TEST_P(AmountsToTheCent, SurviveASaveAndAReloadOnceTheColumnsAreWidened) {
    const double amount = GetParam();
    ASSERT_TRUE(databaseupgrade::upgradeTo104(dataModule));

    const std::optional<OrderRecord> order = savedOrder(amount);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->netto, amount);
    EXPECT_EQ(order->vat, amount);
    EXPECT_EQ(order->brutto, amount);
    EXPECT_EQ(order->doZaplaty, amount);
    EXPECT_EQ(savedPosition(amount), QList<double>(4, amount));
    EXPECT_EQ(savedService(amount), QList<double>(5, amount));
}

// The same writes before the step: what the step repairs, and proof that the values
// above do need more than single precision.
TEST_P(AmountsToTheCent, LoseTheirCentsInSinglePrecision) {
    const double amount = GetParam();
    const std::optional<OrderRecord> order = savedOrder(amount);
    ASSERT_TRUE(order.has_value());
    EXPECT_NE(qRound64(order->brutto * 100), qRound64(amount * 100));
    EXPECT_NE(qRound64(savedPosition(amount).first() * 100), qRound64(amount * 100));
    EXPECT_NE(qRound64(savedService(amount).first() * 100), qRound64(amount * 100));
}

INSTANTIATE_TEST_SUITE_P(DatabaseUpgrade, AmountsToTheCent,
                         ::testing::Values(131072.01, 199999.99, 999999.99));

}  // namespace
