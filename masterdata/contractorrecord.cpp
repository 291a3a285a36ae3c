/*
 * Moves a contractor between a data set row and the parameters of a write. One table pairs each
 * text column name with a record member. fromCurrentRow and bindTo both walk that same table, so a
 * text column added to it is both read and bound. The kind and the dishonest flag are handled
 * outside the table.
 */
#include "contractorrecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"
#include "tmydatabase.h"

const QList<ContractorTextColumn>& contractorTextColumns() {
    // A function-local static, built once on the first call and returned by reference.
    static const QList<ContractorTextColumn> columns = {
        {"NAZWA", &ContractorRecord::nazwa},     {"NIP", &ContractorRecord::nip},
        {"REGON", &ContractorRecord::regon},     {"NIPUE", &ContractorRecord::nipue},
        {"MIASTO", &ContractorRecord::miasto},   {"KODPOCZT", &ContractorRecord::kodpoczt},
        {"ADRES", &ContractorRecord::adres},     {"NUMER", &ContractorRecord::numer},
        {"TELEFON", &ContractorRecord::telefon}, {"FAX", &ContractorRecord::fax},
        {"EMAIL", &ContractorRecord::email},     {"WWW", &ContractorRecord::www},
        {"KRAJ", &ContractorRecord::kraj},       {"BANK", &ContractorRecord::bank},
        {"ROR", &ContractorRecord::ror},         {"KONTAKT", &ContractorRecord::kontakt},
        {"INNE", &ContractorRecord::inne},
    };
    return columns;
}

ContractorRecord ContractorRecord::fromCurrentRow(const TFIBDataSet& dataSet) {
    ContractorRecord record;
    const FieldValue kind = dataSet.field(QStringLiteral("RDKON"));
    // A NULL kind reads as -1; any other value is kept as an integer.
    record.rdkon = kind.isNull() ? -1 : kind.asInteger();
    for (const ContractorTextColumn& c : contractorTextColumns())
        record.*c.member = dataSet.field(QLatin1String(c.column)).asString();
    record.nieuczciwy = TmyDataBase::flagFromField(dataSet.field(QStringLiteral("NIEUCZCIWY")));
    return record;
}

void ContractorRecord::bindTo(TFIBQuery& query) const {
    // The kind is bound as it stands, -1 included.
    query.setParamInteger(QStringLiteral("RDKON"), rdkon);
    for (const ContractorTextColumn& c : contractorTextColumns())
        query.setParamText(QLatin1String(c.column), this->*c.member);
    // The flag is written in the data module's text form, the counterpart of flagFromField in
    // fromCurrentRow.
    query.setParamText(QStringLiteral("NIEUCZCIWY"), TmyDataBase::flagToText(nieuczciwy));
}
