/*
 * Performs the contractor writes on FIRMY and the reads those operations need first. Insert,
 * update and delete run the data module's DBFUFirms statements through the committed-write
 * helpers. Each helper takes a callback that sets the parameters. The name check and the order
 * count run through readAuxiliary. Every method returns an empty optional or false after its own
 * report, so callers only stop.
 */
#include "contractorwrites.h"

#include "auxiliaryread.h"
#include "committedwrite.h"
#include "contractorrecord.h"
#include "errorlog.h"
#include "tmydatabase.h"

namespace {

const QString kTable = QStringLiteral("FIRMY");
const QString kNameColumn = QStringLiteral("NAZWA");

}  // namespace

std::optional<qint64> ContractorWrites::insert(const ContractorRecord& record) {
    // The helper takes a new key of kKeyType, reports kNoKeyText when it gets none, and passes the
    // key to the callback to bind with the record.
    return insertCommitted(
        m_dataModule, kKeyType, kNoKeyText, m_dataModule.DBFUFirms.insertSql,
        [&](TFIBQuery& query, qint64 key) {
            query.setParamInteger(QStringLiteral("IDFIRMY"), key);
            record.bindTo(query);
        },
        kInsertErrorCode);
}

bool ContractorWrites::update(qint64 idfirmy, const ContractorRecord& record, qint64 errorCode) {
    // Returns the number of rows changed, or nullopt after an error the helper has already
    // reported.
    const std::optional<int> changed = writeCommittedRows(
        m_dataModule, m_dataModule.DBFUFirms.updateSql,
        [&](TFIBQuery& query) {
            query.setParamInteger(QStringLiteral("KEYIDFIRMY"), idfirmy);
            record.bindTo(query);
        },
        errorCode);
    if (!changed) return false;
    // Another workstation may have deleted the row while the editor was open; the user
    // must not believe the changes were kept.
    if (*changed == 0) {
        errorlog::reportError(kRowGoneText, true, errorCode);
        return false;
    }
    return true;
}

bool ContractorWrites::remove(qint64 idfirmy) {
    // KEYIDFIRMY is the delete statement's key parameter; the helper's success flag is returned
    // unchanged.
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUFirms.deleteSql,
        [&](TFIBQuery& query) { query.setParamInteger(QStringLiteral("KEYIDFIRMY"), idfirmy); },
        kDeleteErrorCode);
}

bool ContractorWrites::nameTaken(const QString& nazwa, std::optional<qint64> editedKey) {
    // When adding, the data module's existence test is used; a check that returns nothing counts
    // as taken.
    if (!editedKey) return m_dataModule.exists(nazwa, kTable, kNameColumn).value_or(true);
    // The edited row itself is no rival: a name that the server holds equal to its
    // stored one (trailing blanks are not compared) would otherwise refuse itself.
    return readAuxiliary(m_dataModule,
                         {QStringLiteral("SELECT * FROM FIRMY WHERE NAZWA = :KEY AND "
                                         "IDFIRMY <> :KEYIDFIRMY")},
                         {.quiet = true},
                         [&](TFIBQuery& query) {
                             query.setParamText(QStringLiteral("KEY"), nazwa);
                             query.setParamInteger(QStringLiteral("KEYIDFIRMY"), *editedKey);
                             query.execute();
                             // Any returned row means the name is taken; the row's contents are
                             // not read.
                             return !query.eof();
                         })
        .value_or(true);
}

std::optional<int> ContractorWrites::ordersOf(qint64 idfirmy) {
    return readAuxiliary(
        m_dataModule,
        {QStringLiteral("SELECT COUNT(*) FROM ZLECENIA WHERE ZLECENIODAWCA = :ZLECENIODAWCA")},
        {.code = kOrderCountErrorCode}, [&](TFIBQuery& query) {
            query.setParamInteger(QStringLiteral("ZLECENIODAWCA"), idfirmy);
            query.execute();
            // The count is read from the first column; on failure readAuxiliary reports
            // kOrderCountErrorCode and returns nullopt, and deleteCurrentContractor then deletes
            // nothing.
            return int(query.field(0).asInteger());
        });
}
