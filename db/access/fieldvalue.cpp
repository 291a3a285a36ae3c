#include "fieldvalue.h"

#include <cmath>

FieldValue FieldValue::text(QString value) {
    FieldValue v;
    v.m_kind = Kind::Text;
    v.m_text = std::move(value);
    return v;
}

FieldValue FieldValue::integer(qint64 value) {
    FieldValue v;
    v.m_kind = Kind::Integer;
    v.m_integer = value;
    return v;
}

FieldValue FieldValue::floating(double value) {
    FieldValue v;
    v.m_kind = Kind::Float;
    v.m_float = value;
    return v;
}

FieldValue FieldValue::decimal(qint64 unscaled, int decimals) {
    if (decimals <= 0) return integer(unscaled);
    FieldValue v;
    v.m_kind = Kind::Float;
    // Dividing two exact values gives the double nearest to the decimal, which
    // multiplying by 0.01 would not.
    v.m_float = double(unscaled) / std::pow(10.0, decimals);
    const QString digits =
        QString::number(unscaled < 0 ? -unscaled : unscaled).rightJustified(decimals + 1, u'0');
    v.m_text = (unscaled < 0 ? QStringLiteral("-") : QString()) +
               digits.left(digits.size() - decimals) + u'.' + digits.right(decimals);
    return v;
}

QString FieldValue::asString() const {
    switch (m_kind) {
        case Kind::Null:
            return {};
        case Kind::Text:
            return m_text;
        case Kind::Integer:
            return QString::number(m_integer);
        case Kind::Float:
            if (!m_text.isEmpty()) return m_text;
            // Fifteen digits are what a double holds for sure; more would show the
            // binary noise of values such as 0.1 + 0.2.
            return QString::number(m_float, 'g', 15);
    }
    return {};
}

qint64 FieldValue::asInteger() const {
    switch (m_kind) {
        case Kind::Null:
            return 0;
        case Kind::Text: {
            bool ok = false;
            const qint64 value = m_text.trimmed().toLongLong(&ok);
            return ok ? value : 0;
        }
        case Kind::Integer:
            return m_integer;
        case Kind::Float:
            // Beyond the range of a whole number there is no sensible rounding.
            if (!(std::abs(m_float) < 9.2e18)) return 0;
            return qRound64(m_float);
    }
    return 0;
}

double FieldValue::asFloat() const {
    switch (m_kind) {
        case Kind::Null:
            return 0.0;
        case Kind::Text: {
            bool ok = false;
            const double value = m_text.trimmed().toDouble(&ok);
            return ok ? value : 0.0;
        }
        case Kind::Integer:
            return double(m_integer);
        case Kind::Float:
            return m_float;
    }
    return 0.0;
}
