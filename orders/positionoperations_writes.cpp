// The writes of the positions: insert, update and delete, each committed at once.
#include "databaseerror.h"
#include "errorlog.h"
#include "positionoperations.h"
#include "tmydatabase.h"
#include "writetransaction.h"

std::optional<qint64> PositionOperations::insertPosition(qint64 idzlecenia,
                                                         const PositionRecord& position) {
    TFIBQuery& sql = m_dataModule.DBFWorkingSQL;
    try {
        const int key = m_dataModule.newKey(kKeyType);
        if (key == -1) throw DatabaseError(kNoKeyMessage, 0, 0);
        WriteTransaction transaction(m_dataModule.DBFTransaction);
        sql.setSql(m_dataModule.DBFUPozycje.insertSql);
        sql.setParamInteger(QStringLiteral("IDPOZYCJE"), key);
        sql.setParamInteger(QStringLiteral("IDZLECENIA"), idzlecenia);
        bindPosition(sql, position);
        sql.execute();
        sql.close();
        transaction.commit();
        return key;
    } catch (const DatabaseError& error) {
        sql.close();
        errorlog::reportError(error.text(), true, kInsertErrorCode);
        return std::nullopt;
    }
}

bool PositionOperations::updatePosition(qint64 idpozycje, const PositionRecord& position) {
    TFIBQuery& sql = m_dataModule.DBFWorkingSQL;
    try {
        WriteTransaction transaction(m_dataModule.DBFTransaction);
        sql.setSql(m_dataModule.DBFUPozycje.updateSql);
        bindPosition(sql, position);
        sql.setParamInteger(QStringLiteral("KEYIDPOZYCJE"), idpozycje);
        sql.execute();
        sql.close();
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        sql.close();
        errorlog::reportError(error.text(), true, kUpdateErrorCode);
        return false;
    }
}

bool PositionOperations::deletePosition(qint64 idpozycje) {
    TFIBQuery& sql = m_dataModule.DBFWorkingSQL;
    try {
        WriteTransaction transaction(m_dataModule.DBFTransaction);
        sql.setSql(m_dataModule.DBFUPozycje.deleteSql);
        sql.setParamInteger(QStringLiteral("KEYIDPOZYCJE"), idpozycje);
        sql.execute();
        sql.close();
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        sql.close();
        errorlog::reportError(error.text(), true, kDeleteErrorCode);
        return false;
    }
}
