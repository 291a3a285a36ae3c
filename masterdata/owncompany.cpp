#include "owncompany.h"

#include <optional>

#include "contractorrecord.h"
#include "contractorwrites.h"
#include "listdefinitions.h"
#include "tffirma.h"
#include "tmydatabase.h"

namespace {

const QString kListCondition = QStringLiteral("IDFIRMY<>1");
const QString kOwnCondition = QStringLiteral("IDFIRMY=1");

// The own company's row, read through the list's select text with its condition turned
// round and its sort lines written as for the list; the list is left closed with its
// own text back, whatever happens.
std::optional<ContractorRecord> readOwnCompany(TmyDataBase& dataModule) {
    TFIBDataSet& firms = dataModule.DBFFirms;
    const QStringList listText = firms.selectSql();
    QStringList ownText = listText;
    ownText.replaceInStrings(kListCondition, kOwnCondition);
    ListDefinition own = listDefinition(ListId::Firms);
    own.errorCode = ContractorWrites::kOwnCompanyErrorCode;
    firms.close();
    firms.setSelectSql(ownText);
    std::optional<ContractorRecord> record;
    if (dataModule.refreshList(firms, own, dataModule.queryParam(ListId::Firms)))
        record = ContractorRecord::fromCurrentRow(firms);
    firms.close();
    firms.setSelectSql(listText);
    return record;
}

}  // namespace

void editOwnCompany(TmyDataBase& dataModule, TfFirma& editor) {
    const std::optional<ContractorRecord> stored = readOwnCompany(dataModule);
    if (!stored) return;
    editor.fill(*stored);
    editor.setDishonestShown(false);
    const bool confirmed = editor.edit();
    editor.setDishonestShown(true);
    if (!confirmed) return;
    ContractorRecord record = editor.record();
    record.nieuczciwy = false;
    ContractorWrites(dataModule)
        .update(ContractorWrites::kOwnCompanyKey, record, ContractorWrites::kOwnCompanyErrorCode);
}
