#include "contractordeletion.h"

#include "contractorwrites.h"
#include "messages.h"
#include "tmydatabase.h"

QString contractorWithOrdersQuestion(int orders) {
    // The locative plural is the same for every number but one.
    const QString ordersWord =
        orders == 1 ? QStringLiteral("zleceniu") : QStringLiteral("zleceniach");
    return QStringLiteral(
               "Kontrahent jest zleceniodawcą w %1 %2. Po jego usunięciu zlecenia te "
               "nie będą miały zleceniodawcy. ")
               .arg(orders)
               .arg(ordersWord) +
           kContractorDeleteQuestion;
}

bool deleteCurrentContractor(TmyDataBase& dataModule, bool askFirst) {
    TFIBDataSet& firms = dataModule.DBFFirms;
    if (!firms.isOpen() || firms.isEmpty() || firms.recNo() < 0) return false;
    const qint64 key = firms.field(QStringLiteral("IDFIRMY")).asInteger();
    // The list never shows the own company; a list left holding it must not lose it.
    if (key == ContractorWrites::kOwnCompanyKey) return false;

    ContractorWrites writes(dataModule);
    const std::optional<int> orders = writes.ordersOf(key);
    if (!orders) return false;
    const QString title = QStringLiteral("Pytanie");
    if (*orders > 0) {
        if (!ask(title, contractorWithOrdersQuestion(*orders))) return false;
    } else if (askFirst && !ask(title, kContractorDeleteQuestion)) {
        return false;
    }
    if (!writes.remove(key)) return false;
    dataModule.refreshList(ListId::Firms);
    return true;
}
