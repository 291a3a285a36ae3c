/*
 * Copies one USLUGI row between the list's data set and the query parameters of the writes, field
 * by field, under the same column names.
 */
#include "servicerecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"
#include "tmydatabase.h"

ServiceRecord ServiceRecord::fromCurrentRow(const TFIBDataSet& dataSet) {
    const auto field = [&dataSet](const char* name) { return dataSet.field(QLatin1String(name)); };
    ServiceRecord record;
    // A null USLTO becomes kService (1), so a row with no type opens as a service rather than as
    // type 0.
    record.uslto = field("USLTO").isNull() ? kService : field("USLTO").asInteger();
    record.rdusl = field("RDUSL").asInteger();
    record.nazwa = field("NAZWA").asString();
    record.opisuslugi = field("OPISUSLUGI").asString();
    record.netto = field("NETTO").asFloat();
    record.vat = field("VAT").asFloat();
    record.brutto = field("BRUTTO").asFloat();
    record.ilosc = field("ILOSC").asFloat();
    record.przypomnij = field("PRZYPOMNIJ").asFloat();
    // AKT passes through the data module's flag conversion both ways, so the record always holds a
    // bool whatever text the column stores.
    record.akt = TmyDataBase::flagFromField(field("AKT"));
    return record;
}

void ServiceRecord::bindTo(TFIBQuery& query) const {
    query.setParamInteger(QStringLiteral("USLTO"), uslto);
    query.setParamInteger(QStringLiteral("RDUSL"), rdusl);
    query.setParamText(QStringLiteral("NAZWA"), nazwa);
    query.setParamText(QStringLiteral("OPISUSLUGI"), opisuslugi);
    query.setParamFloat(QStringLiteral("NETTO"), netto);
    query.setParamFloat(QStringLiteral("VAT"), vat);
    query.setParamFloat(QStringLiteral("BRUTTO"), brutto);
    query.setParamFloat(QStringLiteral("ILOSC"), ilosc);
    query.setParamFloat(QStringLiteral("PRZYPOMNIJ"), przypomnij);
    // The key parameters are left to the callers in ServiceWrites, which set them before calling
    // this.
    query.setParamText(QStringLiteral("AKT"), TmyDataBase::flagToText(akt));
}
