#pragma once

#include <QString>
#include <optional>

class TFIBDataSet;
class TFIBQuery;
class TmyDataBase;

// One order as the editor holds it and the insert and update of ZLECENIA write it.
// Dates are yyyymmdd, 0 for none; keys are 0 (the employee empty) for none.
struct OrderRecord {
    static constexpr qint64 kInPreparation = 4;  // STATU "W przygotowaniu"
    static constexpr qint64 kFinished = 6;       // STATU "Zakończone"

    int lp = 0;
    QString nrZlecenia;
    QString nrDokumentu;
    int dataZlecenia = 0;
    int termin = 0;
    int dataRealizacji = 0;
    int terminPlat = 0;
    qint64 rdzle = 0;
    QString nazwa;
    qint64 statu = kInPreparation;
    qint64 zleceniodawca = 0;
    QString opiekun;
    qint64 idUslugi = 0;
    QString uwagi;
    QString uwagiKlienta;
    QString materialy;
    QString inne1;
    QString inne2;
    QString inne3;
    double netto = 0.0;
    double vat = 0.0;
    double brutto = 0.0;
    double doZaplaty = 0.0;
    bool czyZaplacono = false;

    bool operator==(const OrderRecord&) const = default;
};

// The current row of the order list (DBFZlecenia, whose amounts are named ZNETTO, ZVAT,
// ZBRUTTO and whose name ZNAZWA).
OrderRecord currentOrder(const TFIBDataSet& orders);

// The parameters of DBFUZlecenia's insert and update that the record gives; the key
// (IDZLECENIA or KEYIDZLECENIA) is the caller's.
void bindOrder(TFIBQuery& statement, const OrderRecord& order);

// One order read by its key through the order list's own select, whatever the list's
// filters show: nothing after a database error, which is reported; an empty record when
// the order no longer exists.
std::optional<std::optional<OrderRecord>> readOrder(TmyDataBase& dataModule, qint64 idzlecenia);
