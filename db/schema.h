#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The program's database, declared once: the tables with their columns and
// keys, the indexes, the key generators, the settings in SYSTEM and the initial rows,
// with the structure version that brought each column, column type and index. The
// creation script and the upgrade steps are built from this declaration; nothing else
// spells the schema out again.
namespace schema {

// The structure version a new database is created with, kept in SYSTEM as
// UPDAT/DBUPDATEDTO: the creation script makes what the declaration gives this version
// and the ones before, and no more. The upgrade steps at start-up bring every database,
// a new one included, further: to 4 (indexes and exact amounts), which no part of the
// program requires.
constexpr int kStructureVersion = 3;

enum class ColumnType { Integer, Float, DoublePrecision, Char, Varchar };

struct Column {
    QString name;
    // The type at the latest structure version; typeChanges() give the earlier ones.
    ColumnType type;
    int length = 0;  // CHAR and VARCHAR only
    bool required = false;
    // The structure version that brought the column; a database upgraded to that
    // version got it by the upgrade, without NOT NULL.
    int since = 1;
};

struct Table {
    QString name;
    QList<Column> columns;
    QStringList primaryKey;
};

// A column whose type an upgrade changed: a database below `version` has it as `before`.
// Lengths never changed.
struct TypeChange {
    QString table;
    QString column;
    int version;
    ColumnType before;
};

// An index besides the keys.
struct Index {
    QString name;
    QString table;
    QStringList columns;
    bool descending;
    // The structure version that brought the index.
    int since;
};

struct Generator {
    QString name;
    QString table;  // whose keys it gives
    int keyType;    // the GENTYPE of GET_KEY that increments it
    int startValue;
};

// A SYSTEM setting with the value a new database starts with.
struct SystemSetting {
    QString kind;   // RODZAJ
    QString key;    // KLUCZ
    QString value;  // WARTOSC
};

// One initial row: the columns given and their values (whole numbers or text); the
// other columns stay NULL.
struct Row {
    QString table;
    QStringList columns;
    QVariantList values;
};

// In the order the script creates them.
const QList<Table>& tables();
// In the order the upgrade makes them.
const QList<TypeChange>& typeChanges();
// In the order the script and the upgrade create them.
const QList<Index>& indexes();
// In the order the script creates them.
const QList<Generator>& generators();
// The generator names in the order the script sets their start values.
const QStringList& generatorSettingOrder();
// In the order the script inserts them.
const QList<SystemSetting>& systemSettings();
// The rows besides SYSTEM, in the order the script inserts them.
const QList<Row>& initialRows();

// The column's type in a database at the given structure version.
ColumnType typeAt(const QString& table, const Column& column, int version);
// The declared column of the table; a name the declaration lacks is an error in the
// program itself (std::logic_error).
const Column& declaredColumn(const QString& table, const QString& name);

// The selectable key procedure and its one parameter and result.
inline constexpr const char* kKeyProcedure = "GET_KEY";
inline constexpr const char* kKeyProcedureInput = "GENTYPE";
inline constexpr const char* kKeyProcedureOutput = "NEWKEY";

}  // namespace schema
