#pragma once

#include <QList>
#include <QString>

class TFIBDataSet;
class TFIBQuery;

// One FIRMY row as the contractor editor shows it and the writes store it: every text
// column exactly as typed, the kind's KOD (-1 for none) and the dishonest flag. The key
// is not part of it: the add operation takes a new one, the edits name theirs.
struct ContractorRecord {
    qint64 rdkon = -1;
    QString nazwa;
    QString kodpoczt;
    QString miasto;
    QString adres;
    QString numer;
    QString kraj;
    QString nip;
    QString nipue;
    QString regon;
    QString bank;
    QString ror;
    QString telefon;
    QString fax;
    QString email;
    QString www;
    QString kontakt;
    QString inne;
    bool nieuczciwy = false;

    bool operator==(const ContractorRecord&) const = default;

    // The current row of a data set holding FIRMY's columns. A row without a kind (NULL,
    // as the creation script leaves the own company) reads as none.
    static ContractorRecord fromCurrentRow(const TFIBDataSet& dataSet);
    // Sets every parameter of the insert or update text of DBFUFirms except the keys.
    void bindTo(TFIBQuery& query) const;
};

// The text columns of FIRMY and where each lives in the record, in the editor's order.
struct ContractorTextColumn {
    const char* column;
    QString ContractorRecord::*member;
};
const QList<ContractorTextColumn>& contractorTextColumns();
