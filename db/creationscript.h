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

namespace schema {
struct Column;
struct Index;
}  // namespace schema

// The program's creation script, built from the schema declaration as it stands at
// schema::kStructureVersion (what later versions bring is the upgrade steps' to make):
// the tables, their indexes, the generators, GET_KEY, the generators' start values, the
// SYSTEM rows and the initial rows, each statement followed by a separator line. Text
// constants are written in double quotes, as dialect 1 reads them.
QStringList creationScript();

// The statements of a script by the separator rule: every line containing "/*" ends
// the statement collected so far, which is those lines joined by line breaks; the
// separator line belongs to no statement, and lines after the last separator are
// never executed. A separator with nothing but blank lines before it ends no statement.
QStringList scriptStatements(const QStringList& lines);

// The text the creation script and the upgrade steps both write for a declared piece,
// so that the two make the same structure. A column's type as a database at the given
// structure version has it, as "DOUBLE PRECISION" or "VARCHAR(20)".
QString columnTypeSql(const QString& table, const schema::Column& column, int version);
// "CREATE [DESCENDING ]INDEX name ON table (column, ...)", without a semicolon.
QString createIndexSql(const schema::Index& index);
