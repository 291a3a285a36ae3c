#pragma once

#include <QString>
#include <QStringList>

// Writes the lines as a Windows-1250 text file with Windows line ends, one line per
// line. The text goes to a temporary file beside the target that replaces it only once
// it is complete, so a failed write leaves an earlier file as it was. false when the
// file could not be written, or when a line holds a character Windows-1250 has not.
bool writeWindowsTextFile(const QString& path, const QStringList& lines);
