#include "fbstatus.h"

#include <QStringList>

#include "databaseerror.h"
#include "databaseusageerror.h"
#include "win1250.h"

namespace fbstatus {

namespace {

void appendPart(QStringList& parts, const QString& part) {
    const QString trimmed = part.trimmed();
    parts.append(trimmed.endsWith(u'.') ? trimmed : trimmed + u'.');
}

constexpr ISC_STATUS kLockConflicts[] = {isc_deadlock, isc_update_conflict, isc_lock_conflict,
                                         isc_lock_timeout};
// A lost connection shows up as whichever of these the client met first: the network
// failing under a call, the server shut down or gone, the attachment cut by an
// administrator, or a handle the client library dropped with the connection.
constexpr ISC_STATUS kConnectionLost[] = {isc_network_error,
                                          isc_net_read_err,
                                          isc_net_write_err,
                                          isc_lost_db_connection,
                                          isc_conn_lost,
                                          isc_att_shutdown,
                                          isc_shutdown,
                                          isc_net_connect_err,
                                          isc_unavailable,
                                          isc_bad_db_handle,
                                          isc_net_connect_listen_err};

template <std::size_t N>
bool holdsCode(const ISC_STATUS* status, const ISC_STATUS (&codes)[N]) {
    for (const ISC_STATUS* item = status; *item != isc_arg_end;) {
        const ISC_STATUS type = item[0];
        if (type == isc_arg_gds)
            for (const ISC_STATUS code : codes)
                if (item[1] == code) return true;
        // Every argument is a type and a value, but for a counted string, which has two.
        item += type == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

}  // namespace

DatabaseError::Kind kindOf(const ISC_STATUS* status) {
    // Lost before conflicting: a conflict reported together with a lost connection
    // cannot be tried again on that connection.
    if (holdsCode(status, kConnectionLost)) return DatabaseError::Kind::ConnectionLost;
    if (holdsCode(status, kLockConflicts)) return DatabaseError::Kind::LockConflict;
    return DatabaseError::Kind::Other;
}

bool failed(const ISC_STATUS* status) {
    return status[0] == isc_arg_gds && status[1] != 0;
}

QString errorText(const ISC_STATUS* status) {
    const ISC_LONG sqlCode = isc_sqlcode(status);
    QStringList parts;
    // The code line is a label, not a message, so it gets no full stop.
    parts.append(QStringLiteral("SQLCODE: %1").arg(sqlCode));

    char buffer[1024];
    isc_sql_interprete(static_cast<short>(sqlCode), buffer, sizeof buffer);
    appendPart(parts, win1250::decode(buffer));

    const ISC_STATUS* vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        appendPart(parts, win1250::decode(buffer));
    return parts.join(u'\n');
}

void check(const ISC_STATUS* status) {
    if (failed(status)) raise(status);
}

void raise(const ISC_STATUS* status) {
    throw DatabaseError(errorText(status), static_cast<int>(isc_sqlcode(status)),
                        static_cast<long>(status[1]), kindOf(status));
}

void raiseLayerError(const QString& text) {
    throw DatabaseError(text, 0, 0);
}

void raiseUsageError(const QString& text) {
    throw DatabaseUsageError(text);
}

void raiseNotActive(bool endedUnderCaller) {
    const QString text = QStringLiteral("Transakcja nie jest aktywna (Transaction is not active).");
    if (endedUnderCaller) raiseLayerError(text);
    raiseUsageError(text);
}

}  // namespace fbstatus
