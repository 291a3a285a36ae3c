#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

class TFIBDatabase;

// A transaction on one connection. Its parameters are the names of the client
// library's transaction options ("isc_tpb_read", "isc_tpb_wait",
// "isc_tpb_read_committed", ...), put into the parameter block in the listed order;
// no names means the server default (concurrency, wait, read-write). Its connection
// tells the statements that run in it of its end (RegisteredStatement).
class TFIBTransaction : public QObject {
    Q_OBJECT
public:
    explicit TFIBTransaction(TFIBDatabase* database, const QStringList& parameters = {},
                             QObject* parent = nullptr);
    ~TFIBTransaction() override;

    TFIBDatabase* database() const { return m_database; }
    const QStringList& parameters() const { return m_parameters; }
    void setParameters(const QStringList& parameters) { m_parameters = parameters; }

    // The idle timeout in milliseconds, 0 for none. An active transaction with no
    // server call during one full interval after a tick is rolled back at the next
    // tick: between one and two intervals after its last call.
    int timeout() const { return m_timeout; }
    void setTimeout(int milliseconds);

    bool isActive() const;
    // Throws DatabaseUsageError when already active or without a connection object,
    // DatabaseError when not connected or when the server refuses.
    void start();
    // Starts with these parameters in place of the transaction's own, for one piece of
    // work that needs other options (a bounded wait, say) in the same transaction object.
    void start(const QStringList& parameters);
    // Throws when not active (see requireActive).
    void commit();
    // Does nothing when not active, so that error paths can always roll back.
    void rollback();
    // false rolls back when active; true starts when not active.
    void setActive(bool active);

    // Every server call made in this transaction resets its idle time.
    void markUsed() { m_idle = false; }

    // Throws when not active, with a text that says "Transaction is not active". Ended
    // under its caller (the idle timeout, a lost, closed or dropped connection) the work is
    // lost: a DatabaseError, which the program reads as a sign of a lost connection. Never
    // started, or ended by the caller's own commit or rollback: a DatabaseUsageError.
    void requireActive() const;

    // Ends the transaction without asking the server, after the connection was
    // lost or closed by force.
    void forget();

    // Ends an active transaction because its connection detaches, is dropped or was lost:
    // rolled back, or with byForce forgotten when the server no longer answers.
    void endWithConnection(bool byForce);
    // The connection object is going; the transaction, ended already, is left without one.
    void forgetConnection();

    void* nativeHandle();

signals:
    // Emitted when the idle timeout has rolled the transaction back.
    void timedOut();

private:
    void onTick();
    void notifyEnding();
    void notifyEnded();

    TFIBDatabase* m_database;
    QStringList m_parameters;
    int m_timeout = 0;
    bool m_idle = false;
    bool m_endedUnderCaller = false;
    QTimer m_idleTimer;
    struct Native;
    std::unique_ptr<Native> m_native;
};
