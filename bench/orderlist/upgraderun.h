#pragma once

#include <QString>
#include <QStringList>

// The database upgrade as the login runs it, on a database file, timed: every step the
// stored version still asks for, the one to 1.0.4 (indexes, double precision) included.
struct UpgradeRun {
    bool succeeded = false;  // the steps ran and the stored version is 4
    double seconds = 0;
    double cpuSeconds = 0;
    QStringList log;  // the lines the steps wrote to the error log
    QString error;
};

UpgradeRun runUpgrade(const QString& database);
