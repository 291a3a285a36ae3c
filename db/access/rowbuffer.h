#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

#include "fieldvalue.h"

// The fetched rows of a data set. Lists hold thousands of rows of wide VARCHAR
// columns that are mostly short or empty, so each row is kept as one block of just
// the bytes it holds: a bitmap of its NULL columns, then each other column as a
// length-prefixed Windows-1250 text or an 8-byte number. Values are decoded when
// they are read.
class RowBuffer {
public:
    enum class Kind : quint8 { Text, Integer, Float, Decimal };
    struct Column {
        Kind kind = Kind::Text;
        int decimals = 0;  // Decimal only: the number is stored unscaled
    };

    explicit RowBuffer(std::vector<Column> columns = {});

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rowStarts.size()); }
    void clear();

    // A row is written column by column, in order, between beginRow() and endRow().
    void beginRow();
    void addNull();
    void addText(QByteArrayView bytes);
    void addNumber(qint64 value);  // Integer and Decimal columns
    void addFloat(double value);
    void endRow();

    FieldValue value(int row, int column) const;

    // The memory the rows take, reserve included.
    qsizetype byteCount() const;

private:
    const char* columnStart(int row, int column) const;

    std::vector<Column> m_columns;
    qsizetype m_bitmapBytes = 0;
    std::vector<char> m_bytes;
    std::vector<qsizetype> m_rowStarts;
    qsizetype m_openRow = -1;
    int m_nextColumn = 0;
};
