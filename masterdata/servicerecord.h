#pragma once

#include <QString>

class TFIBDataSet;
class TFIBQuery;

// One USLUGI row as the service editor shows it and the writes store it. The key is not
// part of it: the add operation takes a new one, the edit names its own.
struct ServiceRecord {
    static constexpr qint64 kService = 1;

    qint64 uslto = kService;  // 1 service, 2 good, 3 other
    qint64 rdusl = 0;         // KOD of the kind; 0 for none
    QString nazwa;
    QString opisuslugi;
    double netto = 0;
    double vat = 0;
    double brutto = 0;
    double ilosc = 0;
    double przypomnij = 0;
    bool akt = true;

    bool operator==(const ServiceRecord&) const = default;

    static ServiceRecord fromCurrentRow(const TFIBDataSet& dataSet);
    // Sets every parameter of the insert or update text of DBFUUslugi except the keys.
    void bindTo(TFIBQuery& query) const;
};
