#pragma once

#include <QString>
#include <stdexcept>

// A fault of the program in its use of the access layer, not a failure of the database:
// an unknown parameter or field name, a statement without a text or without a transaction,
// a transaction started twice or ended by its caller and then used. No operation reports
// it to the user as a database error (it is no DatabaseError): it goes up to the
// program's handler of unexpected errors, and a test that runs into one fails.
class DatabaseUsageError : public std::logic_error {
public:
    explicit DatabaseUsageError(const QString& text);

    QString text() const { return m_text; }

private:
    QString m_text;
};
