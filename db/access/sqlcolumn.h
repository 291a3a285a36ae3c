#pragma once

#include <ibase.h>

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>

#include "rowbuffer.h"

// One column of a statement's result, as the client library describes it and
// fills its buffer on every fetch.
namespace sqlcolumn {

// How the column's values are kept in a row buffer. Types the program has no use
// for (BLOB, ARRAY) are not supported; their values are refused when read.
RowBuffer::Column describe(const XSQLVAR& var, bool& supported);

// The bytes the column's buffer needs.
qsizetype bufferSize(const XSQLVAR& var);

// FLOAT columns hold amounts typed with two decimals; widening the float's bits
// would turn 12.34 into 12.340000152587890625. The shortest text that gives the
// same float back is the number that was stored.
double nearestDouble(float value);

// "yyyy-mm-dd hh:mm:ss". Dialect 1 knows only DATE, which is a timestamp, so a
// date reads with midnight and a time alone without its date.
QByteArray timestampText(const ISC_TIMESTAMP& value);
QByteArray dateText(const ISC_DATE& value);
QByteArray timeText(const ISC_TIME& value);

template <typename T>
T readRaw(const char* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

inline qint64 withPositiveScale(qint64 value, int scale) {
    for (; scale > 0; --scale) value *= 10;
    return value;
}

// Hands the fetched value to a sink (a RowBuffer, or anything with addNull,
// addText, addNumber and addFloat) in the kind describe() gave the column.
template <typename Sink>
void read(const XSQLVAR& var, Sink& sink) {
    if (*var.sqlind < 0) return sink.addNull();
    const char* data = var.sqldata;
    switch (var.sqltype & ~1) {
        case SQL_TEXT:
            return sink.addText(QByteArrayView(data, var.sqllen));
        case SQL_VARYING:
            return sink.addText(QByteArrayView(data + 2, readRaw<ISC_SHORT>(data)));
        case SQL_SHORT:
            return sink.addNumber(withPositiveScale(readRaw<ISC_SHORT>(data), var.sqlscale));
        case SQL_LONG:
            return sink.addNumber(withPositiveScale(readRaw<ISC_LONG>(data), var.sqlscale));
        case SQL_INT64:
            return sink.addNumber(withPositiveScale(readRaw<ISC_INT64>(data), var.sqlscale));
        case SQL_BOOLEAN:
            return sink.addNumber(*data ? 1 : 0);
        case SQL_FLOAT:
            return sink.addFloat(nearestDouble(readRaw<float>(data)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return sink.addFloat(readRaw<double>(data));
        case SQL_TIMESTAMP:
            return sink.addText(timestampText(readRaw<ISC_TIMESTAMP>(data)));
        case SQL_TYPE_DATE:
            return sink.addText(dateText(readRaw<ISC_DATE>(data)));
        case SQL_TYPE_TIME:
            return sink.addText(timeText(readRaw<ISC_TIME>(data)));
        default:
            return sink.addNull();
    }
}

}  // namespace sqlcolumn
