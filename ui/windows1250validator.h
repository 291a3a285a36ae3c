#pragma once

#include <QValidator>

#include "win1250.h"

// The database, the files and the screen hold Windows-1250 text: a character it cannot
// hold would be refused by the database or stored as something else, so the program's
// fields never take one.
class Windows1250Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return win1250::canEncode(input) ? Acceptable : Invalid;
    }
};
