#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TFIBTransaction;

// What runs on a connection in one of its transactions: a statement or a data set. The
// connection is the one owner of their release: it keeps every one in its registry (they
// register themselves), tells each before and after its transaction ends, so that a cursor
// closes while the transaction still lives, takes back its server handle before the
// attachment goes (a detach, a drop, a lost connection closed by force), and leaves each
// without a connection and transaction when the connection object goes.
class RegisteredStatement {
public:
    virtual ~RegisteredStatement() = default;
    virtual TFIBTransaction* transaction() const = 0;
    virtual void transactionEnding() = 0;
    virtual void transactionEnded() {}
    // The server handle dies with the attachment: let go of it now.
    virtual void releaseHandle() noexcept {}
    // The transaction object, or the connection object with its transactions, is going.
    virtual void forgetTransaction() {}
    virtual void forgetConnection() {}
};

// A connection to one Firebird database. The location is what the client library
// understands: a local file path (opened by the embedded engine) or "host:/path".
// Windows never see the client library; they go through this layer.
class TFIBDatabase : public QObject {
    Q_OBJECT
public:
    explicit TFIBDatabase(QObject* parent = nullptr);
    ~TFIBDatabase() override;

    QString location() const { return m_location; }
    void setLocation(const QString& location) { m_location = location; }

    // Lines "name=value". Understood: user_name, password, sql_role_name, lc_ctype.
    QStringList& parameters() { return m_parameters; }
    const QStringList& parameters() const { return m_parameters; }

    bool isConnected() const;
    // true attaches, false detaches (ending every transaction of the connection
    // with a rollback first). Attaching when connected, or detaching when not, does
    // nothing. Failures throw DatabaseError and leave the state as it was.
    void setConnected(bool connected);

    // Ends every transaction, closes every statement and data set, detaches; every
    // error on the way is swallowed, also when the server has gone away.
    void closeByForce();

    // CREATE DATABASE "<location>" <parameter lines joined by line breaks>, in
    // dialect 1 and without a connection; afterwards this object is attached to the
    // new database. The parameter lines are SQL here, for example: user "SYSDBA".
    void createDatabase();

    // Drops the attached database: the file is deleted and the connection ends.
    void dropDatabase();

    TFIBTransaction* defaultTransaction() const { return m_defaultTransaction; }
    void setDefaultTransaction(TFIBTransaction* transaction) { m_defaultTransaction = transaction; }

    // The registries of the transactions and statements on this connection, kept by
    // their objects as they are made, bound and destroyed.
    void registerTransaction(TFIBTransaction* transaction);
    void unregisterTransaction(TFIBTransaction* transaction);
    void registerStatement(RegisteredStatement* statement);
    void unregisterStatement(RegisteredStatement* statement);

    // A transaction of this connection tells of its end, and of its object going.
    void transactionEnding(TFIBTransaction* transaction);
    void transactionEnded(TFIBTransaction* transaction);
    void transactionGone(TFIBTransaction* transaction);

    // The client library's handle; only for the layer's own classes.
    void* nativeHandle();

signals:
    void connectedChanged(bool connected);

private:
    // Before the attachment goes: every transaction ends, every statement handle goes.
    void endEverything(bool byForce);
    // The statements of the transaction still registered, in registration order.
    QList<RegisteredStatement*> statementsOf(TFIBTransaction* transaction) const;

    QString m_location;
    QStringList m_parameters;
    TFIBTransaction* m_defaultTransaction = nullptr;
    QList<TFIBTransaction*> m_transactions;
    QList<RegisteredStatement*> m_statements;
    struct Native;
    std::unique_ptr<Native> m_native;
};
