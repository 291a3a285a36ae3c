#include "dictionaryoperations.h"

#include <functional>

#include "databaseerror.h"
#include "errorlog.h"
#include "tmydatabase.h"
#include "tmydatabase_support.h"

namespace {

// Runs one statement of the update holder in a write transaction of its own.
void write(TmyDataBase& dataModule, const QStringList& sql,
           const std::function<void(TFIBQuery&)>& setParameters) {
    TFIBQuery& query = dataModule.DBFWorkingSQL;
    dataModule.DBFTransaction.start();
    query.setSql(sql);
    setParameters(query);
    query.execute();
    dataModule.DBFTransaction.commit();
}

void setTexts(TFIBQuery& query, const QString& dictionaryCode, const QString& opis,
              const QString& uzup1) {
    query.setParamText(QStringLiteral("IDSLOWNIK"), dictionaryCode);
    query.setParamText(QStringLiteral("OPIS"), opis);
    query.setParamText(QStringLiteral("UZUP1"), uzup1);
    // UZUP2 is spare; every save clears whatever another program may have left there.
    query.setParamText(QStringLiteral("UZUP2"), QString());
}

}  // namespace

int DictionaryOperations::addEntry(const QString& dictionaryCode, const QString& opis,
                                   const QString& uzup1) {
    try {
        const int key = m_dataModule.newKey(kKeyType);
        if (key == -1) throw DatabaseError(kNoKeyText, 0, 0);
        write(m_dataModule, m_dataModule.DBFUDictionary.insertSql, [&](TFIBQuery& query) {
            query.setParamInteger(QStringLiteral("KOD"), key);
            setTexts(query, dictionaryCode, opis, uzup1);
        });
        return key;
    } catch (const DatabaseError& error) {
        tmydatabase::rollbackAfterError(m_dataModule.DBFTransaction);
        errorlog::reportError(error.text(), true, kWriteErrorCode);
        return -1;
    }
}

bool DictionaryOperations::updateEntry(qint64 kod, const QString& dictionaryCode,
                                       const QString& opis, const QString& uzup1) {
    try {
        write(m_dataModule, m_dataModule.DBFUDictionary.updateSql, [&](TFIBQuery& query) {
            query.setParamInteger(QStringLiteral("KEYKOD"), kod);
            setTexts(query, dictionaryCode, opis, uzup1);
        });
        return true;
    } catch (const DatabaseError& error) {
        tmydatabase::rollbackAfterError(m_dataModule.DBFTransaction);
        errorlog::reportError(error.text(), true, kWriteErrorCode);
        return false;
    }
}

bool DictionaryOperations::deleteEntry(qint64 kod) {
    try {
        write(m_dataModule, m_dataModule.DBFUDictionary.deleteSql,
              [&](TFIBQuery& query) { query.setParamInteger(QStringLiteral("KEYKOD"), kod); });
        return true;
    } catch (const DatabaseError& error) {
        tmydatabase::rollbackAfterError(m_dataModule.DBFTransaction);
        errorlog::reportError(error.text(), true, kDeleteErrorCode);
        return false;
    }
}
