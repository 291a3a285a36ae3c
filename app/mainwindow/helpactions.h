#pragma once

#include <QString>

// The help menu's entries around the error log.

// Logs where the database, the data and the program are (so that a log sent to
// support says so), tells the user when the log was empty, and opens the log with
// the desktop's program for text files.
void openErrorLog(const QString& databaseLocation, const QString& programFolder);

// Opens a new mail to technical support with the log attached; nothing happens
// when this computer has no mail program.
void sendTechnicalSupportMail(const QString& supportAddress);

// Opens the user's manual beside the program; a missing manual says nothing.
void openManual(const QString& programFolder);

// The manual's path under the program's folder.
QString manualPath(const QString& programFolder);
