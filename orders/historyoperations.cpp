/*
 * Fills the history tab's slots of ListTabOperations. The constructor passes the list Historia,
 * the key IDHISTORIA, the history columns and the name parts "Historii" and "Historie". Each
 * override forwards to the history window or to historywrites with this tab's error codes. Both
 * loads read the window's lists again before filling or clearing the window.
 */
#include "historyoperations.h"

#include "historycolumns.h"
#include "historywrites.h"
#include "tfhistoria.h"
#include "tmydatabase.h"

HistoryOperations::HistoryOperations(TmyDataBase& dataModule, TfZlecenia& editor,
                                     TfHistoria& window, const TconfigPP& options)
    : ListTabOperations(
          dataModule, editor, window, options,
          {TfZlecenia::ListTab::History, ListId::Historia, QStringLiteral("IDHISTORIA"),
           historyColumns(), QStringLiteral("Historii"), QStringLiteral("Historie")}),
      m_window(window) {}

HistoryOperations::~HistoryOperations() = default;

void HistoryOperations::loadCurrent() {
    // Read before the lists are reloaded: the row is the one the user pointed at.
    const HistoryRecord entry = currentHistoryEntry(m_dataModule.DBFHistoria);
    m_window.reloadLists();
    m_window.fill(entry);
}

void HistoryOperations::loadEmpty() {
    m_window.reloadLists();
    m_window.clear();
}

bool HistoryOperations::showWindow() {
    return m_window.showModal();
}

// The record is taken from the window after showWindow returned true. An empty result means no row
// was written, and the base class then relocates nothing.
std::optional<qint64> HistoryOperations::insertRecord(qint64 idzlecenia) {
    return historywrites::insertEntry(m_dataModule, idzlecenia, m_window.record(),
                                      kInsertErrorCode);
}

bool HistoryOperations::updateRecord(qint64 idhistoria) {
    return historywrites::updateEntry(m_dataModule, idhistoria, m_window.record(),
                                      kUpdateErrorCode);
}

bool HistoryOperations::deleteRecord(qint64 idhistoria) {
    return historywrites::deleteEntry(m_dataModule, idhistoria, kDeleteErrorCode);
}
