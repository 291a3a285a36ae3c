#include "databaseerror.h"
#include "errorlog.h"
#include "tmydatabase.h"
#include "tmydatabase_support.h"

namespace {

const QString kSelectSystem =
    QStringLiteral("SELECT WARTOSC FROM SYSTEM WHERE RODZAJ=:RODZAJ AND KLUCZ=:KLUCZ");
const QString kDeleteSystem =
    QStringLiteral("DELETE FROM SYSTEM WHERE RODZAJ=:RODZAJ AND KLUCZ=:KLUCZ");
const QString kInsertSystem =
    QStringLiteral("INSERT INTO SYSTEM (RODZAJ,KLUCZ,WARTOSC) VALUES(:RODZAJ,:KLUCZ,:WARTOSC)");

// The SYSTEM statements run on mySQL in their own transaction and on autoNumberSQL in
// the caller's write transaction; both read and write the same way.
QString readSystem(TFIBQuery& query, const QString& kind, const QString& key) {
    query.close();
    query.setSql({kSelectSystem});
    query.setParamText(QStringLiteral("RODZAJ"), kind);
    query.setParamText(QStringLiteral("KLUCZ"), key);
    query.execute();
    const QString value = query.eof() ? QString() : query.field(0).asString();
    query.close();
    return value;
}

void writeSystem(TFIBQuery& query, const QString& kind, const QString& key, const QString& value) {
    query.close();
    query.setSql({kDeleteSystem});
    query.setParamText(QStringLiteral("RODZAJ"), kind);
    query.setParamText(QStringLiteral("KLUCZ"), key);
    query.execute();
    query.setSql({kInsertSystem});
    query.setParamText(QStringLiteral("WARTOSC"), value);
    query.execute();
    query.close();
}

}  // namespace

void TmyDataBase::startAuxiliary(const QString& statement) {
    // An auxiliary transaction left over by an interrupted operation would refuse
    // to start.
    if (DBFMySqlTransaction.isActive()) DBFMySqlTransaction.rollback();
    DBFMySqlTransaction.start();
    mySQL.close();
    mySQL.clearSql();
    mySQL.addLine(statement);
}

void TmyDataBase::failAuxiliary(const DatabaseError& error, qint64 code) {
    tmydatabase::rollbackAfterError(DBFMySqlTransaction);
    errorlog::reportError(error.text(), true, code);
}

bool TmyDataBase::exists(const QString& value, const QString& table, const QString& column) {
    try {
        startAuxiliary(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") +
                       column + QStringLiteral(" = :KEY"));
        mySQL.setParamText(QStringLiteral("KEY"), value);
        mySQL.execute();
        const bool found = !mySQL.eof();
        mySQL.close();
        DBFMySqlTransaction.commit();
        return found;
    } catch (const DatabaseError&) {
        tmydatabase::rollbackAfterError(DBFMySqlTransaction);
        return true;
    }
}

QString TmyDataBase::readSystemValue(const QString& kind, const QString& key) {
    try {
        startAuxiliary(kSelectSystem);
        const QString value = readSystem(mySQL, kind, key);
        DBFMySqlTransaction.commit();
        return value;
    } catch (const DatabaseError& error) {
        failAuxiliary(error, 181156);
        return {};
    }
}

bool TmyDataBase::writeSystemValue(const QString& kind, const QString& key, const QString& value) {
    try {
        startAuxiliary(kDeleteSystem);
        writeSystem(mySQL, kind, key, value);
        DBFMySqlTransaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        failAuxiliary(error, 181158);
        return false;
    }
}

bool TmyDataBase::deleteByIntegerKey(qint64 value, const QString& table, const QString& column) {
    try {
        startAuxiliary(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + column +
                       QStringLiteral(" = ") + QString::number(value));
        mySQL.execute();
        mySQL.close();
        DBFMySqlTransaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        failAuxiliary(error, 181211);
        return false;
    }
}

int TmyDataBase::nextLp() {
    try {
        startAuxiliary(QStringLiteral("SELECT MAX(LP) FROM ZLECENIA "));
        mySQL.execute();
        // No orders: MAX is NULL, which reads as 0.
        const int lp = int(mySQL.field(0).asInteger()) + 1;
        mySQL.close();
        DBFMySqlTransaction.commit();
        return lp;
    } catch (const DatabaseError& error) {
        failAuxiliary(error, 71107);
        return 1;
    }
}

QString TmyDataBase::describeRecord(const QString& table, const QString& condition,
                                    const QStringList& columns) {
    try {
        startAuxiliary(QStringLiteral("SELECT * FROM ") + table);
        mySQL.addLine(QStringLiteral(" WHERE ") + condition);
        mySQL.execute();
        QStringList parts;
        if (!mySQL.eof()) {
            for (const QString& column : columns) {
                const QString value = mySQL.field(column).asString();
                if (!value.trimmed().isEmpty()) parts.append(value);
            }
        }
        mySQL.close();
        DBFMySqlTransaction.commit();
        return parts.join(QLatin1Char(' '));
    } catch (const DatabaseError& error) {
        failAuxiliary(error, 121929);
        return {};
    }
}

QString TmyDataBase::describeContractor(qint64 idfirmy) {
    return describeRecord(
        QStringLiteral("FIRMY"), QStringLiteral("IDFIRMY=") + QString::number(idfirmy),
        {QStringLiteral("NAZWA"), QStringLiteral("KODPOCZT"), QStringLiteral("MIASTO"),
         QStringLiteral("ADRES"), QStringLiteral("NUMER"), QStringLiteral("NIP")});
}

QString TmyDataBase::readSystemValueInWrite(const QString& kind, const QString& key) {
    return readSystem(autoNumberSQL, kind, key);
}

void TmyDataBase::writeSystemValueInWrite(const QString& kind, const QString& key,
                                          const QString& value) {
    writeSystem(autoNumberSQL, kind, key, value);
}
