#pragma once

#include <QString>

#include "tfibquery.h"

class TFIBDatabase;
class TFIBTransaction;

// One table's insert, prepared once and run row after row: the insert text of the
// program's own update holder (DBFUZlecenia, DBFUPozycje, ...), so that generated rows
// go in as the program writes them, text converted to Windows-1250 by the layer.
// Every parameter must be set for every row: values stay set from the row before.
class RowInserter {
public:
    RowInserter(TFIBDatabase& database, TFIBTransaction& transaction,
                const QString& updateHolderName);

    // An empty text is stored as NULL, as the program's editors store an empty field.
    RowInserter& text(const char* name, const QString& value);
    RowInserter& integer(const char* name, qint64 value);
    // Whole cents: FLOAT holds them closely enough that they read back to the cent.
    RowInserter& cents(const char* name, qint64 value);
    RowInserter& floating(const char* name, double value);
    RowInserter& null(const char* name);

    void insert();
    qint64 rows() const { return m_rows; }

private:
    TFIBQuery m_query;
    qint64 m_rows = 0;
};
