/*
 * Test helpers that write a fixed shop data set into a fresh database and read any database back
 * as text lines, so that two databases compare with one equality. fillWithOrders connects through
 * FreshDatabase and commits all its rows in one transaction, then sets the generator in a second.
 * databaseContents connects by location with FreshDatabase's connection parameters. It finds the
 * user tables and generators in the system tables and turns every value into text that keeps its
 * kind. Both readers share a single query object, which column closes after each use so the next
 * statement can reuse it.
 */
#include "databasecontents.h"

#include "freshdatabase.h"
#include "tfibdatabase.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// All statements share one transaction, so the rows appear only at the final commit. One query
// object is reused by swapping its SQL.
void runCommitted(TFIBDatabase& database, const QStringList& statements) {
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);
    for (const QString& statement : statements) {
        query.setSql({statement});
        query.execute();
    }
    transaction.commit();
}

// The kind is part of the text, so the integer 7 and the text '7' never compare equal. Quotes keep
// a padded CHAR value's trailing blanks visible. Seventeen significant digits show any bit of a
// double, so 0.1 reads as 0.10000000000000001.
QString valueText(const FieldValue& value) {
    switch (value.kind()) {
        case FieldValue::Kind::Null:
            return QStringLiteral("NULL");
        case FieldValue::Kind::Text:
            return QLatin1Char('\'') + value.asString() + QLatin1Char('\'');
        case FieldValue::Kind::Integer:
            return QString::number(value.asInteger());
        case FieldValue::Kind::Float:
            return QString::number(value.asFloat(), 'g', 17);
    }
    return {};
}

// Returns the first field of every row, trimmed, because system table names come back padded with
// blanks. The query is closed before returning so the caller can give it new SQL.
QStringList column(TFIBQuery& query, const QString& select) {
    QStringList values;
    query.setSql({select});
    for (query.execute(); !query.eof(); query.next()) values << query.field(0).asString().trimmed();
    query.close();
    return values;
}

}  // namespace

void fillWithOrders(const FreshDatabase& fresh) {
    TFIBDatabase database;
    fresh.connect(database);
    QStringList statements = {
        "INSERT INTO FIRMY (IDFIRMY, NAZWA, MIASTO, ADRES) VALUES (2, 'Zakład Poligraficzny "
        "„Żuraw”', 'Łódź', 'ul. Źródlana 7')",
        "INSERT INTO FIRMY (IDFIRMY, NAZWA, MIASTO) VALUES (3, 'Ślusarstwo Gęś', 'Gdańsk')",
        "INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('007', 'Woźniak', 'Łucja')",
        "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, VAT, BRUTTO, AKT) VALUES (7, 1, "
        "'Skanowanie źródeł', 10.01, 2.3, 12.31, 'T')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (201, 'RDTER', 'Telefon do klienta')"};
    // For n = 1 the order goes to contractor 3 (2 + 1 % 2) with status 5 (4 + 1 % 4), net 1.1 and
    // gross 1.33. For n = 2 it goes to contractor 2 with status 6. Each order gets one position,
    // deadline and history row under the same id.
    for (int n = 1; n <= 40; ++n) {
        statements << QStringLiteral(
                          "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, STATU, "
                          "DATAZLECENIA, TERMIN, NAZWA, CZYZAPLACONO, DOZAPLATY, NETTO, VAT, "
                          "BRUTTO) VALUES (%1, %1, %2, '%1/03/2010', %3, 20100301, 20100320, "
                          "'Ulotki żółte nr %1 – zaĄŻÓŁĆ', 'N', 0, %4, 0.23, %5)")
                          .arg(n)
                          .arg(2 + n % 2)
                          .arg(4 + n % 4)
                          .arg(n + 0.1)
                          .arg(n + 0.33)
                   << QStringLiteral(
                          "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, WYKONAWCA, IDUSLUGI, LP, "
                          "NAZWA, STATP) VALUES (%1, %1, '007', 7, 1, 'Projekt „świąteczny”', 8)")
                          .arg(n)
                   << QStringLiteral(
                          "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, "
                          "OPISTERMINU, AKT) VALUES (%1, %1, 20100315, 201, 'Zadzwonić', 'T')")
                          .arg(n)
                   << QStringLiteral(
                          "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, WYKONAWCA, "
                          "DATACZYNNOSCI, NAZWA) VALUES (%1, %1, '007', 20100305, 'Wysłano "
                          "próbę')")
                          .arg(n);
    }
    runCommitted(database, statements);
    // Set to the highest order id, so the restore must also bring back a generator value, not only
    // rows.
    runCommitted(database, {"SET GENERATOR G_ZLECENIA TO 40"});
    // Disconnects so the embedded engine of this process no longer holds the file when gbak opens
    // it.
    database.setConnected(false);
}

QStringList databaseContents(const QString& location) {
    TFIBDatabase database;
    database.setLocation(location);
    database.parameters() = FreshDatabase::connectionParameters();
    database.setConnected(true);
    TFIBTransaction transaction(&database);
    transaction.start();
    TFIBQuery query(&database, &transaction);

    QStringList contents;
    const QStringList tables =
        column(query, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE "
                                     "RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    for (const QString& table : tables) {
        QStringList rows;
        query.setSql({QStringLiteral("SELECT * FROM %1").arg(table)});
        for (query.execute(); !query.eof(); query.next()) {
            QStringList values;
            for (int i = 0; i < query.fieldCount(); ++i) values << valueText(query.field(i));
            rows << table + QLatin1Char(' ') + values.join(QLatin1Char('|'));
        }
        query.close();
        // Sorted because SELECT * promises no order, and a restored table may return its rows
        // differently.
        rows.sort();
        contents << rows;
    }
    const QStringList generators =
        column(query, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE "
                                     "RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
    for (const QString& generator : generators) {
        // GEN_ID with step 0 reads the generator without moving it, giving lines such as
        // G_ZLECENIA=40.
        contents << generator + QLatin1Char('=') +
                        column(
                            query,
                            QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(generator))
                            .value(0);
    }
    // Released here so a later backup or restore can open the same file.
    transaction.commit();
    database.setConnected(false);
    return contents;
}
