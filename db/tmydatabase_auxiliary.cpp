/*
 * Gives the database module small one-off reads and writes: whether a row with a given column
 * value exists, a kind-and-key store of text values in the SYSTEM table, deletion by an integer
 * key, the next LP of ZLECENIA and a one-line description of a record. Most methods pass
 * readAuxiliary a statement text, an error code or the quiet flag, and a lambda that runs on a
 * query; the result comes back as an optional, or as a bool when the lambda returns nothing. The
 * InWrite methods skip readAuxiliary and drive autoNumberSQL directly.
 */
#include "auxiliaryread.h"
#include "tmydatabase.h"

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
    // Closing first lets the same query be reused whatever it ran or left open before.
    query.close();
    query.setSql({kSelectSystem});
    query.setParamText(QStringLiteral("RODZAJ"), kind);
    query.setParamText(QStringLiteral("KLUCZ"), key);
    query.execute();
    // A missing row and a stored empty value both give an empty string, so callers cannot tell
    // them apart.
    const QString value = query.eof() ? QString() : query.field(0).asString();
    query.close();
    return value;
}

// Replaces by deleting every row for the kind and key and then inserting one, so exactly one row
// for the pair remains, whether there were none, one or several before.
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

// Table and column are spliced into the text while the value travels as the KEY parameter; true
// when the select finds at least one row.
std::optional<bool> TmyDataBase::exists(const QString& value, const QString& table,
                                        const QString& column) {
    return readAuxiliary(*this,
                         {QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") +
                          column + QStringLiteral(" = :KEY")},
                         {.quiet = true}, [&](TFIBQuery& query) {
                             query.setParamText(QStringLiteral("KEY"), value);
                             query.execute();
                             return !query.eof();
                         });
}

// readSystem closes the query and sets the select text again itself before binding kind and key.
std::optional<QString> TmyDataBase::readSystemValue(const QString& kind, const QString& key) {
    return readAuxiliary(*this, {kSelectSystem}, {.code = 181156},
                         [&](TFIBQuery& query) { return readSystem(query, kind, key); });
}

bool TmyDataBase::writeSystemValue(const QString& kind, const QString& key, const QString& value) {
    return readAuxiliary(*this, {kDeleteSystem}, {.code = 181158},
                         [&](TFIBQuery& query) { writeSystem(query, kind, key, value); });
}

// The key is written into the statement text as a number rather than bound as a parameter.
bool TmyDataBase::deleteByIntegerKey(qint64 value, const QString& table, const QString& column) {
    return readAuxiliary(*this,
                         {QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                          column + QStringLiteral(" = ") + QString::number(value)},
                         {.code = 181211}, [](TFIBQuery& query) { query.execute(); });
}

std::optional<int> TmyDataBase::nextLp() {
    // Example: with LP values 3 and 41 stored, MAX gives 41 and the result is 42.
    return readAuxiliary(*this, {QStringLiteral("SELECT MAX(LP) FROM ZLECENIA ")}, {.code = 71107},
                         [](TFIBQuery& query) {
                             query.execute();
                             // No orders: MAX is NULL, which reads as 0.
                             return int(query.field(0).asInteger()) + 1;
                         });
}

// Example with columns NAZWA, MIASTO, NIP reading "Alfa", "  ", "123": the blank MIASTO is dropped
// and the result is "Alfa 123", with kept values untrimmed. Only the first row is read, and no
// matching row gives an empty string rather than an empty optional.
std::optional<QString> TmyDataBase::describeRecord(const QString& table, const QString& condition,
                                                   const QStringList& columns) {
    return readAuxiliary(
        *this, {QStringLiteral("SELECT * FROM ") + table, QStringLiteral(" WHERE ") + condition},
        {.code = 121929}, [&](TFIBQuery& query) {
            query.execute();
            QStringList parts;
            if (!query.eof()) {
                for (const QString& column : columns) {
                    const QString value = query.field(column).asString();
                    if (!value.trimmed().isEmpty()) parts.append(value);
                }
            }
            return parts.join(QLatin1Char(' '));
        });
}

std::optional<QString> TmyDataBase::describeContractor(qint64 idfirmy) {
    // The values come out in the order of this list, name first and NIP last.
    return describeRecord(
        QStringLiteral("FIRMY"), QStringLiteral("IDFIRMY=") + QString::number(idfirmy),
        {QStringLiteral("NAZWA"), QStringLiteral("KODPOCZT"), QStringLiteral("MIASTO"),
         QStringLiteral("ADRES"), QStringLiteral("NUMER"), QStringLiteral("NIP")});
}

QString TmyDataBase::readSystemValueInWrite(const QString& kind, const QString& key) {
    return readSystem(autoNumberSQL, kind, key);
}

// When the kind and key are not stored yet the update touches no row, so there is nothing to lock.
void TmyDataBase::lockSystemValueInWrite(const QString& kind, const QString& key) {
    TFIBQuery& query = autoNumberSQL;
    query.close();
    // Writing the row unchanged is what takes its lock: a select would lock nothing.
    query.setSql({QStringLiteral(
        "UPDATE SYSTEM SET WARTOSC=WARTOSC WHERE RODZAJ=:RODZAJ AND KLUCZ=:KLUCZ")});
    query.setParamText(QStringLiteral("RODZAJ"), kind);
    query.setParamText(QStringLiteral("KLUCZ"), key);
    query.execute();
    query.close();
}

void TmyDataBase::writeSystemValueInWrite(const QString& kind, const QString& key,
                                          const QString& value) {
    writeSystem(autoNumberSQL, kind, key, value);
}
