/*
 * Runs the insert, update and delete of a service as committed writes. Each fills its text's
 * parameters from a ServiceRecord and the key, and turns the outcome into the result the list
 * expects.
 */
#include "servicewrites.h"

#include "committedwrite.h"
#include "errorlog.h"
#include "servicerecord.h"
#include "tmydatabase.h"

std::optional<qint64> ServiceWrites::insert(const ServiceRecord& record) {
    // insertCommitted is given the key type and the no-key text, and passes the key it obtains to
    // the binder; the binder sets IDUSLUGI first, then the fields.
    return insertCommitted(
        m_dataModule, kKeyType, kNoKeyText, m_dataModule.DBFUUslugi.insertSql,
        [&](TFIBQuery& query, qint64 key) {
            query.setParamInteger(QStringLiteral("IDUSLUGI"), key);
            record.bindTo(query);
        },
        kInsertErrorCode);
}

bool ServiceWrites::update(qint64 iduslugi, const ServiceRecord& record) {
    const std::optional<int> changed = writeCommittedRows(
        m_dataModule, m_dataModule.DBFUUslugi.updateSql,
        [&](TFIBQuery& query) {
            // KEYIDUSLUGI names the existing row; the record supplies its new values.
            query.setParamInteger(QStringLiteral("KEYIDUSLUGI"), iduslugi);
            record.bindTo(query);
        },
        kUpdateErrorCode);
    // nullopt means the write failed; it has already been reported with kUpdateErrorCode.
    if (!changed) return false;
    // Another workstation may have deleted the row while the editor was open; the user
    // must not believe the changes were kept.
    if (*changed == 0) {
        errorlog::reportError(kRowGoneText, true, kUpdateErrorCode);
        return false;
    }
    return true;
}

bool ServiceWrites::remove(qint64 iduslugi) {
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUUslugi.deleteSql,
        [&](TFIBQuery& query) { query.setParamInteger(QStringLiteral("KEYIDUSLUGI"), iduslugi); },
        kDeleteErrorCode);
}
