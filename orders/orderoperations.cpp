#include "orderoperations.h"

#include "databaseerror.h"
#include "errorlog.h"
#include "messages.h"
#include "orderrecord.h"
#include "readonlymode.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"
#include "writetransaction.h"

namespace {

const QString kIdZlecenia = QStringLiteral("IDZLECENIA");

// The order's own lists keep the order as their first filter fragment.
constexpr int kOrderFragment = 0;

}  // namespace

OrderOperations::OrderOperations(TmyDataBase& dataModule, TfZlecenia& editor,
                                 TAutoNumber& numbering, const TconfigPP& options)
    : m_dataModule(dataModule), m_editor(editor), m_numbering(numbering), m_options(options) {
    m_editor.setNumberPreview([this] { return previewNumber(); });
}

void OrderOperations::fillCommands(ListCommands& commands) {
    commands.add = [this] { AddOrder(); };
    commands.edit = [this] { EditOrder(); };
    commands.preview = [this] { PreviewOrder(); };
}

bool OrderOperations::listEmpty() const {
    const TFIBDataSet& orders = m_dataModule.DBFZlecenia;
    return !orders.isOpen() || orders.isEmpty();
}

qint64 OrderOperations::currentKey() const {
    return m_dataModule.DBFZlecenia.field(kIdZlecenia).asInteger();
}

void OrderOperations::LoadOrderIntoEditor() {
    m_editor.fillVatChoices();
    m_editor.setListTabsVisible(true);
    const qint64 key = currentKey();
    for (ListId list : {ListId::Pozycje, ListId::Terminy, ListId::Historia}) {
        TqueryParam& state = m_dataModule.queryParam(list);
        while (state.fragments.size() <= kOrderFragment) state.fragments.append(QString());
        state.fragments[kOrderFragment] = QStringLiteral("AND IDZLECENIA=%1").arg(key);
        m_dataModule.refreshList(list);
    }
    m_editor.refreshLookups();
    m_editor.fill(currentOrder(m_dataModule.DBFZlecenia));
    m_editor.setOrderKey(key);
}

void OrderOperations::EditOrder() {
    m_editor.resetAutoNumberBox();
    if (listEmpty()) return;
    TFIBDataSet& orders = m_dataModule.DBFZlecenia;
    const qint64 key = currentKey();
    const QString oldNumber = orders.field(QStringLiteral("NRZLECENIA")).asString();
    // The order just inserted opens whatever its status: the user still adds its positions.
    if (m_options.zablokujZleceniaZamkniete &&
        orders.field(QStringLiteral("STATU")).asInteger() == OrderRecord::kFinished &&
        !m_editor.justAdded()) {
        showInformation(QStringLiteral("Uwaga"), kFinishedLockedMessage);
        return;
    }
    LoadOrderIntoEditor();
    for (;;) {
        if (!m_editor.showModal()) return;
        const QString number = m_editor.number();
        if (number == oldNumber ||
            !m_dataModule.exists(number, QStringLiteral("ZLECENIA"), QStringLiteral("NRZLECENIA")))
            break;
        showInformation(QStringLiteral("Uwaga"),
                        QStringLiteral("Istnieje już zlecenie o podanym numerze"));
    }
    if (!updateOrder(key)) return;
    m_dataModule.refreshList(ListId::Zlecenia);
    m_dataModule.locateInteger(orders, kIdZlecenia, key);
}

bool OrderOperations::updateOrder(qint64 idzlecenia) {
    TFIBQuery& sql = m_dataModule.DBFWorkingSQL;
    try {
        WriteTransaction transaction(m_dataModule.DBFTransaction);
        sql.setSql(m_dataModule.DBFUZlecenia.updateSql);
        bindOrder(sql, m_editor.record());
        sql.setParamInteger(QStringLiteral("KEYIDZLECENIA"), idzlecenia);
        sql.execute();
        sql.close();
        transaction.commit();
        return true;
    } catch (const DatabaseError& error) {
        sql.close();
        errorlog::reportError(error.text(), true, kUpdateErrorCode);
        return false;
    }
}

void OrderOperations::PreviewOrder() {
    if (listEmpty()) return;
    // A preview offers no number of its own.
    m_editor.resetAutoNumberBox();
    LoadOrderIntoEditor();
    setReadOnlyMode(&m_editor, false);
    m_editor.showModal();
    setReadOnlyMode(&m_editor, true);
}
