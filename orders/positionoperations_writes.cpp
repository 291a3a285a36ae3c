// The writes of the positions: insert, update and delete, each committed at once.
#include "committedwrite.h"
#include "positionoperations.h"
#include "tfpozycje.h"
#include "tmydatabase.h"

// The record is taken from the window, so it holds what the user confirmed there. insertCommitted
// gets the key type and the message for a missing key, and passes the new key to the lambda, which
// binds it with the order's key and the record's fields.
std::optional<qint64> PositionOperations::insertRecord(qint64 idzlecenia) {
    const PositionRecord position = m_window.record();
    return insertCommitted(
        m_dataModule, kKeyType, kNoKeyMessage, m_dataModule.DBFUPozycje.insertSql,
        [&](TFIBQuery& sql, qint64 key) {
            sql.setParamInteger(QStringLiteral("IDPOZYCJE"), key);
            sql.setParamInteger(QStringLiteral("IDZLECENIA"), idzlecenia);
            bindPosition(sql, position);
        },
        kInsertErrorCode);
}

// Every field of the record is bound again, and the row is found by KEYIDPOZYCJE, since the record
// carries no key of its own.
bool PositionOperations::updateRecord(qint64 idpozycje) {
    const PositionRecord position = m_window.record();
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUPozycje.updateSql,
        [&](TFIBQuery& sql) {
            bindPosition(sql, position);
            sql.setParamInteger(QStringLiteral("KEYIDPOZYCJE"), idpozycje);
        },
        kUpdateErrorCode);
}

// Only the key is bound, captured by value, as nothing else of the position is needed.
bool PositionOperations::deleteRecord(qint64 idpozycje) {
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUPozycje.deleteSql,
        [idpozycje](TFIBQuery& sql) {
            sql.setParamInteger(QStringLiteral("KEYIDPOZYCJE"), idpozycje);
        },
        kDeleteErrorCode);
}
