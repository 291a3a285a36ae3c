// The step to 1.0.4: indexes for the statements that read the large tables by another
// column than the key, and amounts and quantities in double precision, as the schema
// declaration gives them version 4.
#include "creationscript.h"
#include "databaseerror.h"
#include "databaseupgrade.h"
#include "schema.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tmydatabase.h"
#include "transactionscope.h"
#include "upgradeversion.h"

namespace databaseupgrade {

namespace {

// The structure version the step brings a database to.
constexpr int kVersion = 4;
constexpr qint64 kCheckErrorCode = 171904;
constexpr qint64 kStartLogCode = 4000001935;
constexpr qint64 kSuccessLogCode = 4000001941;
constexpr qint64 kFailureLogCode = 4000001936;

const QStringList kStepTransaction = {QStringLiteral("isc_tpb_write"),
                                      QStringLiteral("isc_tpb_concurrency"),
                                      QStringLiteral("isc_tpb_nowait")};

// RDB$FIELDS.RDB$FIELD_TYPE of a declared type; CHAR and VARCHAR of any length.
int fieldType(schema::ColumnType type) {
    switch (type) {
        case schema::ColumnType::Integer:
            return 8;
        case schema::ColumnType::Float:
            return 10;
        case schema::ColumnType::DoublePrecision:
            return 27;
        case schema::ColumnType::Char:
            return 14;
        case schema::ColumnType::Varchar:
            return 37;
    }
    return 0;
}

int columnType(TFIBQuery& sql, const schema::TypeChange& change) {
    sql.setSql(
        {QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R "
                        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                        "WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :KOLUMNA")});
    sql.setParamText(QStringLiteral("TABELA"), change.table);
    sql.setParamText(QStringLiteral("KOLUMNA"), change.column);
    sql.execute();
    const int type = sql.eof() ? 0 : int(sql.field(0).asInteger());
    sql.close();
    return type;
}

// Firebird changes only the column's description and converts stored rows as it reads
// them, so widening the amounts takes no time on a large database (the indexes do). A
// column changed already (to double precision or anything else) is left as it is.
void changeTypes(TFIBQuery& sql) {
    for (const schema::TypeChange& change : schema::typeChanges()) {
        if (change.version != kVersion) continue;
        if (columnType(sql, change) != fieldType(change.before)) continue;
        const schema::Column& column = schema::declaredColumn(change.table, change.column);
        sql.setSql(
            {QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                 .arg(change.table, change.column, columnTypeSql(change.table, column, kVersion))});
        sql.execute();
    }
}

bool indexExists(TFIBQuery& sql, const schema::Index& index) {
    sql.setSql({QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDEKS")});
    sql.setParamText(QStringLiteral("INDEKS"), index.name);
    sql.execute();
    const bool exists = !sql.eof();
    sql.close();
    return exists;
}

// An index of the name is taken as made, by an administrator say: making it again would
// fail the step at every start.
void createIndexes(TFIBQuery& sql) {
    for (const schema::Index& index : schema::indexes()) {
        if (index.since != kVersion || indexExists(sql, index)) continue;
        sql.setSql({createIndexSql(index)});
        sql.execute();
    }
}

}  // namespace

bool upgradeTo104(TmyDataBase& dataModule) {
    try {
        if (storedVersionAbove(dataModule, kVersion - 1)) return true;
    } catch (const DatabaseError& error) {
        logLine(kCheckErrorCode, error.text());
        return false;
    }

    logLine(kStartLogCode, QStringLiteral("Start aktualizacji do wersji 1.0.4."));
    // The write transaction does not wait: a workstation that holds what the step changes
    // (running the step itself at this moment, say) would otherwise keep this one at
    // its login for as long as its transaction lasts.
    TFIBTransaction transaction(&dataModule.FBDataBase, kStepTransaction);
    TFIBQuery sql(&dataModule.FBDataBase, &transaction);
    try {
        TransactionScope step(transaction);
        changeTypes(sql);
        createIndexes(sql);
        sql.setSql({QStringLiteral(
            "UPDATE SYSTEM SET WARTOSC=4 WHERE RODZAJ=\"UPDAT\" AND KLUCZ=\"DBUPDATEDTO\"")});
        sql.execute();
        step.commit();
    } catch (const DatabaseError& error) {
        logLine(kFailureLogCode, QStringLiteral("Aktualizacja nie powiodla sie."));
        logLine(kStepFailureCode, error.text());
        return false;
    }
    logLine(kSuccessLogCode, QStringLiteral("Aktualizacja zakonczona sukcesem."));
    return true;
}

}  // namespace databaseupgrade
