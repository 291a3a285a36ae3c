/*
 * Stores fetched rows in one flat byte vector and keeps each row's start offset in a second
 * vector. Each row begins with a bitmap of its NULL columns, followed by only its non-NULL values.
 * Rows are written through beginRow, the add methods in column order, and endRow. value() walks a
 * row's earlier columns to find where the wanted one begins, then decodes it. Text lengths use a
 * variable-width encoding of seven bits per byte.
 */
#include "rowbuffer.h"

#include <cstring>

#include "win1250.h"

namespace {

// Lengths take one byte up to 127, so a short text costs one byte more than itself.
void appendLength(std::vector<char>& bytes, quint32 length) {
    // Seven bits go in each byte, low bits first, with the high bit set while more bytes follow.
    // For example 300 is written as AC 02.
    while (length >= 0x80) {
        bytes.push_back(char(0x80 | (length & 0x7F)));
        length >>= 7;
    }
    bytes.push_back(char(length));
}

// Moves p past the length bytes it reads, so afterwards the caller's pointer is at the text's
// first byte.
quint32 readLength(const char*& p) {
    quint32 length = 0;
    int shift = 0;
    for (;;) {
        const auto byte = quint8(*p++);
        length |= quint32(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return length;
        shift += 7;
    }
}

template <typename T>
T readRaw(const char* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T>
void appendRaw(std::vector<char>& bytes, T value) {
    const auto* p = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
}

}  // namespace

RowBuffer::RowBuffer(std::vector<Column> columns)
    : m_columns(std::move(columns)), m_bitmapBytes((qsizetype(m_columns.size()) + 7) / 8) {}

void RowBuffer::clear() {
    // Assigning an empty list would keep the reserve; a list of 100000 rows must give
    // its memory back when it is closed.
    std::vector<char>().swap(m_bytes);
    std::vector<qsizetype>().swap(m_rowStarts);
    m_openRow = -1;
    m_nextColumn = 0;
}

void RowBuffer::beginRow() {
    Q_ASSERT(m_openRow < 0);
    // The open row's offset is the first byte of its bitmap. The bitmap is filled with zeros, so
    // every column starts out as not NULL.
    m_openRow = qsizetype(m_bytes.size());
    m_bytes.resize(m_bytes.size() + m_bitmapBytes, 0);
    m_nextColumn = 0;
}

void RowBuffer::addNull() {
    Q_ASSERT(m_openRow >= 0 && m_nextColumn < columnCount());
    // Sets bit column%8 of bitmap byte column/8. A NULL column adds no bytes after the bitmap.
    m_bytes[m_openRow + m_nextColumn / 8] |= char(1 << (m_nextColumn % 8));
    ++m_nextColumn;
}

void RowBuffer::addText(QByteArrayView bytes) {
    Q_ASSERT(m_openRow >= 0 && m_columns[m_nextColumn].kind == Kind::Text);
    appendLength(m_bytes, quint32(bytes.size()));
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    ++m_nextColumn;
}

void RowBuffer::addNumber(qint64 value) {
    Q_ASSERT(m_openRow >= 0 && (m_columns[m_nextColumn].kind == Kind::Integer ||
                                m_columns[m_nextColumn].kind == Kind::Decimal));
    appendRaw(m_bytes, value);
    ++m_nextColumn;
}

void RowBuffer::addFloat(double value) {
    Q_ASSERT(m_openRow >= 0 && m_columns[m_nextColumn].kind == Kind::Float);
    appendRaw(m_bytes, value);
    ++m_nextColumn;
}

void RowBuffer::endRow() {
    Q_ASSERT(m_openRow >= 0 && m_nextColumn == columnCount());
    // Only a finished row gets a start offset, so rowCount never counts a half-written row.
    m_rowStarts.push_back(m_openRow);
    m_openRow = -1;
}

const char* RowBuffer::columnStart(int row, int column) const {
    const char* start = m_bytes.data() + m_rowStarts[row];
    const auto isNull = [start](int c) { return (start[c / 8] >> (c % 8)) & 1; };
    if (isNull(column)) return nullptr;
    const char* p = start + m_bitmapBytes;
    // Reading column c means walking every non-NULL column before it. A text skips its length
    // prefix and its bytes (readLength has already moved p past the prefix); a number or float
    // skips eight bytes.
    for (int c = 0; c < column; ++c) {
        if (isNull(c)) continue;
        if (m_columns[c].kind == Kind::Text)
            p += readLength(p);
        else
            p += 8;
    }
    return p;
}

// A NULL column gives an empty FieldValue. For a Decimal column, the stored unscaled number is
// returned together with the column's decimals.
FieldValue RowBuffer::value(int row, int column) const {
    Q_ASSERT(row >= 0 && row < rowCount() && column >= 0 && column < columnCount());
    const char* p = columnStart(row, column);
    if (!p) return {};
    const Column& c = m_columns[column];
    switch (c.kind) {
        case Kind::Text: {
            const quint32 length = readLength(p);
            return FieldValue::text(win1250::decode(QByteArrayView(p, length)));
        }
        case Kind::Integer:
            return FieldValue::integer(readRaw<qint64>(p));
        case Kind::Decimal:
            return FieldValue::decimal(readRaw<qint64>(p), c.decimals);
        case Kind::Float:
            return FieldValue::floating(readRaw<double>(p));
    }
    return {};
}

qsizetype RowBuffer::byteCount() const {
    return qsizetype(m_bytes.capacity() + m_rowStarts.capacity() * sizeof(qsizetype));
}
