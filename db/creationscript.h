#pragma once

#include <QString>
#include <QStringList>

// The script a new database is made from: text lines in which
// statements are separated by separator lines.
namespace creationscript {

// The separator line the script is written with. Any line containing "/*" separates.
inline constexpr const char* kSeparator =
    "/* ------------------------------------------------------------ */";

}  // namespace creationscript

// The program's creation script, built from the schema declaration: the tables, the
// generators, GET_KEY, the generators' start values, the SYSTEM rows and the initial
// rows, each statement followed by a separator line. Text constants are written in
// double quotes, as dialect 1 reads them.
QStringList creationScript();

// The statements of a script by the separator rule: every line containing "/*" ends
// the statement collected so far, which is those lines joined by line breaks; the
// separator line belongs to no statement, and lines after the last separator are
// never executed. A separator with nothing but blank lines before it ends no statement.
QStringList scriptStatements(const QStringList& lines);
