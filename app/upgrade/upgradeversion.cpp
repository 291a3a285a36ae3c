#include "upgradeversion.h"

#include "auxiliaryread.h"
#include "databaseerror.h"
#include "errorlog.h"

namespace databaseupgrade {

namespace {

// The check reads the key whatever its kind, as the program always has.
const QString kSelectVersion =
    QStringLiteral("SELECT WARTOSC FROM SYSTEM WHERE KLUCZ=\"DBUPDATEDTO\"");

// The server keeps the version as text; a value that is no whole number must stop the
// program rather than let a step run over a database of unknown structure.
int versionFromText(const QString& text) {
    bool ok = false;
    const int version = text.toInt(&ok);
    if (!ok)
        throw DatabaseError(QStringLiteral("\"%1\" nie jest poprawną liczbą całkowitą.").arg(text),
                            0, 0);
    return version;
}

}  // namespace

// No row means version 1 or older: such databases never had the key.
bool storedVersionAbove(TmyDataBase& dataModule, int doneAbove) {
    return inAuxiliaryTransaction(dataModule, {kSelectVersion}, [doneAbove](TFIBQuery& query) {
        query.execute();
        return !query.eof() && versionFromText(query.field(0).asString()) > doneAbove;
    });
}

void logLine(qint64 code, const QString& text) {
    errorlog::writeLine(QLatin1Char('[') + errorlog::formatCode(code) + QStringLiteral("]  ") +
                        text);
}

}  // namespace databaseupgrade
