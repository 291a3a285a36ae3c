/*
 * Binds one row's parameters by name on a single prepared insert and runs it, counting the rows
 * that went in; each setter returns the inserter, so a row's values chain before insert().
 */
#include "rowinserter.h"

#include <stdexcept>

#include "updateholders.h"

RowInserter::RowInserter(TFIBDatabase& database, TFIBTransaction& transaction,
                         const QString& updateHolderName)
    : m_query(&database, &transaction) {
    const QStringList sql = updateHolder(updateHolderName).insertSql;
    // A holder without insert text stops the generator before any row is attempted.
    if (sql.isEmpty())
        throw std::runtime_error("no insert text for " + updateHolderName.toStdString());
    m_query.setSql(sql);
    // An insert has no row to read.
    m_query.setGoToFirstRecordOnExecute(false);
}

RowInserter& RowInserter::text(const char* name, const QString& value) {
    if (value.isEmpty())
        m_query.setParamNull(QLatin1String(name));
    else
        m_query.setParamText(QLatin1String(name), value);
    return *this;
}

RowInserter& RowInserter::integer(const char* name, qint64 value) {
    m_query.setParamInteger(QLatin1String(name), value);
    return *this;
}

// 12345 cents are bound as 123.45.
RowInserter& RowInserter::cents(const char* name, qint64 value) {
    m_query.setParamFloat(QLatin1String(name), double(value) / 100.0);
    return *this;
}

RowInserter& RowInserter::floating(const char* name, double value) {
    m_query.setParamFloat(QLatin1String(name), value);
    return *this;
}

RowInserter& RowInserter::null(const char* name) {
    m_query.setParamNull(QLatin1String(name));
    return *this;
}

void RowInserter::insert() {
    m_query.execute();
    // Counted only after execute returns, so a row whose insert throws is not counted.
    ++m_rows;
}
