#pragma once

#include <ibase.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "fieldvalue.h"
#include "rowbuffer.h"
#include "sqlparameters.h"

class TFIBDatabase;
class TFIBTransaction;

// One DSQL statement on the server, shared by TFIBQuery and TFIBDataSet: the
// named-parameter text, its server handle, the descriptions of its columns and
// parameters, the buffers rows are fetched into, and the open cursor.
class SqlStatement {
public:
    SqlStatement();
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // A new connection drops the server handle; a new transaction closes the cursor.
    void setDatabase(TFIBDatabase* database);
    void setTransaction(TFIBTransaction* transaction);

    // Parameter values are kept for the names the new text still uses, so a list
    // whose filter lines change keeps the values its caller set once.
    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }

    // Known from the text alone; no server call.
    const QStringList& paramNames() const { return m_parsed.names; }
    void setParamText(const QString& name, const QString& value);
    void setParamInteger(const QString& name, qint64 value);
    void setParamFloat(const QString& name, double value);
    void setParamNull(const QString& name);

    void prepare();
    bool isPrepared() const { return m_handle != 0 && m_prepared; }
    // A select, or a procedure call that returns values (known once prepared).
    bool producesRows() const;

    // Binds the parameters and executes; for a select the cursor is then open
    // and no row is fetched yet.
    void execute();
    // Fetches the next row into the buffers; false (and exhausted) at the end.
    bool fetch();
    bool isResultOpen() const { return m_resultOpen; }
    bool isExhausted() const { return m_exhausted; }
    bool hasRow() const { return m_hasRow; }
    int fetchedCount() const { return m_fetched; }
    // Never fails: the cursor dies with its transaction anyway, and closing runs
    // on every path that ends a transaction or a connection.
    void closeCursor() noexcept;
    int rowsAffected() const { return m_rowsAffected; }

    int columnCount() const { return int(m_columnNames.size()); }
    QString columnName(int column) const { return m_columnNames.value(column); }
    int columnIndex(const QString& name) const;
    const std::vector<RowBuffer::Column>& columns() const { return m_columns; }

    // The fetched row's value of a column; NULL when there is no row.
    FieldValue value(int column) const;
    void appendRow(RowBuffer& rows) const;
    // The fetched row's value of a column as bytes that are equal when the server
    // compares the values equal: a NULL is empty, anything else starts with one byte,
    // and text loses the trailing blanks the server pads with. Nothing is decoded.
    QByteArray comparableBytes(int column) const;

    // Lets go of the server handle, before the attachment goes that it dies with; the
    // statement prepares again on its next use.
    void releaseHandle() noexcept;

private:
    struct Parameter {
        enum class Type { Null, Text, Integer, Float } type = Type::Null;
        QByteArray text;
        qint64 integer = 0;
        double floating = 0.0;
    };
    struct SqldaDeleter {
        void operator()(XSQLDA* sqlda) const;
    };
    using Sqlda = std::unique_ptr<XSQLDA, SqldaDeleter>;

    Parameter& parameter(const QString& name);
    void requireTransaction() const;
    void describeOutput();
    void describeInput();
    void bindInput();
    void readRowsAffected();
    void markUsed() const;
    void clearDescription();
    void checkSupported(int column) const;

    TFIBDatabase* m_database = nullptr;
    TFIBTransaction* m_transaction = nullptr;
    QString m_sql;
    ParsedSql m_parsed;
    QHash<QString, Parameter> m_params;

    isc_stmt_handle m_handle = 0;
    bool m_prepared = false;
    int m_type = 0;
    Sqlda m_output;
    Sqlda m_input;
    std::vector<qint64> m_outputData;
    std::vector<short> m_outputNulls;
    std::vector<short> m_inputNulls;
    std::vector<qint64> m_inputNumbers;
    QStringList m_columnNames;
    std::vector<RowBuffer::Column> m_columns;
    std::vector<int> m_unsupported;

    bool m_resultOpen = false;
    bool m_cursor = false;
    bool m_exhausted = false;
    bool m_hasRow = false;
    int m_fetched = 0;
    int m_rowsAffected = 0;
};
