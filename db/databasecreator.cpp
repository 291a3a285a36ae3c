#include "databasecreator.h"


#include "creationscript.h"
#include "databaseerror.h"
#include "errorlog.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "transactionscope.h"

namespace {

constexpr qint64 kNewDatabaseCode = 172004;
constexpr qint64 kScriptFailedCode = 972118;

// CREATE DATABASE takes the user and password as double-quoted strings: a quote in
// them is doubled, or it would end the string and break the statement.
QString doubledQuotes(QString text) {
    return text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
}

QString logLine(qint64 code, const QString& text) {
    return QLatin1Char('[') + errorlog::formatCode(code) + QStringLiteral("]  ") + text;
}

}  // namespace

bool createDatabaseFromScript(TFIBDatabase& DB, TFIBTransaction& Trans, TFIBQuery& sql,
                              const DatabaseSettings& settings, const QStringList& script) {
    int step = 1;
    bool databaseMade = false;
    try {
        if (DB.isConnected()) DB.closeByForce();
        step = 2;
        DB.parameters() = {QStringLiteral("user \"%1\"").arg(doubledQuotes(settings.user)),
                           QStringLiteral("password \"%1\"").arg(doubledQuotes(settings.password))};
        DB.setLocation(settings.location);
        DB.createDatabase();
        databaseMade = true;
        errorlog::writeLine(
            logLine(kNewDatabaseCode, QStringLiteral("new database: ") + settings.location));
        step = 3;
        sql.close();
        sql.clearSql();
        for (const QString& statement : scriptStatements(script)) {
            step = 5;
            TransactionScope transaction(Trans, TransactionScope::Leftover::RolledBack);
            step = 6;
            sql.addLine(statement);
            sql.execute();
            step = 7;
            transaction.commit();
            step = 8;
            sql.close();
            sql.clearSql();
            step = 9;
        }
        return true;
    } catch (const DatabaseError& error) {
        // Logged in a form of its own, without a window: the database window tells the user.
        errorlog::writeLine(
            logLine(kScriptFailedCode, QStringLiteral("log:%1 ").arg(step) + error.text()));
        if (databaseMade) {
            // A half-made database would pass for a program database later ("Otwórz
            // istniejącą") and block its name for the next attempt.
            try {
                DB.dropDatabase();
            } catch (const DatabaseError&) {
                DB.closeByForce();
            }
        }
        return false;
    }
}
