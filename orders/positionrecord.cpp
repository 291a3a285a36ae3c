/*
 * Moves one position between the positions list, a PositionRecord and the parameters of a POZYCJE
 * statement. currentPosition reads the list's current row by its column names, and bindPosition
 * fills a statement by its parameter names. The two sets of names differ for the name and the
 * amounts, PNAZWA against NAZWA and PNETTO against NETTO. On the way in, a null status and an
 * out-of-range date become the record's defaults.
 */
#include "positionrecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"

namespace {

// A value below 0 or above 99999999, more than eight digits, reads as 0, no date. Any value in
// range is kept as it is. The check also keeps the int cast from cutting a large stored number.
int storedDate(const FieldValue& value) {
    const qint64 stored = value.asInteger();
    return stored < 0 || stored > 99999999 ? 0 : int(stored);
}

}  // namespace

PositionRecord currentPosition(const TFIBDataSet& positions) {
    const auto field = [&positions](const char* name) {
        return positions.field(QString::fromLatin1(name));
    };
    PositionRecord position;
    position.nazwa = field("PNAZWA").asString();
    // The ordinal is narrowed to int, the type the record keeps it in.
    position.lp = int(field("LP").asInteger());
    const FieldValue statp = field("STATP");
    // A null status gives kInPreparation, the same status a new record starts with.
    position.statp = statp.isNull() ? PositionRecord::kInPreparation : statp.asInteger();
    position.dataOd = storedDate(field("DATAOD"));
    position.termin = storedDate(field("TERMIN"));
    position.wykonawca = field("WYKONAWCA").asString();
    // The list's IDUSLUGI is the service's own column: a service deleted since reads as none.
    position.idUslugi = field("IDUSLUGI").asInteger();
    position.opisPozycji = field("OPISPOZYCJI").asString();
    position.netto = field("PNETTO").asFloat();
    position.vat = field("PVAT").asFloat();
    position.brutto = field("PBRUTTO").asFloat();
    position.ilosc = field("PILOSC").asFloat();
    return position;
}

// Binds only the record's fields, so the caller must bind the key parameters of its own statement.
void bindPosition(TFIBQuery& statement, const PositionRecord& position) {
    const auto text = [&statement](const char* name, const QString& value) {
        statement.setParamText(QString::fromLatin1(name), value);
    };
    const auto integer = [&statement](const char* name, qint64 value) {
        statement.setParamInteger(QString::fromLatin1(name), value);
    };
    const auto number = [&statement](const char* name, double value) {
        statement.setParamFloat(QString::fromLatin1(name), value);
    };
    text("WYKONAWCA", position.wykonawca);
    integer("IDUSLUGI", position.idUslugi);
    integer("LP", position.lp);
    text("NAZWA", position.nazwa);
    text("OPISPOZYCJI", position.opisPozycji);
    integer("STATP", position.statp);
    integer("DATAOD", position.dataOd);
    integer("TERMIN", position.termin);
    number("ILOSC", position.ilosc);
    number("NETTO", position.netto);
    number("VAT", position.vat);
    number("BRUTTO", position.brutto);
}
