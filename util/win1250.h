#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one conversion between the program's QString text and the single-byte
// Windows-1250 bytes that everything outside the program holds (database,
// INI files, config.dat, error.log, CSV files).
namespace win1250 {

QByteArray encode(const QString& text);
QString decode(QByteArrayView bytes);

// True when every character of the text has a Windows-1250 byte; text that
// fails this must be refused, never stored as something else.
bool canEncode(const QString& text);

// The characters of the text that Windows-1250 cannot hold, each once, in order.
QString unencodableCharacters(const QString& text);

}  // namespace win1250
