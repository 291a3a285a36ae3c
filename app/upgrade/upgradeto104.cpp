// The step to 1.0.4: indexes for the statements that read the large tables by another
// column than the key, and amounts and quantities in double precision.
#include "databaseerror.h"
#include "databaseupgrade.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tmydatabase.h"
#include "tmydatabase_support.h"
#include "upgradeversion.h"

namespace databaseupgrade {

namespace {

constexpr int kDoneAbove = 3;
constexpr qint64 kCheckErrorCode = 171904;
constexpr qint64 kStartLogCode = 4000001935;
constexpr qint64 kSuccessLogCode = 4000001941;
constexpr qint64 kFailureLogCode = 4000001936;

const QStringList kStepTransaction = {QStringLiteral("isc_tpb_write"),
                                      QStringLiteral("isc_tpb_concurrency"),
                                      QStringLiteral("isc_tpb_nowait")};

// RDB$FIELDS.RDB$FIELD_TYPE of single precision.
constexpr int kFloatType = 10;

struct Index {
    const char* name;
    const char* table;
    const char* columns;
    bool descending;
};

// Without an index Firebird reads the whole table for every statement below, and sorts
// every order before it hands out the first row of the order list.
const Index kIndexes[] = {
    // An order's positions, deadlines and history: the order editor's three lists, the
    // sum of the positions, copying an order's positions and deleting an order.
    {"IX_POZYCJE_IDZLECENIA", "POZYCJE", "IDZLECENIA", false},
    {"IX_TERMINY_IDZLECENIA", "TERMINY", "IDZLECENIA", false},
    {"IX_HISTORIA_IDZLECENIA", "HISTORIA", "IDZLECENIA", false},
    // The order list at its initial sort, in both directions, read in index order so
    // that the first screen comes without sorting every order; and the test that no
    // order has the number being saved.
    {"IX_ZLECENIA_NRZLECENIA", "ZLECENIA", "NRZLECENIA", false},
    {"IX_ZLECENIA_NRZLECENIA_DESC", "ZLECENIA", "NRZLECENIA", true},
    // The order list sorted by its date, newest first after the second click, and its
    // date filter; the bulk deletion's date ranges.
    {"IX_ZLECENIA_DATAZLECENIA", "ZLECENIA", "DATAZLECENIA", false},
    {"IX_ZLECENIA_DATAZLECENIA_DESC", "ZLECENIA", "DATAZLECENIA", true},
    {"IX_ZLECENIA_TERMIN", "ZLECENIA", "TERMIN", false},
    // The deadline list sorted by date and its date filter; the bulk deactivation.
    {"IX_TERMINY_DATATERMINU", "TERMINY", "DATATERMINU", false},
    // The deadline checks ask for open work up to a date whose lower bound is by default
    // none: a date index alone then reads nearly every row. The status or the active
    // flag in front keeps the read to the open orders, positions and deadlines.
    {"IX_ZLECENIA_STATU_TERMIN", "ZLECENIA", "STATU, TERMIN", false},
    {"IX_POZYCJE_STATP_TERMIN", "POZYCJE", "STATP, TERMIN", false},
    {"IX_TERMINY_AKT_DATATERMINU", "TERMINY", "AKT, DATATERMINU", false},
    // The start page's counts of orders by status and of the orders finished this month
    // and this year, after every login.
    {"IX_ZLECENIA_STATU_REALIZACJA", "ZLECENIA", "STATU, DATAREALIZACJI", false},
    // The orders of a contractor counted before the contractor is deleted.
    {"IX_ZLECENIA_ZLECENIODAWCA", "ZLECENIA", "ZLECENIODAWCA", false},
};

struct AmountColumn {
    const char* table;
    const char* column;
};

// Single precision keeps about seven digits: from 131,072.00 on it loses cents.
const AmountColumn kAmounts[] = {
    {"ZLECENIA", "NETTO"},     {"ZLECENIA", "VAT"},   {"ZLECENIA", "BRUTTO"},
    {"ZLECENIA", "DOZAPLATY"}, {"POZYCJE", "ILOSC"},  {"POZYCJE", "NETTO"},
    {"POZYCJE", "VAT"},        {"POZYCJE", "BRUTTO"}, {"USLUGI", "NETTO"},
    {"USLUGI", "VAT"},         {"USLUGI", "BRUTTO"},  {"USLUGI", "ILOSC"},
    {"USLUGI", "PRZYPOMNIJ"},
};

int columnType(TFIBQuery& sql, const AmountColumn& amount) {
    sql.setSql(
        {QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R "
                        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                        "WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :KOLUMNA")});
    sql.setParamText(QStringLiteral("TABELA"), QString::fromLatin1(amount.table));
    sql.setParamText(QStringLiteral("KOLUMNA"), QString::fromLatin1(amount.column));
    sql.execute();
    const int type = sql.eof() ? 0 : int(sql.field(0).asInteger());
    sql.close();
    return type;
}

// Firebird changes only the column's description and converts stored rows as it reads
// them, so this takes no time on a large database (the indexes do). A column changed
// already (to double precision or anything else) is left as it is.
void widenAmounts(TFIBQuery& sql) {
    for (const AmountColumn& amount : kAmounts) {
        if (columnType(sql, amount) != kFloatType) continue;
        sql.setSql({QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE DOUBLE PRECISION")
                        .arg(QLatin1String(amount.table), QLatin1String(amount.column))});
        sql.execute();
    }
}

bool indexExists(TFIBQuery& sql, const Index& index) {
    sql.setSql({QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :INDEKS")});
    sql.setParamText(QStringLiteral("INDEKS"), QString::fromLatin1(index.name));
    sql.execute();
    const bool exists = !sql.eof();
    sql.close();
    return exists;
}

// An index of the name is taken as made, by an administrator say: making it again would
// fail the step at every start.
void createIndexes(TFIBQuery& sql) {
    for (const Index& index : kIndexes) {
        if (indexExists(sql, index)) continue;
        sql.setSql({QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                        .arg(index.descending ? QStringLiteral("DESCENDING ") : QString(),
                             QLatin1String(index.name), QLatin1String(index.table),
                             QLatin1String(index.columns))});
        sql.execute();
    }
}

}  // namespace

bool upgradeTo104(TmyDataBase& dataModule) {
    try {
        if (storedVersionAbove(dataModule, kDoneAbove)) return true;
    } catch (const DatabaseError& error) {
        tmydatabase::rollbackAfterError(dataModule.DBFMySqlTransaction);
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
        transaction.start();
        widenAmounts(sql);
        createIndexes(sql);
        sql.setSql({QStringLiteral(
            "UPDATE SYSTEM SET WARTOSC=4 WHERE RODZAJ=\"UPDAT\" AND KLUCZ=\"DBUPDATEDTO\"")});
        sql.execute();
        transaction.commit();
    } catch (const DatabaseError& error) {
        tmydatabase::rollbackAfterError(transaction);
        logLine(kFailureLogCode, QStringLiteral("Aktualizacja nie powiodla sie."));
        logLine(kStepFailureCode, error.text());
        return false;
    }
    logLine(kSuccessLogCode, QStringLiteral("Aktualizacja zakonczona sukcesem."));
    return true;
}

}  // namespace databaseupgrade
