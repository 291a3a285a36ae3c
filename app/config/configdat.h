#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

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

// Writes the file anew, readable and writable by its owner only, through a temporary
// file renamed into place; a refused password or a failed write leaves it untouched.
bool writePassword(const QString& filePath, const QString& password, QString* error);

}  // namespace configdat
