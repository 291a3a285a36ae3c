/*
 * Builds the SQL text of a new database from the schema declarations and splits such a script back
 * into statements. createTable, createKeyProcedure and insert each give the lines of one
 * statement. creationScript orders them: tables and indexes first, then generators and the key
 * procedure that reads them, then the generators' start values, and last the data rows. Each
 * statement is followed by the separator line. columnTypeSql and createIndexSql give text that
 * other code shares through the header.
 */
#include "creationscript.h"

#include <algorithm>

#include "schema.h"

namespace {

// In dialect 1 a double-quoted text is a string constant; a quote inside is doubled.
QString literal(const QVariant& value) {
    // Only Int values are written bare; any other type goes through toString and is quoted. For
    // example, 5 gives 5 and a"b gives "a""b".
    if (value.typeId() == QMetaType::Int) return QString::number(value.toInt());
    QString text = value.toString();
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QStringList createTable(const schema::Table& table) {
    QStringList lines = {QStringLiteral("CREATE TABLE %1 (").arg(table.name)};
    for (const schema::Column& column : table.columns) {
        // Columns declared for a later structure version are left out.
        if (column.since > schema::kStructureVersion) continue;
        // Every column line ends with a comma, which the PRIMARY KEY line that always follows
        // makes valid.
        lines.append(QStringLiteral("    %1 %2%3,")
                         .arg(column.name,
                              columnTypeSql(table.name, column, schema::kStructureVersion),
                              column.required ? QStringLiteral(" NOT NULL") : QString()));
    }
    // Key columns ID and KIND give "PRIMARY KEY (ID, KIND)".
    lines.append(QStringLiteral("    PRIMARY KEY (%1)").arg(table.primaryKey.join(", ")));
    lines.append(QStringLiteral(");"));
    return lines;
}

// Selectable: a key is read as the one row of "SELECT NEWKEY FROM GET_KEY(:GENTYPE)",
// and an unknown type gives no row at all. The body ends without a semicolon.
QStringList createKeyProcedure() {
    // The output starts at -1, but an input matching no IF never reaches SUSPEND, so the select
    // returns no row.
    QStringList lines = {
        QStringLiteral("CREATE PROCEDURE %1 (%2 INTEGER)")
            .arg(schema::kKeyProcedure, schema::kKeyProcedureInput),
        QStringLiteral("RETURNS (%1 INTEGER)").arg(schema::kKeyProcedureOutput),
        QStringLiteral("AS"),
        QStringLiteral("BEGIN"),
        QStringLiteral("    %1 = -1;").arg(schema::kKeyProcedureOutput),
    };
    QList<schema::Generator> byType = schema::generators();
    // The IF blocks are written in ascending keyType order, whatever order generators() lists them
    // in.
    std::sort(byType.begin(), byType.end(),
              [](const auto& a, const auto& b) { return a.keyType < b.keyType; });
    for (const schema::Generator& generator : byType) {
        lines.append(QStringLiteral("    IF (%1 = %2) THEN")
                         .arg(schema::kKeyProcedureInput)
                         .arg(generator.keyType));
        lines.append(QStringLiteral("    BEGIN"));
        // GEN_ID with step 1 advances the generator and returns its new value, so every call gives
        // a fresh key, and SUSPEND emits it as the row.
        lines.append(QStringLiteral("        %1 = GEN_ID(%2, 1);")
                         .arg(schema::kKeyProcedureOutput, generator.name));
        lines.append(QStringLiteral("        SUSPEND;"));
        lines.append(QStringLiteral("    END"));
    }
    lines.append(QStringLiteral("END"));
    return lines;
}

QStringList insert(const QString& table, const QStringList& columns, const QVariantList& values) {
    QStringList texts;
    for (const QVariant& value : values) texts.append(literal(value));
    return {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                .arg(table, columns.join(", "), texts.join(", "))};
}

}  // namespace

QStringList creationScript() {
    QList<QStringList> statements;
    for (const schema::Table& table : schema::tables()) statements.append(createTable(table));
    // The same version filter as for columns.
    for (const schema::Index& index : schema::indexes())
        if (index.since <= schema::kStructureVersion)
            statements.append({createIndexSql(index) + QLatin1Char(';')});
    for (const schema::Generator& generator : schema::generators())
        statements.append({QStringLiteral("CREATE GENERATOR %1;").arg(generator.name)});
    statements.append(createKeyProcedure());
    // Generators are set in the order this list names them. A name matching no generator writes
    // nothing, and a generator missing from the list gets no SET GENERATOR.
    for (const QString& name : schema::generatorSettingOrder()) {
        for (const schema::Generator& generator : schema::generators())
            if (generator.name == name)
                statements.append({QStringLiteral("SET GENERATOR %1 TO %2;")
                                       .arg(generator.name)
                                       .arg(generator.startValue)});
    }
    for (const schema::SystemSetting& setting : schema::systemSettings())
        statements.append(insert(QStringLiteral("SYSTEM"), {"RODZAJ", "KLUCZ", "WARTOSC"},
                                 {setting.kind, setting.key, setting.value}));
    for (const schema::Row& row : schema::initialRows())
        statements.append(insert(row.table, row.columns, row.values));

    QStringList lines;
    for (const QStringList& statement : statements) {
        lines.append(statement);
        // A separator follows the last statement too. Without it, scriptStatements would drop that
        // statement.
        lines.append(QString::fromLatin1(creationscript::kSeparator));
    }
    return lines;
}

QString columnTypeSql(const QString& table, const schema::Column& column, int version) {
    // The type comes from typeAt for the given version, not from the column alone.
    switch (schema::typeAt(table, column, version)) {
        case schema::ColumnType::Integer:
            return QStringLiteral("INTEGER");
        case schema::ColumnType::Float:
            return QStringLiteral("FLOAT");
        case schema::ColumnType::DoublePrecision:
            return QStringLiteral("DOUBLE PRECISION");
        case schema::ColumnType::Char:
            return QStringLiteral("CHAR(%1)").arg(column.length);
        case schema::ColumnType::Varchar:
            return QStringLiteral("VARCHAR(%1)").arg(column.length);
    }
    // A value outside the listed enumerators gives an empty string.
    return {};
}

QString createIndexSql(const schema::Index& index) {
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.descending ? QStringLiteral("DESCENDING ") : QString(), index.name, index.table,
             index.columns.join(QStringLiteral(", ")));
}

QStringList scriptStatements(const QStringList& lines) {
    QStringList statements;
    QStringList collected;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1String("/*"))) {
            collected.append(line);
            continue;
        }
        const QString statement = collected.join(QLatin1Char('\n'));
        // Blank-only text is dropped, but the collected lines are cleared either way.
        if (!statement.trimmed().isEmpty()) statements.append(statement);
        collected.clear();
    }
    // Lines gathered after the last separator are still in collected and are not returned.
    return statements;
}
