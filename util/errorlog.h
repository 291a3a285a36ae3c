#pragma once

#include <QString>

// The error log "debug/error.log" in the data folder, read by support staff, and
// the one way every operation reports an error: a window for the user and a line
// in the log carrying the operation's own code.
namespace errorlog {

// The data folder whose debug/ sub-folder holds the log; set once at start-up.
void setDataFolder(const QString& dataFolder);
QString dataFolder();
QString logFilePath();

// Appends "yyyy.mm.dd hh:nn:ss  " + text. Never fails loudly: a log that cannot
// be written is simply not written.
void writeLine(const QString& text);

// The code padded with zeros to ten digits; longer codes stay as they are.
QString formatCode(qint64 code);

// Shows "Błąd" with the text (after the standard preamble when withPrefix is set)
// and logs "[code]  text". The window is shown even when the log cannot be written.
void reportError(const QString& text, bool withPrefix, qint64 code);

// The window of the error report, which lives with the program's windows
// (installErrorWindow() in errorwindow.h): the layers below them report without knowing
// any window. Without one a report fails loudly rather than leave the user unaware.
using ErrorWindow = void (*)(const QString& title, const QString& text);
void setErrorWindow(ErrorWindow window);

}  // namespace errorlog
