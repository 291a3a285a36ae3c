#pragma once

#include <QString>
#include <stdexcept>

// A failed call to the database server, or a condition of the world the layer meets
// without one: no connection, a value the database cannot hold, work in a transaction
// that the idle timeout or a lost connection ended. The user is told of it; faults of
// the program in its use of the layer are DatabaseUsageError instead.
//
// The text is what the user and the error log see: "SQLCODE: " and the SQL error code,
// the server's SQL error message, then each message of the status vector, every part
// ending with a full stop and on a line of its own.
class DatabaseError : public std::runtime_error {
public:
    // What the program can do about it, read from the error codes of the status vector,
    // never from the text, which depends on the server's language and version.
    enum class Kind {
        Other,
        // Another transaction holds the row, or changed it meanwhile (deadlock, update
        // conflict, lock time-out): the same work may succeed when tried again.
        LockConflict,
        // The connection to the server is gone (the network, the server stopped, the
        // attachment cut): nothing more runs on it until it is made again.
        ConnectionLost,
    };

    DatabaseError(const QString& text, int sqlCode, long iscCode, Kind kind = Kind::Other);

    QString text() const { return m_text; }
    int sqlCode() const { return m_sqlCode; }
    // The first error code of the status vector (isc_...), 0 for errors of the layer itself.
    long iscCode() const { return m_iscCode; }
    Kind kind() const { return m_kind; }
    bool isLockConflict() const { return m_kind == Kind::LockConflict; }
    bool isConnectionLost() const { return m_kind == Kind::ConnectionLost; }

private:
    QString m_text;
    int m_sqlCode;
    long m_iscCode;
    Kind m_kind;
};
