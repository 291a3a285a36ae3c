#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "fieldvalue.h"
#include "tfibtransaction.h"

class TFIBDatabase;
class SqlStatement;

// A statement with named parameters (":NAME"), run in one transaction: inserts,
// updates, deletes, and selects read row by row. Sent in SQL dialect 1, where
// "T" is a string, not a name.
class TFIBQuery : public QObject, public TransactionUser {
    Q_OBJECT
public:
    explicit TFIBQuery(TFIBDatabase* database = nullptr, TFIBTransaction* transaction = nullptr,
                       QObject* parent = nullptr);
    ~TFIBQuery() override;

    TFIBDatabase* database() const { return m_database; }
    void setDatabase(TFIBDatabase* database);
    TFIBTransaction* transaction() const { return m_transaction; }
    void setTransaction(TFIBTransaction* transaction);

    // The text as lines; sent joined by line breaks. Changing it closes and unprepares;
    // parameter values stay set for the names the new text still uses.
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void clearSql();
    void addLine(const QString& line);

    // On by default: a select's first row is read by execute().
    bool goToFirstRecordOnExecute() const { return m_goToFirstRecord; }
    void setGoToFirstRecordOnExecute(bool on) { m_goToFirstRecord = on; }

    // Prepared on first need (execute); explicit calls are allowed. Parameters are
    // known from the text alone and can be set before the transaction starts.
    void prepare();
    bool isPrepared() const;
    QStringList paramNames();

    // Setting a name sets every occurrence of it in the text. Unknown names throw.
    void setParamText(const QString& name, const QString& value);
    void setParamInteger(const QString& name, qint64 value);
    void setParamFloat(const QString& name, double value);
    void setParamNull(const QString& name);

    void execute();
    // The rows changed by the last insert, update or delete.
    int rowsAffected() const;

    // Reading a select row by row.
    bool isOpen() const;
    bool eof() const;
    void next();
    int recordCount() const;
    int fieldCount() const;
    QString fieldName(int index) const;
    int fieldIndex(const QString& name) const;  // -1 when there is none
    // Unknown names and positions throw DatabaseError; past the last row (eof) the
    // values are NULL.
    FieldValue field(const QString& name) const;
    FieldValue field(int index) const;

    // Frees the server cursor; the statement stays prepared.
    void close();

    void transactionEnding() override;

private:
    TFIBDatabase* m_database = nullptr;
    TFIBTransaction* m_transaction = nullptr;
    QStringList m_sql;
    bool m_goToFirstRecord = true;
    std::unique_ptr<SqlStatement> m_statement;
};
