#include "databaseupgrade.h"

#include "creationscript.h"
#include "databaseaction.h"
#include "errorlog.h"
#include "messages.h"
#include "schema.h"
#include "tmydatabase.h"
#include "transactionscope.h"
#include "upgradeversion.h"

namespace databaseupgrade {

namespace {

constexpr int kDictionaryKeyType = 2;

// One step, as support staff find it in the log: the codes are fixed per step, and
// they are not derived from one another (the second step's failure line has always
// carried 2300001936).
struct UpgradeStep {
    QString version;
    // The structure version the step brings a database to: it adds the columns the
    // declaration gives that version, and has nothing to do on a database at it already.
    int structureVersion;
    qint64 checkErrorCode;
    qint64 startLogCode;
    qint64 successLogCode;
    qint64 failureLogCode;
    // Runs inside the started DBFTransaction after the columns are added, and writes
    // the version; the step commits or rolls back. Gives the reason when the step cannot
    // go on without a database error (a key GET_KEY did not give): it fails all the same.
    std::optional<QString> (*changes)(TmyDataBase&);
};

std::optional<QString> addVatRates(TmyDataBase& dataModule) {
    TFIBQuery& sql = dataModule.DBFWorkingSQL;
    for (const char* rate : {"0", "7", "13", "22"}) {
        const std::optional<int> key = dataModule.newKey(kDictionaryKeyType);
        if (!key) return QStringLiteral("Nie udało się pobrać nowego klucza dla słowników");
        sql.setSql(dataModule.DBFUDictionary.insertSql);
        sql.setParamInteger(QStringLiteral("KOD"), *key);
        sql.setParamText(QStringLiteral("IDSLOWNIK"), QStringLiteral("VATST"));
        sql.setParamText(QStringLiteral("OPIS"), QString::fromLatin1(rate));
        sql.setParamText(QStringLiteral("UZUP1"), QString());
        sql.setParamText(QStringLiteral("UZUP2"), QString());
        sql.execute();
    }
    sql.setSql({QStringLiteral(
        "INSERT INTO SYSTEM (RODZAJ,WARTOSC,KLUCZ) VALUES(\"UPDAT\",\"2\",\"DBUPDATEDTO\")")});
    sql.execute();
    return std::nullopt;
}

std::optional<QString> writeVersion3(TmyDataBase& dataModule) {
    TFIBQuery& sql = dataModule.DBFWorkingSQL;
    sql.setSql({QStringLiteral(
        "UPDATE SYSTEM SET WARTOSC=3 WHERE RODZAJ=\"UPDAT\" AND KLUCZ=\"DBUPDATEDTO\"")});
    sql.execute();
    return std::nullopt;
}

// Rows that exist already get no value in a new column, so it cannot be NOT NULL here,
// unlike in a database the creation script makes. A column that is there already fails
// the step.
void addColumns(TFIBQuery& sql, int version) {
    for (const schema::Table& table : schema::tables())
        for (const schema::Column& column : table.columns) {
            if (column.since != version) continue;
            sql.setSql(
                {QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                     .arg(table.name, column.name, columnTypeSql(table.name, column, version))});
            sql.execute();
        }
}

const UpgradeStep kTo102{
    QStringLiteral("1.0.2"), 2, 131904, 2000001935, 2000001941, 2000001936, addVatRates};
const UpgradeStep kTo103{
    QStringLiteral("1.0.3"), 3, 151251, 3000001935, 3000001941, 2300001936, writeVersion3};

bool runStep(TmyDataBase& dataModule, const UpgradeStep& step) {
    const std::optional<bool> done = runDatabaseAction({.code = step.checkErrorCode}, [&] {
        return storedVersionAbove(dataModule, step.structureVersion - 1);
    });
    if (!done) return false;
    if (*done) return true;

    logLine(step.startLogCode,
            QStringLiteral("Start aktualizacji do wersji ") + step.version + QLatin1Char('.'));
    // Told before the report of what failed.
    const auto tellFailure = [&step] {
        showInformation(
            QStringLiteral("Błąd"),
            QStringLiteral(
                "Aktualizacja bazy zakończyła się niepowodzeniem. Program zostanie zamknięty."));
        logLine(step.failureLogCode, QStringLiteral("Aktualizacja nie powiodla sie."));
    };
    // The whole step goes back, version included, so the next start tries it again.
    std::optional<QString> refusal;
    const bool ran = runDatabaseAction({.code = kStepFailureCode, .cleanup = tellFailure}, [&] {
        TransactionScope transaction(dataModule.DBFTransaction);
        addColumns(dataModule.DBFWorkingSQL, step.structureVersion);
        refusal = step.changes(dataModule);
        if (!refusal) transaction.commit();
    });
    if (!ran) return false;
    if (refusal) {
        tellFailure();
        errorlog::reportError(*refusal, true, kStepFailureCode);
        return false;
    }
    showInformation(QStringLiteral("Informacja"),
                    QStringLiteral("Baza danych została zaktualizowana poprawnie do wersji ") +
                        step.version + QLatin1Char('.'));
    logLine(step.successLogCode, QStringLiteral("Aktualizacja zakonczona sukcesem."));
    return true;
}

}  // namespace

bool upgradeTo102(TmyDataBase& dataModule) {
    return runStep(dataModule, kTo102);
}

bool upgradeTo103(TmyDataBase& dataModule) {
    return runStep(dataModule, kTo103);
}

bool upgradeDatabase(TmyDataBase& dataModule) {
    if (!upgradeTo102(dataModule) || !upgradeTo103(dataModule)) return false;
    // The program works without the indexes and the wider amounts, only slower and with
    // amounts rounded as before: their failure is logged and the work goes on.
    upgradeTo104(dataModule);
    return true;
}

}  // namespace databaseupgrade
