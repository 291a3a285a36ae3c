/*
 * Sets up the database the list and lookup tests read, and the helpers they share. listRows
 * supplies the inserted rows, and ListsDatabaseTest creates the database once per suite and starts
 * a fresh transaction for each test. setParameters binds a QVariantMap onto a statement according
 * to each value's type, and columnTexts reads one column from an opened data set. Expected keys
 * and values in the tests are traced from these rows, so changing a row means revisiting those
 * expectations.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include "coretest.h"
#include "tfibdataset.h"
#include "tfibquery.h"

// A few rows of every table, chosen so that each filter keeps some rows and drops
// others, no column is in key order already, and some joins find nothing.
inline QStringList listRows() {
    // Some rows carry deliberate gaps. FIRMY 5 has RDKON -1 and USLUGI 3 has 0 where the others
    // hold 105 or 106. Employee Z3 has a NULL NIP and an empty IMIE, and POZYCJE 3 and HISTORIA 2
    // have a NULL employee.
    return {
        // Dictionaries besides the fixed entries.
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (101, 'RDKON', 'Hurtownia')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (102, 'RDKON', 'Detal')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (103, 'RDTER', 'Spotkanie')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (104, 'RDTER', 'Odbiór')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (105, 'RDUSL', 'Oprawa')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (106, 'RDUSL', 'Druk')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS, UZUP1) VALUES (107, 'RDZLE', 'Zwykłe', 'z')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (108, 'RDZLE', 'Pilne')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (109, 'NAZZL', 'Ulotki')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (110, 'NAZZL', 'Plakaty')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (111, 'NAZPO', 'Projekt')",
        "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (112, 'NAZPO', 'Korekta')",

        "INSERT INTO OSOBOWA (NREWID, NIP, NAZWISKO, IMIE, MIASTO, TELEFON, KONTAKT, EMAIL) "
        "VALUES ('E1', '333', 'Nowak', 'Jan', 'Kraków', '600', 'ul. Długa 1', 'jan@x.pl')",
        "INSERT INTO OSOBOWA (NREWID, NIP, NAZWISKO, IMIE, MIASTO, TELEFON, KONTAKT, EMAIL) "
        "VALUES ('A7', '111', 'Kowalska', 'Anna', 'Gdańsk', '700', 'ul. Polna 2', 'anna@x.pl')",
        "INSERT INTO OSOBOWA (NREWID, NIP, NAZWISKO, IMIE, TELEFON, EMAIL) "
        "VALUES ('Z3', NULL, 'Zieliński', '', '500', 'b@x.pl')",

        "INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, KODPOCZT, MIASTO, NIP, NIPUE, TELEFON, WWW, "
        "NIEUCZCIWY) VALUES (3, 102, 'Gamma Serwis', '30-001', 'Kraków', '1234567890', 'PL9', "
        "'12 300', 'gamma.pl', 'N')",
        "INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, KODPOCZT, MIASTO, NIP, NIPUE, TELEFON, WWW, "
        "NIEUCZCIWY) VALUES (4, 101, 'alfa druk', '80-001', 'Gdańsk', '9876543210', 'PL1', "
        "'58 100', 'alfa.pl', 'T')",
        "INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA, KODPOCZT, MIASTO, NIP, NIPUE, TELEFON, WWW, "
        "NIEUCZCIWY) VALUES (5, -1, 'Beta', NULL, 'krosno', '5551234', NULL, '13 200', NULL, "
        "'N')",

        "INSERT INTO USLUGI VALUES (1, 2, 106, 'Papier A4', 'ryza', 10, 2.3, 12.3, 3, 5, 'T')",
        "INSERT INTO USLUGI VALUES (2, 1, 105, 'Druk cyfrowy', NULL, 100, 23, 123, 0, 0, 'T')",
        "INSERT INTO USLUGI VALUES (3, 3, 0, 'Archiwum', 'stare', 1, 0, 1, 7, 2, 'N')",

        // Order 3 has no order date and no caretaker; order 4 has no kind.
        "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, NRZLECENIA, "
        "RDZLE, NAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, STATU, CZYZAPLACONO, DOZAPLATY, "
        "TERMINPLAT, NETTO, VAT, BRUTTO) VALUES (1, 3, 3, 'E1', 2, '2/03/2010', 107, 'Ulotki', "
        "20100301, 20100310, 0, 4, 'N', 100, 20100320, 100, 23, 123)",
        "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, NRZLECENIA, "
        "RDZLE, NAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, STATU, CZYZAPLACONO, DOZAPLATY, "
        "TERMINPLAT, NETTO, VAT, BRUTTO) VALUES (2, 1, 4, 'A7', 1, '1/03/2010', 108, 'Plakaty', "
        "20100315, 20100401, 20100330, 6, 'T', 0, 0, 50, 11.5, 61.5)",
        "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, NRZLECENIA, "
        "RDZLE, NAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, STATU, CZYZAPLACONO, DOZAPLATY, "
        "TERMINPLAT, NETTO, VAT, BRUTTO) VALUES (3, 4, 5, NULL, 0, '4/04/2010', 107, "
        "'Wizytówki', NULL, 0, 0, 5, 'N', 40, 20100101, 40, 0, 40)",
        "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, NRZLECENIA, "
        "RDZLE, NAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, STATU, CZYZAPLACONO, DOZAPLATY, "
        "TERMINPLAT, NETTO, VAT, BRUTTO) VALUES (4, 2, 3, 'Z3', 1, '3/04/2010', 0, 'Katalog', "
        "20100410, 20100505, 0, 7, 'N', 0, 0, 10, 2.3, 12.3)",

        "INSERT INTO POZYCJE VALUES (1, 'E1', 1, 2, 2, 'Projekt', 'a', 8, 20100302, 20100305, "
        "1, 60, 13.8, 73.8)",
        "INSERT INTO POZYCJE VALUES (2, 'A7', 1, 1, 1, 'Druk', NULL, 9, 20100301, 20100308, 2, "
        "40, 9.2, 49.2)",
        "INSERT INTO POZYCJE VALUES (3, NULL, 2, 0, 5, 'Korekta', 'c', 11, 0, 0, 0.5, 0, 0, 0)",
        "INSERT INTO POZYCJE VALUES (4, 'Z3', 1, 0, 3, 'Oprawa', 'b', 10, 20100303, 20100301, "
        "4, 5, 1.15, 6.15)",

        // Deadline 5 belongs to an order that no longer exists.
        "INSERT INTO TERMINY VALUES (1, 1, 20100305, 103, 'Spotkanie z klientem', 'sala 2', 'T')",
        "INSERT INTO TERMINY VALUES (2, 1, 20100320, 104, 'Odbiór', '', 'N')",
        "INSERT INTO TERMINY VALUES (3, 2, 20100401, 0, 'Faktura', NULL, 'T')",
        "INSERT INTO TERMINY VALUES (4, 3, 20100215, 103, 'Telefon', 'x', 'T')",
        "INSERT INTO TERMINY VALUES (5, 9, 20100502, 104, 'Archiwum', 'y', 'N')",

        "INSERT INTO HISTORIA VALUES (1, 'E1', 1, 20100303, 'Rozmowa', 'opis a')",
        "INSERT INTO HISTORIA VALUES (2, NULL, 1, 0, 'Wysyłka', NULL)",
        "INSERT INTO HISTORIA VALUES (3, 'A7', 2, 20100316, 'Odbiór', 'opis c')",
        "INSERT INTO HISTORIA VALUES (4, 'Z3', 1, 20100302, 'Kontakt', 'opis b')",

        "INSERT INTO USERZY VALUES ('jan', 'haslo1', 'Jan Nowak', 'N')",
        "INSERT INTO UPRAWNIENIA VALUES ('jan', '1')",
        "INSERT INTO UPRAWNIENIA VALUES ('jan', '2')",
        "INSERT INTO UPRAWNIENIA VALUES ('jan', '12')",
        "INSERT INTO NOTATKI VALUES (1, '01-03-2010', 'Zadzwonić', NULL)",
    };
}

// One new program database with the rows above, shared by the tests of a fixture.
// Each test reads in a read-committed read transaction, as the program's lists do.
class ListsDatabaseTest : public SharedDatabaseTest {
protected:
    // Runs once per suite, before any test's SetUp, so every test in the suite reads the same
    // rows. Their read-only transactions cannot change them for the next test.
    static void SetUpTestSuite() { createDatabase({}, listRows()); }

    // Each test object has its own transaction, started here before the test body opens anything
    // on it.
    void SetUp() override { transaction.start(); }

    // Read-only, waiting on lock conflicts, and seeing changes others have committed.
    TFIBTransaction transaction{&database,
                                {"isc_tpb_read", "isc_tpb_wait", "isc_tpb_read_committed"}};
};

// Parameter values set as the program sets them: whole numbers as integers, amounts as
// floating numbers, the rest as text.
inline void setParameters(BoundStatement& statement, const QVariantMap& values) {
    // Each entry is bound under its key. For example, {"RDKON", 101} is bound as an integer and
    // {"NAZWA", "%ALFA%"} as text. Any other type, such as a bool, goes through toString.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        switch (it.value().typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
                statement.setParamInteger(it.key(), it.value().toLongLong());
                break;
            case QMetaType::Double:
                statement.setParamFloat(it.key(), it.value().toDouble());
                break;
            default:
                statement.setParamText(it.key(), it.value().toString());
        }
    }
}

// The values of one column over all rows, in the order the data set returns them.
inline QStringList columnTexts(TFIBDataSet& dataSet, const QString& column) {
    QStringList values;
    // Fetching all first makes recordCount count every row, not only those fetched so far.
    dataSet.fetchAll();
    const int index = dataSet.fieldIndex(column);
    // trimmed drops surrounding blanks, so a padded value compares equal to the plain text in an
    // expectation.
    for (int row = 0; row < dataSet.recordCount(); ++row)
        values.append(dataSet.value(row, index).asString().trimmed());
    return values;
}
