#pragma once

#include <ibase.h>

#include <QString>

#include "databaseerror.h"

// The one place where the client library's status vectors, and the layer's own
// conditions, become exceptions.
namespace fbstatus {

// Only an error fails a call: dialect 1 answers some statements with a warning
// (for example "Ambiguous field name") and runs them all the same.
bool failed(const ISC_STATUS* status);

// The text of a database error: the SQL code, its message, then each message of
// the status vector, every part ending with a full stop, one part per line.
QString errorText(const ISC_STATUS* status);

// What the error codes of a failed status vector tell the program it can do.
DatabaseError::Kind kindOf(const ISC_STATUS* status);

// Throws DatabaseError when the status vector holds an error.
void check(const ISC_STATUS* status);
[[noreturn]] void raise(const ISC_STATUS* status);

// A DatabaseError of the layer itself (no server call failed): the world refused, for
// example there is no connection, or a value does not fit the database.
[[noreturn]] void raiseLayerError(const QString& text);

// A DatabaseUsageError: the program used the layer wrongly.
[[noreturn]] void raiseUsageError(const QString& text);

// Work in a transaction that is not active. Ended under its caller (the idle timeout,
// a lost or closed connection) the work is lost: a DatabaseError, whose text the program
// looks for to tell a lost connection. Never started, or ended by the caller itself,
// it is a fault of the program. The text is the same.
[[noreturn]] void raiseNotActive(bool endedUnderCaller);

}  // namespace fbstatus
