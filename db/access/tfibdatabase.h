#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TFIBTransaction;
class TransactionUser;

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

    // Registration of the transactions that run on this connection (done by them).
    void registerTransaction(TFIBTransaction* transaction);
    void unregisterTransaction(TFIBTransaction* transaction);
    const QList<TFIBTransaction*>& transactions() const { return m_transactions; }

    // The client library's handle; only for the layer's own classes.
    void* nativeHandle();

signals:
    void connectedChanged(bool connected);

private:
    QString m_location;
    QStringList m_parameters;
    TFIBTransaction* m_defaultTransaction = nullptr;
    QList<TFIBTransaction*> m_transactions;
    struct Native;
    std::unique_ptr<Native> m_native;
};
