#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The program's database, declared once: the tables with their columns and
// keys, the key generators, the settings in SYSTEM and the initial rows. The creation
// script is built from this declaration; nothing else spells the schema out again.
namespace schema {

// The structure version a new database is created with, kept in SYSTEM as
// UPDAT/DBUPDATEDTO. The upgrade steps at start-up bring every database, a new one
// included, further: to 4 (indexes and exact amounts), which no part of the program
// requires.
constexpr int kStructureVersion = 3;

enum class ColumnType { Integer, Float, Char, Varchar };

struct Column {
    QString name;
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
// In the order the script creates them.
const QList<Generator>& generators();
// The generator names in the order the script sets their start values.
const QStringList& generatorSettingOrder();
// In the order the script inserts them.
const QList<SystemSetting>& systemSettings();
// The rows besides SYSTEM, in the order the script inserts them.
const QList<Row>& initialRows();

// The selectable key procedure and its one parameter and result.
inline constexpr const char* kKeyProcedure = "GET_KEY";
inline constexpr const char* kKeyProcedureInput = "GENTYPE";
inline constexpr const char* kKeyProcedureOutput = "NEWKEY";

}  // namespace schema
