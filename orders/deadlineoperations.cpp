/*
 * Fills the deadline tab's slots of ListTabOperations. The constructor passes the tab description:
 * the list Terminy, the key IDTERMINY, the order's columns and the name parts "Terminu" and
 * "Termin". Each override forwards to the deadline window or to deadlinewrites with this tab's
 * error codes, and the base class decides when each is called.
 */
#include "deadlineoperations.h"

#include "deadlinecolumns.h"
#include "deadlinewrites.h"
#include "tfterminy.h"
#include "tmydatabase.h"

DeadlineOperations::DeadlineOperations(TmyDataBase& dataModule, TfZlecenia& editor,
                                       TfTerminy& window, const TconfigPP& options)
    : ListTabOperations(
          dataModule, editor, window, options,
          {TfZlecenia::ListTab::Deadlines, ListId::Terminy, QStringLiteral("IDTERMINY"),
           deadlineColumns(), QStringLiteral("Terminu"), QStringLiteral("Termin")}),
      m_window(window) {}

DeadlineOperations::~DeadlineOperations() = default;

// The row is read from DBFTerminy, the order's own deadlines; unlike loadEmpty, nothing is
// reloaded first.
void DeadlineOperations::loadCurrent() {
    m_window.load(currentDeadline(m_dataModule.DBFTerminy));
}

void DeadlineOperations::loadEmpty() {
    m_window.reloadKinds();
    m_window.clear();
}

bool DeadlineOperations::showWindow() {
    return m_window.showModal();
}

// The window's record is read at write time, after showWindow returned true.
std::optional<qint64> DeadlineOperations::insertRecord(qint64 idzlecenia) {
    return deadlinewrites::insertDeadline(m_dataModule, idzlecenia, m_window.record(),
                                          kInsertErrorCode);
}

bool DeadlineOperations::updateRecord(qint64 idterminy) {
    return deadlinewrites::updateDeadline(m_dataModule, idterminy, m_window.record(),
                                          kUpdateErrorCode);
}

bool DeadlineOperations::deleteRecord(qint64 idterminy) {
    return deadlinewrites::deleteDeadline(m_dataModule, idterminy, kDeleteErrorCode);
}
