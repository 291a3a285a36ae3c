/*
 * Plugs the positions window into the shared list-tab operations. The constructor names the
 * editor's positions tab, list, key field, columns and captions. The hooks below fill or clear the
 * window and show it.
 */
#include "positionoperations.h"

#include "positioncolumns.h"
#include "tfpozycje.h"
#include "tmydatabase.h"

PositionOperations::PositionOperations(TmyDataBase& dataModule, TfZlecenia& editor,
                                       TfPozycje& window, const TconfigPP& options)
    : ListTabOperations(
          dataModule, editor, window, options,
          {TfZlecenia::ListTab::Positions, ListId::Pozycje, QStringLiteral("IDPOZYCJE"),
           positionColumns(), QStringLiteral("Pozycji"), QStringLiteral("Pozycje")}),
      m_window(window) {}

PositionOperations::~PositionOperations() = default;

void PositionOperations::loadCurrent() {
    // Read before the lists are reloaded: the row is the one the user pointed at.
    const PositionRecord position = currentPosition(m_dataModule.DBFPozycje);
    m_window.reloadLists();
    m_window.fill(position);
}

void PositionOperations::loadEmpty() {
    // The lists are reloaded before clearing, just as loadCurrent reloads them before filling.
    m_window.reloadLists();
    m_window.clear();
}

bool PositionOperations::showWindow() {
    return m_window.showModal();
}
