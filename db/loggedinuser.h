#pragma once

#include <QString>

// Who the run works for: USERZY.NAZWA as typed at the login and USERZY.OPIS. The
// status bar shows both; the rights are loaded for the name, and only the exact name
// "admin" has all of them.
struct LoggedInUser {
    QString name;
    QString description;

    bool isEmpty() const { return name.isEmpty(); }
    // "name, description", as the status bar shows the user.
    QString statusText() const { return name + QStringLiteral(", ") + description; }
};
