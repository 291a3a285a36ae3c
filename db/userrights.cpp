/*
 * Loads one user's rights for the run from the rows DBFRights yields for that name; the
 * administrator name skips the database and sets every flag.
 */
#include "userrights.h"

#include "databaseaction.h"
#include "tmydatabase.h"

void UserRights::load(TmyDataBase& dataModule, const QString& userName) {
    if (userName == kAdministratorName) {
        grantAll();
        return;
    }
    // Cleared first so that no flag from an earlier load survives.
    clear();
    TFIBDataSet& rows = dataModule.DBFRights;
    // On a database error the cleanup clears again, so rows read before the failure grant nothing.
    const ActionFailure failure{.code = kLoadErrorCode, .cleanup = [&] {
                                    rows.close();
                                    clear();
                                }};
    runDatabaseAction(failure, [&] {
        rows.close();
        rows.setParamText(QStringLiteral("NAZWA"), userName);
        rows.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            bool isNumber = false;
            const int code =
                rows.field(QStringLiteral("UPR")).asString().trimmed().toInt(&isNumber);
            if (isNumber && code >= 0 && code < kCount) m_flags.set(code);
        }
        rows.close();
    });
}
