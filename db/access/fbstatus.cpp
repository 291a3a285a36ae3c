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

}  // namespace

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
                        static_cast<long>(status[1]));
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
