/*
 * Checks the SQL texts of every update holder against the tables of the database the fixture
 * builds. For each holder, the parameterized test reads the table's columns from the system
 * tables. It gives each parameter a value taken from its name and the step, and runs insert,
 * update and delete, each in its own committed write transaction. It then reads the row back to
 * see every value in the column its parameter names. Separate tests check that the positions copy
 * text duplicates an order's positions under generator keys, and that the list of holder names and
 * its order are fixed.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include "listsfixture.h"
#include "qtprinters.h"
#include "updateholders.h"

namespace {

struct Column {
    int type = 0;  // RDB$FIELD_TYPE: 8 INTEGER, 10 FLOAT, 14 CHAR, 37 VARCHAR
    int length = 0;
};

struct HolderCase {
    const char* holder;
    const char* table;
    // The key of the row the statements write, by column.
    QVariantMap key;
    // Rows made before the holder's statements run, for a holder that inserts nothing.
    QStringList seed = {};
    // The number of rows the delete must remove; it is more than one when several seeded rows
    // share the key, as for DBFUAllRights, whose seed gives u500 two rows.
    int deletedRows = 1;
};

// Lets gtest print a case by its holder name alone instead of dumping the struct's bytes.
void PrintTo(const HolderCase& holderCase, std::ostream* out) {
    *out << holderCase.holder;
}

// Each holder writes one row in the write transaction (server defaults, as the
// program's): insert, update, delete. Every parameter is named after a column of the
// table, or is KEY + a key column; so each value set must land in the column of its
// name, which shows that the texts fit the tables and put the values where they belong.
class UpdateHolderTest : public ListsDatabaseTest,
                         public ::testing::WithParamInterface<HolderCase> {
protected:
    // The empty body replaces the base fixture's SetUp, so that SetUp does not run for these
    // cases.
    void SetUp() override {}

    // Maps each column name of the table to its type and length. TRIM strips the padding of the
    // CHAR name column, so the keys compare equal to parameter names. A table name that matches
    // nothing yields an empty map.
    QHash<QString, Column> columnsOf(const QString& table) {
        TFIBTransaction read(&database);
        read.start();
        TFIBQuery query(&database, &read);
        query.setSql({"SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH",
                      "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                      "RF.RDB$FIELD_SOURCE=F.RDB$FIELD_NAME",
                      "WHERE RF.RDB$RELATION_NAME=:TABLENAME"});
        query.setParamText("TABLENAME", table);
        query.execute();
        QHash<QString, Column> columns;
        for (; !query.eof(); query.next())
            columns.insert(query.field(0).asString(),
                           {int(query.field(1).asInteger()), int(query.field(2).asInteger())});
        read.commit();
        return columns;
    }

    // A value that no other column of the row and no other step has.
    static QVariant valueFor(const Column& column, int step, int index) {
        // Integers give step*1000+index, so step 2 index 3 is 2003. Floats give step+index/4.0, so
        // step 1 index 2 is 1.5, a quarter that binary floating point holds exactly, which lets
        // the float check compare with equality. One-character texts are T on step 1 and N
        // otherwise; longer ones are i or ó plus the index, cut to the column length, so step 1
        // index 3 gives i3.
        switch (column.type) {
            case 8:
                return step * 1000 + index;
            case 10:
                return step + index / 4.0;
            default:
                if (column.length == 1) return step == 1 ? "T" : "N";
                return QStringLiteral("%1%2")
                    .arg(step == 1 ? "i" : "ó")
                    .arg(index)
                    .left(column.length);
        }
    }

    // The parameters of a text: the key where a key column or KEY + key column is
    // named, otherwise a new value of the column's type.
    QVariantMap parametersFor(const QStringList& sql, int step) {
        // This query only parses the text so that paramNames can list its parameters; it is never
        // executed.
        TFIBQuery query(&database);
        query.setSql(sql);
        QVariantMap values;
        int index = 0;
        for (const QString& name : query.paramNames()) {
            // KEYIDFIRMY maps to IDFIRMY when IDFIRMY is a key column of the case; any other name
            // is taken as a column name as it stands.
            const QString column =
                name.startsWith("KEY") && key().contains(name.mid(3)) ? name.mid(3) : name;
            // Key columns get the case's key, so every statement hits the row of that key. The
            // index counts only the other parameters, numbering their new values 1, 2, 3 in turn.
            if (key().contains(column)) {
                values.insert(name, key().value(column));
                continue;
            }
            EXPECT_TRUE(m_columns.contains(column))
                << name.toStdString() << " names no column of " << GetParam().table;
            values.insert(name, valueFor(m_columns.value(column), step, ++index));
        }
        return values;
    }

    // Each statement commits in its own write transaction so the separate reading transactions see
    // its effect; rowsAffected is read before the commit.
    int execute(const QStringList& sql, const QVariantMap& values) {
        TFIBTransaction write(&database);
        write.start();
        TFIBQuery statement(&database, &write);
        statement.setSql(sql);
        setParameters(statement, values);
        statement.execute();
        const int rows = statement.rowsAffected();
        write.commit();
        return rows;
    }

    // Builds the WHERE text from the key in the map's sorted order, quoting every value as text.
    // The DBFURights key becomes NAZWA='u500' AND UPR='7', and IDFIRMY 500 becomes IDFIRMY='500'.
    QString keyCondition() const {
        QStringList parts;
        for (auto it = key().cbegin(); it != key().cend(); ++it)
            parts.append(QStringLiteral("%1='%2'").arg(it.key(), it.value().toString()));
        return parts.join(" AND ");
    }

    // The row holds every value set, each in the column of its parameter's name.
    void expectRowHolds(const QVariantMap& values) {
        TFIBTransaction read(&database);
        read.start();
        TFIBQuery row(&database, &read);
        row.setSql(
            {QStringLiteral("SELECT * FROM %1 WHERE %2").arg(GetParam().table, keyCondition())});
        row.execute();
        ASSERT_FALSE(row.eof());
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // KEY-prefixed parameters name no column, so they are skipped; key columns bound
            // directly are checked like any other value.
            if (it.key().startsWith("KEY")) continue;
            SCOPED_TRACE(it.key().toStdString());
            const FieldValue stored = row.field(it.key());
            // FLOAT columns compare as numbers. Everything else compares as text, trimmed because
            // CHAR values come back padded to their length.
            if (m_columns.value(it.key()).type == 10)
                EXPECT_EQ(stored.asFloat(), it.value().toDouble());
            else
                EXPECT_EQ(stored.asString().trimmed(), it.value().toString());
        }
        read.commit();
    }

    // Counts the rows still matching the key, so after the delete it shows that the row, or every
    // row of the key, is gone.
    qint64 rowCount() {
        return valueOf(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                           .arg(GetParam().table, keyCondition()))
            .asInteger();
    }

    const QVariantMap& key() const { return GetParam().key; }

    QHash<QString, Column> m_columns;
};

TEST_P(UpdateHolderTest, InsertUpdateAndDeleteWriteTheColumnsTheirParametersName) {
    const UpdateHolderDefinition& holder = updateHolder(GetParam().holder);
    // The definition's own name must match the requested one, so a lookup that yields another
    // holder is caught before any SQL runs.
    ASSERT_EQ(holder.dataSetName, GetParam().holder);
    m_columns = columnsOf(GetParam().table);
    // An empty map means the table name found no columns, and every parameter check would then
    // fail for the wrong reason.
    ASSERT_FALSE(m_columns.isEmpty());
    // Seed rows go in before the statements, which gives a holder without an insert text rows to
    // update and delete.
    run(GetParam().seed);

    if (!holder.insertSql.isEmpty()) {
        // Step 1 here and step 2 for the update give different values, so expectRowHolds can tell
        // that the update really wrote its columns.
        const QVariantMap inserted = parametersFor(holder.insertSql, 1);
        EXPECT_EQ(execute(holder.insertSql, inserted), 1);
        expectRowHolds(inserted);
    }
    if (!holder.updateSql.isEmpty()) {
        const QVariantMap updated = parametersFor(holder.updateSql, 2);
        EXPECT_EQ(execute(holder.updateSql, updated), 1);
        expectRowHolds(updated);
    }
    ASSERT_FALSE(holder.deleteSql.isEmpty());
    // For DBFUAllRights, the seed's two u500 rows make two deleted rows while jan's row stays;
    // rowCount looks only at u500, so it still drops to 0.
    EXPECT_EQ(execute(holder.deleteSql, parametersFor(holder.deleteSql, 3)),
              GetParam().deletedRows);
    EXPECT_EQ(rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryHolder, UpdateHolderTest,
    ::testing::Values(HolderCase{"DBFUEmployees", "OSOBOWA", {{"NREWID", "N500"}}},
                      HolderCase{"DBFUFirms", "FIRMY", {{"IDFIRMY", 500}}},
                      HolderCase{"DBFUTerminy", "TERMINY", {{"IDTERMINY", 500}}},
                      HolderCase{"DBFUUslugi", "USLUGI", {{"IDUSLUGI", 500}}},
                      HolderCase{"DBFUZlecenia", "ZLECENIA", {{"IDZLECENIA", 500}}},
                      HolderCase{"DBFUPozycje", "POZYCJE", {{"IDPOZYCJE", 500}}},
                      HolderCase{"DBFUHistoria", "HISTORIA", {{"IDHISTORIA", 500}}},
                      HolderCase{"DBFUDictionary", "SLOWNIK", {{"KOD", 500}}},
                      HolderCase{"DBFUUsers", "USERZY", {{"NAZWA", "u500"}}},
                      HolderCase{"DBFURights", "UPRAWNIENIA", {{"NAZWA", "u500"}, {"UPR", "7"}}},
                      HolderCase{"DBFUAllRights",
                                 "UPRAWNIENIA",
                                 {{"NAZWA", "u500"}},
                                 {"INSERT INTO UPRAWNIENIA VALUES ('u500', '1')",
                                  "INSERT INTO UPRAWNIENIA VALUES ('u500', '12')",
                                  "INSERT INTO UPRAWNIENIA VALUES ('jan', '5')"},
                                 2}),
    [](const ::testing::TestParamInfo<HolderCase>& info) {
        // Test names are taken from the holder names, which are unique plain identifiers, as gtest
        // requires.
        return std::string(info.param.holder);
    });

using PositionsCopyTest = ListsDatabaseTest;

TEST_F(PositionsCopyTest, CopiesEveryPositionOfTheSourceOrderUnderNewKeys) {
    // Keys of positions come from the generator; the fixture's rows were keyed by hand.
    run({"SET GENERATOR G_POZYCJE TO 100"});
    TFIBTransaction write(&database);
    write.start();
    TFIBQuery copy(&database, &write);
    // The copy goes to order 600; order 1 is the source, and both checks on the count expect three
    // positions there.
    copy.setSql(positionsCopySql(600));
    copy.setParamInteger("IDZLECENIAFROM", 1);
    copy.execute();
    EXPECT_EQ(copy.rowsAffected(), 3);
    write.commit();

    const auto count = [&](const QString& select) { return valueOf(select).asInteger(); };
    EXPECT_EQ(count("SELECT COUNT(DISTINCT IDPOZYCJE) FROM POZYCJE WHERE IDZLECENIA=600"), 3);
    // With the generator set to 100, the first new key is 101, which shows the keys come from
    // G_POZYCJE and not from the source rows.
    EXPECT_EQ(count("SELECT MIN(IDPOZYCJE) FROM POZYCJE WHERE IDZLECENIA=600"), 101);
    // Each copy matches its source in every column but the key and the order.
    EXPECT_EQ(count("SELECT COUNT(*) FROM POZYCJE C JOIN POZYCJE S ON S.IDZLECENIA=1 "
                    "AND C.IDZLECENIA=600 AND C.LP=S.LP AND C.NAZWA=S.NAZWA AND C.STATP=S.STATP "
                    "AND C.WYKONAWCA=S.WYKONAWCA AND C.IDUSLUGI=S.IDUSLUGI AND C.DATAOD=S.DATAOD "
                    "AND C.TERMIN=S.TERMIN AND C.ILOSC=S.ILOSC AND C.NETTO=S.NETTO "
                    "AND C.VAT=S.VAT AND C.BRUTTO=S.BRUTTO "
                    "AND C.OPISPOZYCJI IS NOT DISTINCT FROM S.OPISPOZYCJI"),
              3);
    // The source order keeps its three positions: the copy adds rows and moves none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM POZYCJE WHERE IDZLECENIA=1"), 3);
}

TEST(UpdateHoldersTest, EveryHolderOfTheDataModuleHasItsTexts) {
    // EXPECT_EQ on the lists also fails if allUpdateHolders yields these names in another order,
    // or with any name extra or missing.
    const QStringList names = {"DBFUEmployees", "DBFUFirms",      "DBFUTerminy",
                               "DBFUUslugi",    "DBFUZlecenia",   "DBFUPozycje",
                               "DBFUHistoria",  "DBFUDictionary", "DBFUUsers",
                               "DBFURights",    "DBFUAllRights",  "DBFUPozycjeKopiuj"};
    QStringList defined;
    for (const UpdateHolderDefinition& holder : allUpdateHolders())
        defined.append(holder.dataSetName);
    EXPECT_EQ(defined, names);
    // DBFZlecenia is not among the listed names, and its delete text is expected to be empty.
    EXPECT_TRUE(updateHolder("DBFZlecenia").deleteSql.isEmpty());
    // The target order id must appear in the copy text as a literal, and exactly once.
    EXPECT_EQ(positionsCopySql(42).join(' ').count("SELECT 42 AS IDZLECENIA"), 1);
}

}  // namespace
