#pragma once

#include <ibase.h>

#include <QString>

// The one place where the client library's status vectors become exceptions.
namespace fbstatus {

// Only an error fails a call: dialect 1 answers some statements with a warning
// (for example "Ambiguous field name") and runs them all the same.
bool failed(const ISC_STATUS* status);

// The text of a database error: the SQL code, its message, then each message of
// the status vector, every part ending with a full stop, one part per line.
QString errorText(const ISC_STATUS* status);

// Throws DatabaseError when the status vector holds an error.
void check(const ISC_STATUS* status);
[[noreturn]] void raise(const ISC_STATUS* status);

// Errors of the layer itself (no server call failed).
[[noreturn]] void raiseLayerError(const QString& text);

// The text the program looks for to tell that a connection was lost under a
// transaction; it is part of the error of every call in an ended transaction.
[[noreturn]] void raiseNotActive();

}  // namespace fbstatus
