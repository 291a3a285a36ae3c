#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "tfibdatabase.h"
#include "tfibtransaction.h"

class SqlStatement;

// What TFIBQuery and TFIBDataSet share: one server statement bound to a connection
// and a transaction, in the registry of that connection, which releases it. Either may
// be deleted before the statement; the statement then simply has none, as if it had
// never been given one.
class BoundStatement : public QObject, public RegisteredStatement {
    Q_OBJECT
public:
    ~BoundStatement() override;

    TFIBDatabase* database() const { return m_database; }
    // Without a transaction of its own, the statement takes the connection's default one.
    void setDatabase(TFIBDatabase* database);
    TFIBTransaction* transaction() const override { return m_transaction; }
    void setTransaction(TFIBTransaction* transaction);

    bool isPrepared() const;
    // Parameters are known from the text alone and can be set before the
    // transaction starts.
    QStringList paramNames();
    // Setting a name sets every occurrence of it in the text. Unknown names throw
    // DatabaseUsageError; a text value the database cannot hold, DatabaseError.
    void setParamText(const QString& name, const QString& value);
    void setParamInteger(const QString& name, qint64 value);
    void setParamFloat(const QString& name, double value);
    void setParamNull(const QString& name);

    int fieldCount() const;
    QString fieldName(int index) const;
    int fieldIndex(const QString& name) const;  // -1 when there is none

    // A cursor cannot outlive its transaction, nor move to another connection or
    // transaction: each of those closes the statement first.
    virtual void close() = 0;
    void transactionEnding() override;
    void releaseHandle() noexcept override;
    void forgetTransaction() override;
    void forgetConnection() override;

protected:
    BoundStatement(TFIBDatabase* database, TFIBTransaction* transaction, QObject* parent);
    SqlStatement& statement() const { return *m_statement; }

    // The text as lines, sent joined by line breaks.
    const QStringList& sqlLines() const { return m_sqlLines; }
    void setSqlLines(const QStringList& lines);

private:
    // The setters without their close(): the constructor binds before the derived
    // part that implements close() exists.
    void bindDatabase(TFIBDatabase* database);
    void bindTransaction(TFIBTransaction* transaction);
    // Into the registry of its connection, or of its transaction's when it has none.
    void registerWithConnection();

    TFIBDatabase* m_database = nullptr;
    TFIBTransaction* m_transaction = nullptr;
    TFIBDatabase* m_registry = nullptr;
    QStringList m_sqlLines;
    std::unique_ptr<SqlStatement> m_statement;
};
