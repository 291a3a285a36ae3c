/*
 * Splits a template text once into literal parts and trimmed variable names taken from brackets;
 * evaluate then joins the literals with the values the resolver gives for the names.
 */
#include "expression.h"

TextExpression::TextExpression(const QString& text) {
    qsizetype from = 0;
    QString literal;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open + 1);
        const qsizetype lineEnd = open < 0 ? -1 : text.indexOf(QLatin1Char('\n'), open + 1);
        // A '[' stays literal when no ']' follows it, when the brackets are empty, or when a
        // newline comes before the ']'. For example, 'a[]b' stays as it is, and 'a[b\n[c]' keeps
        // 'a[b\n' literal and reads 'c' as a variable.
        if (open < 0 || close < 0 || close == open + 1 || (lineEnd >= 0 && lineEnd < close)) {
            const qsizetype end = open < 0 ? text.size() : open + 1;
            literal += text.mid(from, end - from);
            from = end;
            continue;
        }
        literal += text.mid(from, open - from);
        if (!literal.isEmpty()) m_parts.append({literal, false});
        literal.clear();
        m_parts.append({text.mid(open + 1, close - open - 1).trimmed(), true});
        from = close + 1;
    }
    if (!literal.isEmpty()) m_parts.append({literal, false});
}

QString TextExpression::evaluate(const Resolver& variable) const {
    QString result;
    for (const Part& part : m_parts) result += part.variable ? variable(part.text) : part.text;
    return result;
}
