#pragma once

#include <QString>
#include <QtGlobal>

// One value of a fetched row, read as the program reads every value: NULL is an
// empty text, 0 and 0.0; CHAR values keep their padding as the server sends it.
class FieldValue {
public:
    enum class Kind { Null, Text, Integer, Float };

    FieldValue() = default;
    static FieldValue text(QString value);
    static FieldValue integer(qint64 value);
    static FieldValue floating(double value);
    // A scaled whole number of the server (NUMERIC, DECIMAL): reads as the nearest
    // floating number, and as text with exactly its decimals ("12.30").
    static FieldValue decimal(qint64 unscaled, int decimals);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }

    QString asString() const;
    // Text that is no whole number reads as 0; a floating value is rounded.
    qint64 asInteger() const;
    // Text that is no number reads as 0.0.
    double asFloat() const;

private:
    Kind m_kind = Kind::Null;
    QString m_text;
    qint64 m_integer = 0;
    double m_float = 0.0;
};
