/*
 * Ties the global deadline grid to the data module's DBFTerminarzGlobalny data set. The
 * constructor sets the grid's columns and its sorting by title clicks. fillCommands hands the main
 * window lambdas that call back into this object. Edit and delete take the current row's key,
 * write through deadlinewrites and then refresh the list.
 */
#include "deadlinelist.h"

#include <QTableView>

#include "datasettablemodel.h"
#include "deadlinecolumns.h"
#include "deadlinerecord.h"
#include "deadlinewrites.h"
#include "listfinder.h"
#include "listsorting.h"
#include "messages.h"
#include "tconfigpp.h"
#include "tfterminy.h"
#include "tmydatabase.h"
#include "userrights.h"

namespace {
const QString kKey = QStringLiteral("IDTERMINY");
}  // namespace

DeadlineList::DeadlineList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                           const TconfigPP& options, const UserRights* rights, TfTerminy& window,
                           std::function<void(qint64)> previewOrder, QWidget* dialogParent)
    : m_dataModule(dataModule),
      m_options(options),
      m_rights(rights),
      m_window(window),
      m_previewOrder(std::move(previewOrder)),
      m_finder(std::make_unique<ListFinder>(model, dialogParent)) {
    model.setColumns(deadlineListColumns());
    sortByTitleClicks(grid, model, dataModule, ListId::TerminarzGlobalny);
}

DeadlineList::~DeadlineList() = default;

void DeadlineList::fillCommands(ListCommands& commands) {
    commands.edit = [this] {
        if (mayWrite()) editDeadline();
    };
    commands.remove = [this] {
        if (mayWrite()) deleteDeadline();
    };
    commands.preview = [this] { previewOrder(); };
    commands.search = [this] { m_finder->open(); };
}

// A null rights pointer counts as no right, so the edit and delete commands then do nothing.
bool DeadlineList::mayWrite() const {
    return m_rights && m_rights->has(Right::DeadlinesWrite);
}

bool DeadlineList::listEmpty() const {
    const TFIBDataSet& deadlines = m_dataModule.DBFTerminarzGlobalny;
    return !deadlines.isOpen() || deadlines.isEmpty();
}

// The key is read from the list's current row, so callers must take it before anything reopens or
// moves the list.
qint64 DeadlineList::currentKey() const {
    return m_dataModule.DBFTerminarzGlobalny.field(kKey).asInteger();
}

bool DeadlineList::loadCurrent() {
    if (listEmpty()) return false;
    m_window.load(currentDeadline(m_dataModule.DBFTerminarzGlobalny));
    return true;
}

void DeadlineList::editDeadline() {
    if (listEmpty()) return;
    // The key is taken before the window opens, because the refresh after the update reopens the
    // list and the key is needed to find the row again.
    const qint64 key = currentKey();
    m_window.load(currentDeadline(m_dataModule.DBFTerminarzGlobalny));
    if (!m_window.showModal()) return;
    if (!deadlinewrites::updateDeadline(m_dataModule, key, m_window.record(), kUpdateErrorCode))
        return;
    // The edited row is looked up again only when the refresh succeeded.
    if (m_dataModule.refreshList(ListId::TerminarzGlobalny))
        m_dataModule.locateInteger(m_dataModule.DBFTerminarzGlobalny, kKey, key);
}

bool DeadlineList::deleteDeadline() {
    if (listEmpty()) return false;
    // The question is asked only when pytajPrzedKasowaniem is set; a refused question writes
    // nothing and returns false.
    if (m_options.pytajPrzedKasowaniem && !ask(QStringLiteral("Pytanie"), kDeleteQuestion))
        return false;
    if (!deadlinewrites::deleteDeadline(m_dataModule, currentKey(), kDeleteErrorCode)) return false;
    m_dataModule.refreshList(ListId::TerminarzGlobalny);
    return true;
}

void DeadlineList::previewOrder() {
    // With no callback set this does nothing. The order key IDZLECENIA comes from the deadline row
    // itself, not from the order list.
    if (listEmpty() || !m_previewOrder) return;
    m_previewOrder(
        m_dataModule.DBFTerminarzGlobalny.field(QStringLiteral("IDZLECENIA")).asInteger());
}
