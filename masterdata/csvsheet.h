#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A CSV sheet as the employee import reads it: every record of the file with its fields,
// and the line of the file each record starts on (a quoted field may run over several
// lines).
struct CsvSheet {
    QList<QStringList> rows;
    QList<int> lines;
    // The largest number of fields of any record.
    int columnCount = 0;
};

// What makes a file no sheet: the text says why, the line where.
struct CsvFailure {
    QString text;
};

namespace csvsheet {

// Files above this size are no list of employees; reading them would only tie the
// program up.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// The text of the file's bytes: UTF-8 or UTF-16 with a byte-order mark, UTF-8 without
// one when the bytes are valid UTF-8, else Windows-1250, the system's code page.
QString decode(const QByteArray& bytes);

// Splits the text into records of fields. A field that starts with a double quote runs
// to the next double quote that is not doubled; inside it the separator and line breaks
// are text and a doubled quote is one quote. A quote inside an unquoted field is text.
// An empty line is a record of one empty field; the line break that ends the file opens
// no record. A quoted field that never ends, or a NUL character (a binary file), is a
// failure.
std::optional<CsvSheet> parse(const QString& text, QChar separator, CsvFailure* failure);

// The sheet written back as CSV: every cell in double quotes, a quote inside doubled,
// cells separated by ";", records by CR LF, in Windows-1250.
QByteArray write(const QList<QStringList>& rows);

}  // namespace csvsheet
