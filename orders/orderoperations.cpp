/*
 * Carries out the order list's add, edit and preview commands on the shared order editor. Each
 * command reads the order afresh by its key, points the editor's positions, deadlines and history
 * lists at that order, fills the editor and shows it modally. An edit loops until the update is
 * written or the user cancels. It then reloads the order list and puts the list's cursor back on
 * the edited key. The editor's number preview is wired to the same numbering preview used when
 * adding.
 */
#include "orderoperations.h"

#include "committedwrite.h"
#include "messages.h"
#include "readonlymode.h"
#include "tconfigpp.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"

namespace {

const QString kIdZlecenia = QStringLiteral("IDZLECENIA");

// The order's own lists keep the order as their first filter fragment.
constexpr int kOrderFragment = 0;

}  // namespace

OrderOperations::OrderOperations(TmyDataBase& dataModule, TfZlecenia& editor,
                                 TAutoNumber& numbering, const TconfigPP& options)
    : m_dataModule(dataModule), m_editor(editor), m_numbering(numbering), m_options(options) {
    // A failed preview is reported by previewNumber, and the editor then gets an empty string
    // instead.
    m_editor.setNumberPreview([this] { return previewNumber(true).value_or(QString()); });
}

void OrderOperations::fillCommands(ListCommands& commands) {
    commands.add = [this] { AddOrder(); };
    commands.edit = [this] { EditOrder(); };
    commands.preview = [this] { PreviewOrder(); };
}

bool OrderOperations::listEmpty() const {
    const TFIBDataSet& orders = m_dataModule.DBFZlecenia;
    // A closed dataset counts as empty, so edit and preview do nothing rather than read a key from
    // no row.
    return !orders.isOpen() || orders.isEmpty();
}

qint64 OrderOperations::currentKey() const {
    return m_dataModule.DBFZlecenia.field(kIdZlecenia).asInteger();
}

std::optional<OrderRecord> OrderOperations::orderToOpen(qint64 idzlecenia) {
    const std::optional<std::optional<OrderRecord>> read = readOrder(m_dataModule, idzlecenia);
    // The outer nothing is a database error, already reported by readOrder. The inner nothing is
    // an order deleted since the list was loaded; it also reloads the list so the order disappears
    // there.
    if (!read) return std::nullopt;
    if (!*read) {
        showInformation(QStringLiteral("Uwaga"), kOrderGoneMessage);
        m_dataModule.refreshList(ListId::Zlecenia);
    }
    return *read;
}

void OrderOperations::LoadOrderIntoEditor(qint64 idzlecenia, const OrderRecord& order) {
    m_editor.fillVatChoices();
    m_editor.setListTabsVisible(true);
    for (ListId list : {ListId::Pozycje, ListId::Terminy, ListId::Historia}) {
        TqueryParam& state = m_dataModule.queryParam(list);
        while (state.fragments.size() <= kOrderFragment) state.fragments.append(QString());
        // For key 57 the fragment reads "AND IDZLECENIA=57". Each list is reloaded at once, so its
        // tab shows only this order's rows.
        state.fragments[kOrderFragment] = QStringLiteral("AND IDZLECENIA=%1").arg(idzlecenia);
        m_dataModule.refreshList(list);
    }
    m_editor.refreshLookups();
    m_editor.fill(order);
    m_editor.setOrderKey(idzlecenia);
}

void OrderOperations::EditOrder() {
    if (listEmpty()) return;
    editOrder(currentKey(), false);
}

void OrderOperations::editOrder(qint64 idzlecenia, bool justAdded) {
    // A stored order keeps its number: no automatic number is offered.
    m_editor.resetAutoNumberBox();
    const std::optional<OrderRecord> order = orderToOpen(idzlecenia);
    if (!order) return;
    // The order just inserted opens whatever its status: the user still adds its positions.
    if (m_options.zablokujZleceniaZamkniete && order->statu == OrderRecord::kFinished &&
        !justAdded) {
        showInformation(QStringLiteral("Uwaga"), kFinishedLockedMessage);
        return;
    }
    LoadOrderIntoEditor(idzlecenia, *order);
    for (;;) {
        if (!m_editor.showModal()) return;
        const QString number = m_editor.number();
        // A test that failed counts as a number taken: better refused than doubled.
        if (number != order->nrZlecenia &&
            m_dataModule.exists(number, QStringLiteral("ZLECENIA"), QStringLiteral("NRZLECENIA"))
                .value_or(true)) {
            showInformation(QStringLiteral("Uwaga"),
                            QStringLiteral("Istnieje już zlecenie o podanym numerze"));
            continue;
        }
        // A failed update was reported and undone; what the user typed is still there.
        if (updateOrder(idzlecenia)) break;
    }
    TFIBDataSet& orders = m_dataModule.DBFZlecenia;
    m_dataModule.refreshList(ListId::Zlecenia);
    // The list is reloaded to show the changed values, and the cursor is moved back to the edited
    // order by its key.
    m_dataModule.locateInteger(orders, kIdZlecenia, idzlecenia);
}

bool OrderOperations::updateOrder(qint64 idzlecenia) {
    const OrderRecord order = m_editor.record();
    return writeCommitted(
        m_dataModule, m_dataModule.DBFUZlecenia.updateSql,
        [&](TFIBQuery& sql) {
            bindOrder(sql, order);
            // The key goes in as KEYIDZLECENIA, the one parameter bindOrder does not set.
            sql.setParamInteger(QStringLiteral("KEYIDZLECENIA"), idzlecenia);
        },
        kUpdateErrorCode);
}

void OrderOperations::PreviewOrder() {
    if (listEmpty()) return;
    PreviewOrder(currentKey());
}

void OrderOperations::PreviewOrder(qint64 idzlecenia) {
    const std::optional<OrderRecord> order = orderToOpen(idzlecenia);
    if (!order) return;
    // A preview offers no number of its own.
    m_editor.resetAutoNumberBox();
    LoadOrderIntoEditor(idzlecenia, *order);
    setReadOnlyMode(&m_editor, false);
    m_editor.showModal();
    setReadOnlyMode(&m_editor, true);
}
