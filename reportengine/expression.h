#pragma once

#include <QList>
#include <QString>
#include <functional>

// The text of a template object: literal text with [VARIABLE] expressions between. A
// "[" without a closing "]" on its line, and "[]", are literal text.
class TextExpression {
public:
    using Resolver = std::function<QString(const QString& name)>;

    TextExpression() = default;
    explicit TextExpression(const QString& text);

    // Asks for every variable each time, left to right, so that a variable that counts
    // its uses (a running sum) sees each one.
    QString evaluate(const Resolver& variable) const;

private:
    struct Part {
        QString text;
        bool variable = false;
    };
    QList<Part> m_parts;
};
