#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TFIBQuery;
class TmyDataBase;

// One insert, update or delete of an update holder's texts, carried by the data module's
// write statement in the write transaction and committed at once. A database error is
// rolled back and reported with the operation's own code; the caller then gets false
// (or no key) and leaves its list as it was.
bool writeCommitted(TmyDataBase& dataModule, const QStringList& sql,
                    const std::function<void(TFIBQuery&)>& bind, qint64 errorCode);

// The insert of a new row under a key taken from GET_KEY for keyType, which bind writes
// into the statement with the other values. No key is a failure like a database error,
// reported with noKeyMessage; nothing is inserted then.
std::optional<qint64> insertCommitted(TmyDataBase& dataModule, int keyType,
                                      const QString& noKeyMessage, const QStringList& sql,
                                      const std::function<void(TFIBQuery&, qint64 key)>& bind,
                                      qint64 errorCode);
