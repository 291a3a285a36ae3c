#pragma once

#include <QString>

// Handles an error that escaped every operation and reached the message loop.
// reporterClass names the object that was handling the event, osError is the
// operating system's last error number at that moment.
//
// A lost server connection shows up as "Transaction is not active": the program
// cannot go on safely, so the user is asked whether to close it at once (exit
// code 1, nothing saved). Any other error is reported and the program goes on.
void handleUnexpectedError(const QString& reporterClass, const QString& message, int osError);

// The lost-connection path of the handler: the log line "[0000731233]  " with the message
// and the detail, and the question whether to end the program; yes ends it at once (exit
// code 1, nothing saved), no returns.
void askAfterLostConnection(const QString& reporterClass, const QString& message, int osError);

// A fault of the program (a DatabaseUsageError): reported as any other unexpected error,
// and never taken for a lost connection, whatever its text says.
void handleProgramFault(const QString& reporterClass, const QString& message, int osError);
