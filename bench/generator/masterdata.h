#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "randomsource.h"

class TFIBDatabase;
class TFIBTransaction;

// One entry of the price list, as the orders need it to price their positions.
struct Service {
    int id = 0;
    QString name;
    qint64 unitNettoCents = 0;
    int vatRate = 23;
    int minQuantity = 1;
    int maxQuantity = 1;
};

// What the orders refer to: the keys of everything the master data holds.
struct MasterData {
    QHash<QString, QList<int>> dictionaryCodes;  // KOD values by IDSLOWNIK
    QList<int> contractors;                      // IDFIRMY, the own company excluded
    QStringList employees;                       // NREWID
    QList<Service> services;
    qint64 rows = 0;
};

struct MasterDataSizes {
    int contractors = 5000;
    int employees = 50;
    int services = 500;
};

// Writes the dictionaries the shop uses (kinds of orders, contractors, deadlines and
// services, order and position names), the employees, the contractors and the price
// list, in one transaction that it starts and commits. Keys start where GET_KEY
// would start them.
MasterData writeMasterData(TFIBDatabase& database, TFIBTransaction& transaction,
                           RandomSource& random, const MasterDataSizes& sizes);
