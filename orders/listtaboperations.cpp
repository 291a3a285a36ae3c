/*
 * Drives one list tab of the order editor for its subclass. The constructor sets the grid's
 * columns and sorting, adds the buttons and popup entries, and routes double clicks to Edit. Each
 * command checks the list, has the subclass load and show its window, writes through the subclass,
 * then refreshes the list and finds the written row by its key. m_copyFlag carries Copy's request
 * into the Add it calls.
 */
#include "listtaboperations.h"

#include <QPushButton>
#include <QTableView>
#include <utility>

#include "listsorting.h"
#include "messages.h"
#include "readonlymode.h"
#include "tconfigpp.h"
#include "tmydatabase.h"

ListTabOperations::ListTabOperations(TmyDataBase& dataModule, TfZlecenia& editor, QWidget& window,
                                     const TconfigPP& options, const Tab& tab)
    : m_dataModule(dataModule),
      m_editor(editor),
      m_window(window),
      m_options(options),
      m_tab(tab),
      m_grid(editor.listTab(tab.tab).grid) {
    listTab().model->setColumns(tab.columns);
    sortByTitleClicks(*m_grid, *listTab().model, dataModule, tab.list);
    addButtons();
    addPopupEntries();
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &ListTabOperations::Edit);
}

ListTabOperations::~ListTabOperations() = default;

TFIBDataSet& ListTabOperations::list() const {
    return m_dataModule.listDataSet(m_tab.list);
}

bool ListTabOperations::listEmpty() const {
    const TFIBDataSet& rows = list();
    return !rows.isOpen() || rows.isEmpty();
}

qint64 ListTabOperations::currentKey() const {
    return list().field(m_tab.keyField).asInteger();
}

bool ListTabOperations::LoadIntoWindow() {
    if (listEmpty()) return false;
    loadCurrent();
    return true;
}

void ListTabOperations::showWritten(qint64 key) {
    if (m_dataModule.refreshList(m_tab.list))
        m_dataModule.locateInteger(list(), m_tab.keyField, key);
}

void ListTabOperations::Add() {
    // A row belongs to an order that is saved; the tab is hidden until there is one.
    const qint64 order = m_editor.orderKey();
    if (order == 0) return;
    // "Kopiuj" on an empty list has nothing to copy: it adds an empty row.
    if (!std::exchange(m_copyFlag, false) || !LoadIntoWindow()) loadEmpty();
    if (!showWindow()) return;
    if (const std::optional<qint64> key = insertRecord(order)) showWritten(*key);
}

void ListTabOperations::Copy() {
    m_copyFlag = true;
    Add();
}

void ListTabOperations::Edit() {
    // The edit button's state, not a rights check here, decides between editing and previewing.
    if (m_editButton->isHidden() || !m_editButton->isEnabled()) {
        Preview();
        return;
    }
    if (listEmpty()) return;
    const qint64 key = currentKey();
    loadCurrent();
    if (!showWindow()) return;
    if (updateRecord(key)) showWritten(key);
}

void ListTabOperations::Delete() {
    if (listEmpty()) return;
    if (m_options.pytajPrzedKasowaniem && !ask(QStringLiteral("Pytanie"), kDeleteQuestion)) return;
    if (deleteRecord(currentKey())) m_dataModule.refreshList(m_tab.list);
}

void ListTabOperations::Preview() {
    if (!LoadIntoWindow()) return;
    // The window's answer is ignored and nothing is written; the read-only mode is set to false
    // before showing and to true after.
    setReadOnlyMode(&m_window, false);
    showWindow();
    setReadOnlyMode(&m_window, true);
}

void ListTabOperations::Print() {
    m_print();
}

void ListTabOperations::ExportCsv() {
    m_exportCsv();
}
