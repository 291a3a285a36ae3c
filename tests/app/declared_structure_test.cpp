#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "databaseupgrade.h"
#include "databaseupgradetest.h"
#include "schema.h"

// A database at a structure version has exactly what the schema declaration gives that
// version: the columns with their types, and the indexes. Checked on a new database and
// on older ones after every upgrade step, so that a declaration the creation script or
// an upgrade step does not follow fails here.
namespace {

using Step = bool (*)(TmyDataBase&);

// A declared type as the system tables describe it, in the form of describedColumns().
QString typeText(schema::ColumnType type, int length) {
    switch (type) {
        case schema::ColumnType::Integer:
            return QStringLiteral("INTEGER");
        case schema::ColumnType::Float:
            return QStringLiteral("FLOAT");
        case schema::ColumnType::DoublePrecision:
            return QStringLiteral("DOUBLE PRECISION");
        case schema::ColumnType::Char:
            return QStringLiteral("CHAR(%1)").arg(length);
        case schema::ColumnType::Varchar:
            return QStringLiteral("VARCHAR(%1)").arg(length);
    }
    return QStringLiteral("unknown");
}

// The highest version anything in the declaration arrived with.
int latestDeclaredVersion() {
    int latest = schema::kStructureVersion;
    for (const schema::Table& table : schema::tables())
        for (const schema::Column& column : table.columns) latest = std::max(latest, column.since);
    for (const schema::TypeChange& change : schema::typeChanges())
        latest = std::max(latest, change.version);
    for (const schema::Index& index : schema::indexes()) latest = std::max(latest, index.since);
    return latest;
}

// Names what differs rather than printing the whole structure twice.
void expectTheSame(const QStringList& found, const QStringList& declared) {
    QStringList missing;
    for (const QString& item : declared)
        if (!found.contains(item)) missing.append(item);
    QStringList undeclared;
    for (const QString& item : found)
        if (!declared.contains(item)) undeclared.append(item);
    EXPECT_EQ(missing, QStringList()) << "declared, but not in the database";
    EXPECT_EQ(undeclared, QStringList()) << "in the database, but not declared";
}

struct StartCase {
    const char* name;
    int version;  // the structure the database is made with or turned back to
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class DeclaredStructure : public DatabaseUpgradeTest,
                          public ::testing::WithParamInterface<StartCase> {
protected:
    // Version 1 kept no version row.
    int versionNow() {
        const QString stored = storedVersion();
        return stored.isEmpty() ? 1 : stored.toInt();
    }

    // "TABLE.COLUMN TYPE[ NOT NULL]" of every column of the program's tables, sorted.
    QStringList describedColumns() {
        QStringList described;
        for (const QString& row :
             rows("SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME) || '|' || "
                  "F.RDB$FIELD_TYPE || '|' || COALESCE(F.RDB$FIELD_SCALE, 0) || '|' || "
                  "COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) || '|' || "
                  "COALESCE(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
                  "FROM RDB$RELATION_FIELDS R "
                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                  "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0")) {
            const QStringList parts = row.split('|');
            const int type = parts[1].toInt();
            QString text;
            if (type == 8 && parts[2] == "0")
                text = "INTEGER";
            else if (type == 10)
                text = "FLOAT";
            else if (type == 27)
                text = "DOUBLE PRECISION";
            else if (type == 14)
                text = "CHAR(" + parts[3] + ")";
            else if (type == 37)
                text = "VARCHAR(" + parts[3] + ")";
            else
                text = "type " + parts[1] + " scale " + parts[2];
            described.append(parts[0] + " " + text + (parts[4] == "1" ? " NOT NULL" : ""));
        }
        described.sort();
        return described;
    }

    // A column an upgrade added has no NOT NULL: the rows before it have no value.
    static QStringList declaredColumns(int version, int createdAt) {
        QStringList declared;
        for (const schema::Table& table : schema::tables())
            for (const schema::Column& column : table.columns) {
                if (column.since > version) continue;
                const bool notNull = column.required && column.since <= createdAt;
                declared.append(
                    table.name + "." + column.name + " " +
                    typeText(schema::typeAt(table.name, column, version), column.length) +
                    (notNull ? " NOT NULL" : ""));
            }
        declared.sort();
        return declared;
    }

    // In the form of indexes().
    static QStringList declaredIndexes(int version) {
        QStringList declared;
        for (const schema::Index& index : schema::indexes())
            if (index.since <= version)
                declared.append(index.name + " ON " + index.table +
                                (index.descending ? " DESCENDING" : "") + " (" +
                                index.columns.join(", ") + ")");
        declared.sort();
        return declared;
    }

    void expectTheDeclaredStructure(int createdAt) {
        const int version = versionNow();
        SCOPED_TRACE("at version " + std::to_string(version));
        expectTheSame(describedColumns(), declaredColumns(version, createdAt));
        expectTheSame(indexes(), declaredIndexes(version));
    }
};

TEST_P(DeclaredStructure, EveryStepLeavesWhatTheDeclarationGivesTheStoredVersion) {
    const int createdAt = GetParam().version;
    if (createdAt < schema::kStructureVersion) turnBackTo(createdAt);
    expectTheDeclaredStructure(createdAt);

    const QList<std::pair<const char*, Step>> steps = {
        {"1.0.2", databaseupgrade::upgradeTo102},
        {"1.0.3", databaseupgrade::upgradeTo103},
        {"1.0.4", databaseupgrade::upgradeTo104},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(std::string("after the step to ") + name);
        ASSERT_TRUE(step(dataModule));
        expectTheDeclaredStructure(createdAt);
    }
    // Nothing the declaration knows of is left without a step that makes it.
    EXPECT_EQ(versionNow(), latestDeclaredVersion());
}

// A new database is made by the creation script; the older ones are a new one with the
// columns of later versions dropped.
INSTANTIATE_TEST_SUITE_P(DatabaseUpgrade, DeclaredStructure,
                         ::testing::Values(StartCase{"Version1", 1}, StartCase{"Version2", 2},
                                           StartCase{"NewDatabase", schema::kStructureVersion}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
