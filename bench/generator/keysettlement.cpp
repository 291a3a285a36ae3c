/*
 * Brings the key generators and the order counter into line with data already written to the
 * tables. settleGenerators goes through schema::generators(), reads the highest primary key of
 * each table and the generator's current value, raises the generator when it lags, and reports
 * both. settleOrderCounter writes the last period and number into SYSTEM. firstKey gives the key
 * one past a generator's start value, and lookups of unknown tables throw std::runtime_error.
 */
#include "keysettlement.h"

#include <stdexcept>

#include "schema.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace keysettlement {

namespace {

const schema::Generator& generatorOf(const QString& table) {
    for (const schema::Generator& generator : schema::generators())
        if (generator.table == table) return generator;
    throw std::runtime_error("no key generator for " + table.toStdString());
}

// Takes the first primary-key column; value(0) gives an empty string when the table declares none.
QString keyColumn(const QString& table) {
    for (const schema::Table& declared : schema::tables())
        if (declared.name == table) return declared.primaryKey.value(0);
    throw std::runtime_error("no table " + table.toStdString());
}

qint64 readNumber(TFIBDatabase& database, TFIBTransaction& transaction, const QString& select) {
    TFIBQuery query(&database, &transaction);
    query.setSql({select});
    query.execute();
    const qint64 value = query.field(0).asInteger();
    query.close();
    return value;
}

}  // namespace

int firstKey(const QString& table) {
    return generatorOf(table).startValue + 1;
}

QList<GeneratorState> settleGenerators(TFIBDatabase& database, TFIBTransaction& transaction) {
    QList<GeneratorState> states;
    for (const schema::Generator& generator : schema::generators()) {
        GeneratorState state{generator.name, generator.table};
        // Each generator is read and settled in its own transaction. GEN_ID with step 0 reads the
        // value without moving it.
        transaction.start();
        state.highestKey = readNumber(database, transaction,
                                      QStringLiteral("SELECT MAX(%1) FROM %2")
                                          .arg(keyColumn(generator.table), generator.table));
        const QString current =
            QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(generator.name);
        // The generator is only ever raised. For example, a highest key of 120 with the generator
        // at 100 sets it to 120, so a step of 1 next gives 121. A generator already at 150 stays
        // at 150.
        if (state.highestKey > readNumber(database, transaction, current)) {
            TFIBQuery set(&database, &transaction);
            set.setGoToFirstRecordOnExecute(false);
            set.setSql({QStringLiteral("SET GENERATOR %1 TO %2")
                            .arg(generator.name)
                            .arg(state.highestKey)});
            set.execute();
        }
        // Committed, and a fresh transaction started, so the reported value is read after the
        // change has been committed.
        transaction.commit();
        transaction.start();
        state.value = readNumber(database, transaction, current);
        transaction.commit();
        states.append(state);
    }
    return states;
}

void settleOrderCounter(TFIBDatabase& database, TFIBTransaction& transaction, int lastPeriod,
                        int lastNumber) {
    transaction.start();
    TFIBQuery update(&database, &transaction);
    update.setGoToFirstRecordOnExecute(false);
    update.setSql({QStringLiteral(
        "UPDATE SYSTEM SET WARTOSC=:WARTOSC WHERE RODZAJ=:RODZAJ AND KLUCZ=:KLUCZ")});
    const QList<std::pair<QString, int>> values{{QStringLiteral("OSTMR"), lastPeriod},
                                                {QStringLiteral("NUMER"), lastNumber}};
    for (const auto& [key, value] : values) {
        update.setParamText(QStringLiteral("RODZAJ"), QStringLiteral("NRZLE"));
        update.setParamText(QStringLiteral("KLUCZ"), key);
        update.setParamText(QStringLiteral("WARTOSC"), QString::number(value));
        update.execute();
        // Each key must match exactly one row. Otherwise the update throws and the commit below is
        // not reached.
        if (update.rowsAffected() != 1)
            throw std::runtime_error("the order counter's " + key.toStdString() +
                                     " is not in SYSTEM");
    }
    transaction.commit();
}

}  // namespace keysettlement
