#pragma once

#include <QByteArray>
#include <QStringList>

// The parameter blocks the client library takes when attaching and starting
// transactions, built from the names the program keeps. Unknown names throw
// DatabaseUsageError: a misspelt option must not silently give other behaviour. A value
// the database cannot take (a user name outside Windows-1250, say) is a DatabaseError.

// Version 3 block with one byte per name, in the listed order ("isc_tpb_read",
// "isc_tpb_wait", ...); no names give an empty block, meaning the server default.
// "isc_tpb_lock_timeout=<seconds>" (1 to 32767) bounds the wait of "isc_tpb_wait".
QByteArray transactionParameterBlock(const QStringList& names);

// Version 1 block from lines "name=value" (user_name, password, sql_role_name,
// lc_ctype); values go as Windows-1250 bytes.
QByteArray databaseParameterBlock(const QStringList& lines);
