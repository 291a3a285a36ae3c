/*
 * Maps the client library's column descriptions to row buffer kinds. It also turns fetched float,
 * timestamp, date and time values into the forms the row buffers store. Date and time values are
 * decoded into a struct tm by the client library and printed by one shared formatter.
 */
#include "sqlcolumn.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace sqlcolumn {

namespace {

QByteArray momentText(const tm& t, bool withDate, bool withTime) {
    char text[32];
    int length = 0;
    if (withDate)
        length = std::snprintf(text, sizeof text, "%04d-%02d-%02d ", t.tm_year + 1900, t.tm_mon + 1,
                               t.tm_mday);
    // When no time is wanted, a zeroed struct is printed instead, so a date alone still ends in
    // 00:00:00. A time alone skips the first snprintf and so has no date part.
    const tm time = withTime ? t : tm{};
    length += std::snprintf(text + length, sizeof text - length, "%02d:%02d:%02d", time.tm_hour,
                            time.tm_min, time.tm_sec);
    return QByteArray(text, length);
}

}  // namespace

RowBuffer::Column describe(const XSQLVAR& var, bool& supported) {
    RowBuffer::Column column;
    supported = true;
    // The lowest bit of sqltype only says the column may be NULL, so it is masked off before the
    // type is compared.
    switch (var.sqltype & ~1) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // A negative scale marks a fixed-point column. Scale -2 gives Decimal with 2 decimals,
            // while scale 0 gives Integer with decimals 0.
            column.kind = var.sqlscale < 0 ? RowBuffer::Kind::Decimal : RowBuffer::Kind::Integer;
            column.decimals = -var.sqlscale;
            break;
        case SQL_BOOLEAN:
            column.kind = RowBuffer::Kind::Integer;
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            column.kind = RowBuffer::Kind::Float;
            break;
        case SQL_TEXT:
        case SQL_VARYING:
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
            column.kind = RowBuffer::Kind::Text;
            break;
        default:
            column.kind = RowBuffer::Kind::Text;
            supported = false;
            break;
    }
    return column;
}

qsizetype bufferSize(const XSQLVAR& var) {
    // A VARYING buffer starts with a two-byte length before the text, so it needs sqllen plus 2
    // bytes.
    return (var.sqltype & ~1) == SQL_VARYING ? var.sqllen + 2 : var.sqllen;
}

double nearestDouble(float value) {
    char text[32];
    // to_chars given no precision writes the shortest text that reads back as the same float;
    // from_chars then parses that text as a double.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = 0.0;
    std::from_chars(text, written.ptr, result);
    return result;
}

QByteArray timestampText(const ISC_TIMESTAMP& value) {
    tm t{};
    isc_decode_timestamp(&value, &t);
    return momentText(t, true, true);
}

QByteArray dateText(const ISC_DATE& value) {
    tm t{};
    isc_decode_sql_date(&value, &t);
    return momentText(t, true, false);
}

QByteArray timeText(const ISC_TIME& value) {
    tm t{};
    isc_decode_sql_time(&value, &t);
    return momentText(t, false, true);
}

}  // namespace sqlcolumn
