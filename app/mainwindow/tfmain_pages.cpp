// Switching between the main window's pages.
#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

#include "editingbar.h"
#include "tfmain.h"
#include "tmydatabase.h"

namespace {

// Marks the current button with a white, bold caption and leaves every other one black and
// regular; the palette and font are copied, changed and set back whole.
void setCaptionColour(QAbstractButton* button, bool current) {
    QPalette palette = button->palette();
    // A button the rights or an unbuilt feature turn off keeps the style's grey caption.
    const QColor caption = current ? Qt::white : Qt::black;
    palette.setColor(QPalette::Active, QPalette::ButtonText, caption);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, caption);
    button->setPalette(palette);
    QFont font = button->font();
    font.setBold(current);
    button->setFont(font);
}

}  // namespace

// Walks all main buttons so that at most the given one is marked; a button outside the list, or
// nullptr, leaves every one unmarked.
void TfMain::markCurrent(QAbstractButton* button) {
    for (QAbstractButton* b : m_mainButtons) setCaptionColour(b, b == button);
}

// Same rule for the dictionary buttons, whose marks are kept apart from the main ones;
// SBSlownikiClick passes nullptr to clear them all.
void TfMain::markCurrentDictionary(QAbstractButton* button) {
    for (QAbstractButton* b : m_dictionaryButtons) setCaptionColour(b, b == button);
}

// The dictionaries page holds a stack of its own, so while it is shown the answer is that stack's
// page, which lets currentList tell employees from contractors.
QWidget* TfMain::currentPage() const {
    QWidget* page = m_pages->currentWidget();
    return page == m_dictionariesPage ? m_dictionaryPages->currentWidget() : page;
}

// The start page, the reports page, the dictionaries' start page and any other page give nullopt.
std::optional<MainList> TfMain::currentList() const {
    const QWidget* page = currentPage();
    if (page == m_employeesPage) return MainList::Employees;
    if (page == m_contractorsPage) return MainList::Contractors;
    if (page == m_deadlinesPage) return MainList::Deadlines;
    if (page == m_servicesPage) return MainList::Services;
    if (page == m_ordersPage) return MainList::Orders;
    return std::nullopt;
}

// The inner dictionary page is chosen before the outer stack switches, so the dictionaries page
// never appears with a stale inner page; then the data reload, the list's hook runs and the
// editing buttons follow the read and write rights.
void TfMain::showListPage(const ListPage& page) {
    m_activePanel->setVisible(page.activePanel);
    m_dateRangePanel->setVisible(page.dateRange);
    m_editingBar->show();
    if (page.dictionaryPage) m_dictionaryPages->setCurrentWidget(page.dictionaryPage);
    m_pages->setCurrentWidget(page.page);
    // Without a data module the page still switches and the buttons still follow the rights; only
    // the reload is skipped.
    if (m_data) {
        TmyDataBase& data = *m_data;
        // The order list shows the texts of its kinds and statuses as they are now.
        if (page.list == MainList::Orders) {
            data.refreshDataSet(data.DBFRodzajZlecenia);
            data.refreshDataSet(data.DBFStatZlec);
        }
        data.refreshList(page.listId);
    }
    listShown(page.list);
    if (page.dictionaryPage) grid(page.list)->setFocus();
    setEditingButtons(m_rights.has(page.readRight), m_rights.has(page.writeRight));
    m_editingBar->drukuj->show();
}

// Runs the hook registered for the list; a list with no shown hook set does nothing.
void TfMain::listShown(MainList list) {
    if (const auto& shown = m_services.lists[index(list)].shown) shown();
}

// Relies on the grid's parent widget being laid out by a QBoxLayout; the header goes in at
// position 0, above the grid.
void TfMain::setPageHeader(MainList list, QWidget* header) {
    auto* layout = qobject_cast<QBoxLayout*>(grid(list)->parentWidget()->layout());
    layout->insertWidget(0, header);
}

void TfMain::setSummaryLines(QWidget* lines) {
    m_summaryPanel->layout()->addWidget(lines);
}

// Hides all list controls; the summary panel is shown and refreshed only for a user with the
// OrderSummary right, so rights must be loaded before this runs.
void TfMain::SBStartClick() {
    markCurrent(m_mainButtons[0]);
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_pages->setCurrentWidget(m_startPage);
    const bool summary = m_rights.has(Right::OrderSummary);
    m_summaryPanel->setVisible(summary);
    if (summary) m_services.refreshOrderSummary();
}

// Top-level lists pass nullptr as the dictionary page, so showListPage leaves the dictionaries
// stack alone and moves no focus.
void TfMain::SBZleceniaClick() {
    markCurrent(m_mainButtons[2]);
    showListPage({m_ordersPage, nullptr, false, true, MainList::Orders, ListId::Zlecenia,
                  Right::OrdersRead, Right::OrdersWrite});
}

void TfMain::SBUslugiClick() {
    markCurrent(m_mainButtons[3]);
    showListPage({m_servicesPage, nullptr, true, false, MainList::Services, ListId::Uslugi,
                  Right::ServicesRead, Right::ServicesWrite});
}

void TfMain::SBTerminarzClick() {
    markCurrent(m_mainButtons[4]);
    showListPage({m_deadlinesPage, nullptr, true, true, MainList::Deadlines,
                  ListId::TerminarzGlobalny, Right::DeadlinesRead, Right::DeadlinesWrite});
}

void TfMain::showDictionariesStart() {
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_dictionaryPages->setCurrentWidget(m_dictionaryStart);
    m_pages->setCurrentWidget(m_dictionariesPage);
    setEditingButtons(false, false);
}

void TfMain::SBSlownikiClick() {
    markCurrent(m_mainButtons[1]);
    markCurrentDictionary(nullptr);
    showDictionariesStart();
}

// Dictionary lists name the dictionaries page as the outer page and the list as the inner one; the
// main mark stays as SBSlownikiClick set it.
void TfMain::SBOsobowaClick() {
    markCurrentDictionary(m_dictionaryButtons[1]);
    showListPage({m_dictionariesPage, m_employeesPage, false, false, MainList::Employees,
                  ListId::Employees, Right::EmployeesRead, Right::EmployeesWrite});
}

void TfMain::SBFirmsClick() {
    markCurrentDictionary(m_dictionaryButtons[2]);
    showListPage({m_dictionariesPage, m_contractorsPage, false, false, MainList::Contractors,
                  ListId::Firms, Right::ContractorsRead, Right::ContractorsWrite});
}

void TfMain::SBBibliotekaClick() {
    markCurrentDictionary(m_dictionaryButtons[0]);
    showDictionariesStart();
    m_services.showDictionaries();
}

void TfMain::SBDaneFirmyClick() {
    markCurrentDictionary(m_dictionaryButtons[3]);
    // The own company's editor reads through the contractor list's data set, so no
    // list stays on screen behind it.
    showDictionariesStart();
    m_services.editOwnCompany();
}

void TfMain::SBRaportyClick() {
    markCurrent(m_mainButtons[5]);
    m_activePanel->hide();
    // Unlike the start page, the reports page also unticks the only-active filter.
    m_onlyActive->setChecked(false);
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_pages->setCurrentWidget(m_reportsPage);
    // The order details may list the deadlines only for a user who may see them.
    QCheckBox* deadlines = m_reportAttachments[1];
    deadlines->setEnabled(m_rights.has(Right::DeadlinesRead));
    if (!deadlines->isEnabled()) deadlines->setChecked(false);
    m_services.refreshReportLookups();
}

void TfMain::showReportsSubPage(int index) {
    // The full reports switch runs first, so panels, marks and the deadlines box are set before
    // the sub page is picked.
    SBRaportyClick();
    m_reportsPages->setCurrentIndex(index);
}

void TfMain::SBFiszkaClick() {
    m_services.showScratchPad();
}
