/*
 * Turns the dictionary window's add, change and delete of one SLOWNIK entry into committed writes
 * on the data module's DBFUDictionary statement texts. Each method passes insertCommitted or
 * writeCommitted a lambda that binds its parameters. The shared setTexts binds the same text
 * parameters for insert and update, so the two write the columns alike.
 */
#include "dictionaryoperations.h"

#include "committedwrite.h"
#include "tmydatabase.h"

namespace {

// Binds the text columns that insert and update share; the caller binds the key parameter, KOD or
// KEYKOD.
void setTexts(TFIBQuery& query, const QString& dictionaryCode, const QString& opis,
              const QString& uzup1) {
    query.setParamText(QStringLiteral("IDSLOWNIK"), dictionaryCode);
    query.setParamText(QStringLiteral("OPIS"), opis);
    query.setParamText(QStringLiteral("UZUP1"), uzup1);
    // UZUP2 is spare; every save clears whatever another program may have left there.
    query.setParamText(QStringLiteral("UZUP2"), QString());
}

}  // namespace

std::optional<qint64> DictionaryOperations::addEntry(const QString& dictionaryCode,
                                                     const QString& opis, const QString& uzup1) {
    // insertCommitted hands the lambda the new key, which is bound as KOD; kKeyType and kNoKeyText
    // go with obtaining that key, and kWriteErrorCode goes with a database failure.
    return insertCommitted(
        m_dataModule, kKeyType, kNoKeyText, m_dataModule.DBFUDictionary.insertSql,
        [&](TFIBQuery& query, qint64 key) {
            query.setParamInteger(QStringLiteral("KOD"), key);
            setTexts(query, dictionaryCode, opis, uzup1);
        },
        kWriteErrorCode);
}

bool DictionaryOperations::updateEntry(qint64 kod, const QString& dictionaryCode,
                                       const QString& opis, const QString& uzup1) {
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUDictionary.updateSql,
        [&](TFIBQuery& query) {
            // KEYKOD names the row to rewrite and is bound apart from the texts.
            query.setParamInteger(QStringLiteral("KEYKOD"), kod);
            setTexts(query, dictionaryCode, opis, uzup1);
        },
        kWriteErrorCode);
}

bool DictionaryOperations::deleteEntry(qint64 kod) {
    // Only the key is bound, and a failure is reported under kDeleteErrorCode rather than the
    // write code of add and change.
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUDictionary.deleteSql,
        [&](TFIBQuery& query) { query.setParamInteger(QStringLiteral("KEYKOD"), kod); },
        kDeleteErrorCode);
}
