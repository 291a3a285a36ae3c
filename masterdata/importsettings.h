#pragma once

#include <QString>

#include "employeeimport.h"

// The remembered assignment of the employee import: section IMPORTS1 of "Quilvane.ini"
// in the program's folder, keys cb1 ... cb13 (the item of each list, 0 = "Brak danych")
// and pominPierwszy.
struct ImportSettings {
    employeeimport::Assignment items{};
    bool skipFirst = false;

    static QString defaultPath();
    static ImportSettings load(const QString& path);
    void save(const QString& path) const;
};
