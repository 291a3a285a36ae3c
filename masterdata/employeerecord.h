#pragma once

#include <QList>
#include <QString>

class TFIBDataSet;
class TFIBQuery;

// One OSOBOWA row as the employee editor shows it and the writes store it: every column
// is text, the evidence number NREWID being the key that the user types.
struct EmployeeRecord {
    QString nrewid;
    QString nip;
    QString nazwisko;
    QString imie;
    QString adres;
    QString numer;
    QString kod;
    QString miasto;
    QString kraj;
    QString telefon;
    QString kontakt;
    QString inne;
    QString email;

    bool operator==(const EmployeeRecord&) const = default;

    // The current row of a data set holding OSOBOWA's columns.
    static EmployeeRecord fromCurrentRow(const TFIBDataSet& dataSet);
    // Sets every parameter of the insert or update text of DBFUEmployees except the key.
    void bindTo(TFIBQuery& query) const;
};

// The columns of OSOBOWA, where each lives in the record, and how long it may be.
struct EmployeeColumn {
    const char* column;
    QString EmployeeRecord::*member;
    int maxLength;
};
const QList<EmployeeColumn>& employeeColumns();
