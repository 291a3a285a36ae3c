/*
 * Maps an order between three forms: a row of the order list's dataset, the parameters of the
 * order insert and update, and a read by key. currentOrder turns the current row into an
 * OrderRecord, and bindOrder writes a record into a statement's parameters. readOrder runs the
 * list's select, narrowed to one key, in a dataset of its own, leaving the shown list and its
 * cursor untouched.
 */
#include "orderrecord.h"

#include "tfibdataset.h"
#include "tfibquery.h"
#include "tmydatabase.h"

namespace {

int storedDate(const FieldValue& value) {
    const qint64 stored = value.asInteger();
    // Anything outside 0..99999999 cannot be a yyyymmdd and becomes 0, meaning no date. So
    // 123456789 reads as 0, and the value kept always fits an int.
    return stored < 0 || stored > 99999999 ? 0 : int(stored);
}

}  // namespace

OrderRecord currentOrder(const TFIBDataSet& orders) {
    const auto field = [&orders](const char* name) {
        return orders.field(QString::fromLatin1(name));
    };
    OrderRecord order;
    order.lp = int(field("LP").asInteger());
    order.nrZlecenia = field("NRZLECENIA").asString();
    order.nrDokumentu = field("NRDOKUMENTU").asString();
    order.dataZlecenia = storedDate(field("DATAZLECENIA"));
    order.termin = storedDate(field("TERMIN"));
    order.dataRealizacji = storedDate(field("DATAREALIZACJI"));
    order.terminPlat = storedDate(field("TERMINPLAT"));
    order.rdzle = field("RDZLE").asInteger();
    order.nazwa = field("ZNAZWA").asString();
    const FieldValue statu = field("STATU");
    // A row with no status is treated as in preparation, the record's default.
    order.statu = statu.isNull() ? OrderRecord::kInPreparation : statu.asInteger();
    order.zleceniodawca = field("ZLECENIODAWCA").asInteger();
    order.opiekun = field("OPIEKUN").asString();
    order.idUslugi = field("IDUSLUGI").asInteger();
    order.uwagi = field("UWAGI").asString();
    order.uwagiKlienta = field("UWAGIKLIENTA").asString();
    order.materialy = field("MATERIALY").asString();
    order.inne1 = field("INNE1").asString();
    order.inne2 = field("INNE2").asString();
    order.inne3 = field("INNE3").asString();
    order.netto = field("ZNETTO").asFloat();
    order.vat = field("ZVAT").asFloat();
    order.brutto = field("ZBRUTTO").asFloat();
    order.doZaplaty = field("DOZAPLATY").asFloat();
    // The paid flag goes through the data module's conversion; bindOrder writes it back as text
    // through flagToText.
    order.czyZaplacono = TmyDataBase::flagFromField(field("CZYZAPLACONO"));
    return order;
}

void bindOrder(TFIBQuery& statement, const OrderRecord& order) {
    const auto text = [&statement](const char* name, const QString& value) {
        statement.setParamText(QString::fromLatin1(name), value);
    };
    const auto integer = [&statement](const char* name, qint64 value) {
        statement.setParamInteger(QString::fromLatin1(name), value);
    };
    const auto amount = [&statement](const char* name, double value) {
        statement.setParamFloat(QString::fromLatin1(name), value);
    };
    integer("ZLECENIODAWCA", order.zleceniodawca);
    text("OPIEKUN", order.opiekun);
    integer("IDUSLUGI", order.idUslugi);
    text("NRZLECENIA", order.nrZlecenia);
    integer("RDZLE", order.rdzle);
    text("NAZWA", order.nazwa);
    text("UWAGIKLIENTA", order.uwagiKlienta);
    text("UWAGI", order.uwagi);
    text("MATERIALY", order.materialy);
    integer("DATAZLECENIA", order.dataZlecenia);
    integer("TERMIN", order.termin);
    integer("DATAREALIZACJI", order.dataRealizacji);
    integer("STATU", order.statu);
    text("NRDOKUMENTU", order.nrDokumentu);
    text("CZYZAPLACONO", TmyDataBase::flagToText(order.czyZaplacono));
    amount("DOZAPLATY", order.doZaplaty);
    integer("TERMINPLAT", order.terminPlat);
    // The statement's amount parameters have no Z prefix, unlike the list fields currentOrder
    // reads them from.
    amount("NETTO", order.netto);
    amount("VAT", order.vat);
    amount("BRUTTO", order.brutto);
    text("INNE1", order.inne1);
    text("INNE2", order.inne2);
    text("INNE3", order.inne3);
    integer("LP", order.lp);
}

std::optional<std::optional<OrderRecord>> readOrder(TmyDataBase& dataModule, qint64 idzlecenia) {
    const ListDefinition& definition = listDefinition(ListId::Zlecenia);
    TqueryParam byKey;
    // Only the key narrows this select; none of the fragments of the shown list's own query state
    // are used.
    byKey.fragments = {QStringLiteral("AND Z.IDZLECENIA=%1").arg(idzlecenia)};
    byKey.sortColumn = definition.initialSortColumn;
    TFIBDataSet orders(&dataModule.FBDataBase, &dataModule.FBTransaction);
    orders.setSelectSql(definition.selectSql);
    // A failed refresh gives the outer nothing; an empty result gives the inner nothing below.
    if (!dataModule.refreshList(orders, definition, byKey)) return std::nullopt;
    std::optional<OrderRecord> order;
    if (!orders.isEmpty()) order = currentOrder(orders);
    // The dataset is closed before returning; the record already holds plain values read from the
    // row.
    orders.close();
    return order;
}
