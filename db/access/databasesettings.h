#pragma once

#include <QString>

// Where the database is and who opens it: the values the program keeps in memory for
// the run and stores in its configuration (the password apart from the rest).
struct DatabaseSettings {
    QString location;
    QString user;
    QString password;
};
