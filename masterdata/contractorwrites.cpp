#include "contractorwrites.h"

#include <functional>

#include "contractorrecord.h"
#include "databaseerror.h"
#include "errorlog.h"
#include "tmydatabase.h"
#include "tmydatabase_support.h"

namespace {

const QString kTable = QStringLiteral("FIRMY");
const QString kNameColumn = QStringLiteral("NAZWA");

// Runs one statement of the update holder in a write transaction of its own.
bool write(TmyDataBase& dataModule, const QStringList& sql,
           const std::function<void(TFIBQuery&)>& setParameters, qint64 errorCode,
           const std::function<void(TFIBQuery&)>& check = {}) {
    TFIBQuery& query = dataModule.DBFWorkingSQL;
    try {
        dataModule.DBFTransaction.start();
        query.setSql(sql);
        setParameters(query);
        query.execute();
        if (check) check(query);
        query.close();
        dataModule.DBFTransaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        query.close();
        if (dataModule.DBFTransaction.isActive())
            tmydatabase::rollbackAfterError(dataModule.DBFTransaction);
        errorlog::reportError(error.text(), true, errorCode);
        return false;
    }
}

// A small read in the auxiliary transaction, as the data module runs its own.
template <typename Read>
auto readAuxiliary(TmyDataBase& dataModule, const QString& statement, Read read) {
    TFIBQuery& query = dataModule.mySQL;
    // One left over by an interrupted operation would refuse to start.
    if (dataModule.DBFMySqlTransaction.isActive())
        tmydatabase::rollbackAfterError(dataModule.DBFMySqlTransaction);
    dataModule.DBFMySqlTransaction.start();
    query.close();
    query.setSql({statement});
    const auto result = read(query);
    query.close();
    dataModule.DBFMySqlTransaction.commit();
    return result;
}

}  // namespace

qint64 ContractorWrites::insert(const ContractorRecord& record) {
    const int key = m_dataModule.newKey(kKeyType);
    if (key == -1) {
        errorlog::reportError(kNoKeyText, true, kInsertErrorCode);
        return -1;
    }
    const bool written = write(
        m_dataModule, m_dataModule.DBFUFirms.insertSql,
        [&](TFIBQuery& query) {
            query.setParamInteger(QStringLiteral("IDFIRMY"), key);
            record.bindTo(query);
        },
        kInsertErrorCode);
    return written ? key : -1;
}

bool ContractorWrites::update(qint64 idfirmy, const ContractorRecord& record, qint64 errorCode) {
    return write(
        m_dataModule, m_dataModule.DBFUFirms.updateSql,
        [&](TFIBQuery& query) {
            query.setParamInteger(QStringLiteral("KEYIDFIRMY"), idfirmy);
            record.bindTo(query);
        },
        errorCode,
        [](TFIBQuery& query) {
            // Another workstation may have deleted the row while the editor was open;
            // the user must not believe the changes were kept.
            if (query.rowsAffected() == 0) throw DatabaseError(kRowGoneText, 0, 0);
        });
}

bool ContractorWrites::remove(qint64 idfirmy) {
    return write(
        m_dataModule, m_dataModule.DBFUFirms.deleteSql,
        [&](TFIBQuery& query) { query.setParamInteger(QStringLiteral("KEYIDFIRMY"), idfirmy); },
        kDeleteErrorCode);
}

bool ContractorWrites::nameTaken(const QString& nazwa, std::optional<qint64> editedKey) {
    if (!editedKey) return m_dataModule.exists(nazwa, kTable, kNameColumn);
    // The edited row itself is no rival: a name that the server holds equal to its
    // stored one (trailing blanks are not compared) would otherwise refuse itself.
    try {
        return readAuxiliary(m_dataModule,
                             QStringLiteral("SELECT * FROM FIRMY WHERE NAZWA = :KEY AND "
                                            "IDFIRMY <> :KEYIDFIRMY"),
                             [&](TFIBQuery& query) {
                                 query.setParamText(QStringLiteral("KEY"), nazwa);
                                 query.setParamInteger(QStringLiteral("KEYIDFIRMY"), *editedKey);
                                 query.execute();
                                 return !query.eof();
                             });
    } catch (const DatabaseError&) {
        tmydatabase::rollbackAfterError(m_dataModule.DBFMySqlTransaction);
        return true;
    }
}

std::optional<int> ContractorWrites::ordersOf(qint64 idfirmy) {
    try {
        return readAuxiliary(
            m_dataModule,
            QStringLiteral("SELECT COUNT(*) FROM ZLECENIA WHERE ZLECENIODAWCA = :ZLECENIODAWCA"),
            [&](TFIBQuery& query) {
                query.setParamInteger(QStringLiteral("ZLECENIODAWCA"), idfirmy);
                query.execute();
                return std::optional<int>(int(query.field(0).asInteger()));
            });
    } catch (const DatabaseError& error) {
        tmydatabase::rollbackAfterError(m_dataModule.DBFMySqlTransaction);
        errorlog::reportError(error.text(), true, kOrderCountErrorCode);
        return std::nullopt;
    }
}
