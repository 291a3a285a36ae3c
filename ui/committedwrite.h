#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TFIBQuery;
class TmyDataBase;

// One insert, update or delete of an update holder's texts, carried by the data module's
// write statement in the write transaction and committed at once. The result is the
// number of rows it changed - 0 when the row is no longer there, which only the caller can
// judge - or nothing after a database error, which is rolled back and reported with the
// operation's own code; the caller then leaves its list as it was.
std::optional<int> writeCommittedRows(TmyDataBase& dataModule, const QStringList& sql,
                                      const std::function<void(TFIBQuery&)>& bind,
                                      qint64 errorCode);

// The same for a caller that needs to know only whether the write went through.
bool writeCommitted(TmyDataBase& dataModule, const QStringList& sql,
                    const std::function<void(TFIBQuery&)>& bind, qint64 errorCode);

// The insert of a new row under a key taken from GET_KEY for keyType, which bind writes
// into the statement with the other values. No key is told like a failure, reported with
// noKeyMessage and the code; nothing is inserted then.
std::optional<qint64> insertCommitted(TmyDataBase& dataModule, int keyType,
                                      const QString& noKeyMessage, const QStringList& sql,
                                      const std::function<void(TFIBQuery&, qint64 key)>& bind,
                                      qint64 errorCode);
