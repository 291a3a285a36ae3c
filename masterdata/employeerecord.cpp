/*
 * Lists each OSOBOWA column name with its EmployeeRecord member and length, and uses that one list
 * to read a record from a data set's current row and to bind it as statement parameters.
 * fromCurrentRow and bindTo walk the same list, so a column added here is read and written alike.
 */
#include "employeerecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"

const QList<EmployeeColumn>& employeeColumns() {
    // Statement parameters are named after these columns, so the insert and update texts must use
    // these names.
    static const QList<EmployeeColumn> columns = {
        {"NREWID", &EmployeeRecord::nrewid, 20},     {"NIP", &EmployeeRecord::nip, 13},
        {"NAZWISKO", &EmployeeRecord::nazwisko, 50}, {"IMIE", &EmployeeRecord::imie, 30},
        {"ADRES", &EmployeeRecord::adres, 50},       {"NUMER", &EmployeeRecord::numer, 10},
        {"KOD", &EmployeeRecord::kod, 10},           {"MIASTO", &EmployeeRecord::miasto, 50},
        {"KRAJ", &EmployeeRecord::kraj, 30},         {"TELEFON", &EmployeeRecord::telefon, 100},
        {"KONTAKT", &EmployeeRecord::kontakt, 2000}, {"INNE", &EmployeeRecord::inne, 2000},
        {"EMAIL", &EmployeeRecord::email, 100},
    };
    return columns;
}

EmployeeRecord EmployeeRecord::fromCurrentRow(const TFIBDataSet& dataSet) {
    EmployeeRecord record;
    for (const EmployeeColumn& c : employeeColumns())
        record.*c.member = dataSet.field(QLatin1String(c.column)).asString();
    return record;
}

void EmployeeRecord::bindTo(TFIBQuery& query) const {
    for (const EmployeeColumn& c : employeeColumns())
        query.setParamText(QLatin1String(c.column), this->*c.member);
}
