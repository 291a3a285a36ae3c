#pragma once

#include <QList>
#include <QString>

class TFIBDatabase;
class TFIBTransaction;

// The generator writes its keys itself, from where GET_KEY would begin; afterwards
// every generator is moved past the highest key of its table, so that the program's
// next GET_KEY hands out a key nobody holds.
namespace keysettlement {

// The first key GET_KEY would give for the table in a new database.
int firstKey(const QString& table);

struct GeneratorState {
    QString generator;
    QString table;
    qint64 highestKey = 0;  // 0 for an empty table
    qint64 value = 0;       // the generator's value after the settlement
};

// Sets every generator of the schema to the highest key of its table when that is
// higher, and reads the values back. Runs in transactions of its own.
QList<GeneratorState> settleGenerators(TFIBDatabase& database, TFIBTransaction& transaction);

// Stores the order counter as if the last order had taken its number through the
// program: its period (yyyymm) and its number within that period.
void settleOrderCounter(TFIBDatabase& database, TFIBTransaction& transaction, int lastPeriod,
                        int lastNumber);

}  // namespace keysettlement
