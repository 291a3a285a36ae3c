#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QSaveFile;

// "config.dat": the database password, scrambled with TVXCrypt, in one record of 257
// bytes: the scrambled length, 255 bytes for the scrambled password and its filler, and
// the length again.
namespace configdat {

inline constexpr qsizetype kRecordSize = 257;
inline constexpr qsizetype kMaxPasswordBytes = 255;

// Empty when the password can be stored; otherwise why not: it takes more than 255
// bytes, or holds characters Windows-1250 does not have. Cutting it short or
// replacing characters would store a password that no longer opens the database.
QString passwordRefusal(const QString& password);

// The password of the record in the file; the length is the one at offset 256. A
// missing or short file gives nothing and the reason in *error.
std::optional<QString> readPassword(const QString& filePath, QString* error);

// Writes the file anew through a temporary file renamed into place, with the rights of
// protectRecordFile; a refused password or a failed write leaves it untouched.
bool writePassword(const QString& filePath, const QString& password, QString* error);

// Gives a file being written in place of filePath its rights: readable and writable by
// its owner only, unless the folder is writable by its group (a data folder that the
// users of one computer share): then that group may read it too, or no other user
// could start the program.
bool protectRecordFile(QSaveFile& out, const QString& filePath);

}  // namespace configdat
