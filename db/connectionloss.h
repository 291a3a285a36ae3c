#pragma once

#include <QString>
#include <functional>

class DatabaseError;

// What the program does when an operation finds the connection to the server gone. The
// operations know only that it is not theirs to report: one lost connection shows up in
// every statement that follows, and the user is to hear of it once, not once a statement.
// The program installs the handler; without one a lost connection is reported like any
// other database error.
namespace connectionloss {

// Gets the server's text and the class of the object that met it.
using Handler = std::function<void(const QString& message, const QString& reporterClass)>;
void setHandler(Handler handler);

// True when the error is a lost connection and the handler took it: the caller reports
// nothing more (it still cleans up). False for every other error, and without a handler.
bool takeOver(const DatabaseError& error,
              const QString& reporterClass = QStringLiteral("TmyDataBase"));

}  // namespace connectionloss
