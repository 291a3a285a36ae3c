#pragma once

#include <QString>

class TFIBDataSet;
class TFIBQuery;

// One position of an order as its window holds it and the insert and update of POZYCJE
// write it. Dates are yyyymmdd, 0 for none; no service is 0, no employee an empty key.
struct PositionRecord {
    static constexpr qint64 kInPreparation = 8;  // STATP "W przygotowaniu"

    QString nazwa;
    int lp = 0;
    qint64 statp = kInPreparation;
    int dataOd = 0;
    int termin = 0;
    QString wykonawca;
    qint64 idUslugi = 0;
    QString opisPozycji;
    double netto = 0.0;
    double vat = 0.0;
    double brutto = 0.0;
    double ilosc = 0.0;

    bool operator==(const PositionRecord&) const = default;
};

// The current row of the positions list (DBFPozycje, whose name is PNAZWA and whose
// amounts and quantity are PNETTO, PVAT, PBRUTTO, PILOSC).
PositionRecord currentPosition(const TFIBDataSet& positions);

// The parameters of DBFUPozycje's insert and update that the record gives; the keys
// (IDPOZYCJE and IDZLECENIA, or KEYIDPOZYCJE) are the caller's.
void bindPosition(TFIBQuery& statement, const PositionRecord& position);
