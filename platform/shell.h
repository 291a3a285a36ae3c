#pragma once

#include <QString>

namespace platform {

// Asks the desktop to open the file with the program associated with its type.
// Returns false when the file does not exist or nothing could be started; callers
// decide whether to say so.
bool openWithAssociatedProgram(const QString& filePath);

// Starts a command line without waiting for it. The line is split as a shell
// would split it (quotes keep blanks together), except that an empty quoted argument
// ("") is dropped. Returns false when it did not start.
bool startDetachedCommandLine(const QString& commandLine, const QString& workingFolder = {});

// Opens the user's mail program with a new message for the user to send.
// Uses xdg-email; returns false, doing nothing, when that is not installed.
bool composeMail(const QString& recipient, const QString& subject, const QString& attachmentPath);

}  // namespace platform
