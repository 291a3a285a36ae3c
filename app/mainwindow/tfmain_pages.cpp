// Switching between the main window's pages.
#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

#include "editingbar.h"
#include "programwindows.h"
#include "tfmain.h"
#include "tmydatabase.h"

namespace {

void setCaptionColour(QAbstractButton* button, bool current) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, current ? Qt::white : Qt::black);
    button->setPalette(palette);
    QFont font = button->font();
    font.setBold(current);
    button->setFont(font);
}

}  // namespace

void TfMain::markCurrent(QAbstractButton* button) {
    for (QAbstractButton* b : m_mainButtons) setCaptionColour(b, b == button);
}

void TfMain::markCurrentDictionary(QAbstractButton* button) {
    for (QAbstractButton* b : m_dictionaryButtons) setCaptionColour(b, b == button);
}

QWidget* TfMain::currentPage() const {
    QWidget* page = m_pages->currentWidget();
    return page == m_dictionariesPage ? m_dictionaryPages->currentWidget() : page;
}

std::optional<MainList> TfMain::currentList() const {
    const QWidget* page = currentPage();
    if (page == m_employeesPage) return MainList::Employees;
    if (page == m_contractorsPage) return MainList::Contractors;
    if (page == m_deadlinesPage) return MainList::Deadlines;
    if (page == m_servicesPage) return MainList::Services;
    if (page == m_ordersPage) return MainList::Orders;
    return std::nullopt;
}

void TfMain::showListPage(QWidget* page, bool activePanel, bool dateRange) {
    m_activePanel->setVisible(activePanel);
    m_dateRangePanel->setVisible(dateRange);
    m_editingBar->show();
    m_pages->setCurrentWidget(page);
}

void TfMain::listShown(MainList list) {
    if (const auto& shown = m_services.lists[index(list)].shown) shown();
}

void TfMain::setPageHeader(MainList list, QWidget* header) {
    auto* layout = qobject_cast<QBoxLayout*>(grid(list)->parentWidget()->layout());
    layout->insertWidget(0, header);
}

void TfMain::SBStartClick() {
    markCurrent(m_mainButtons[0]);
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_pages->setCurrentWidget(m_startPage);
    const bool summary = m_rights.has(Right::OrderSummary);
    m_summaryPanel->setVisible(summary);
    if (summary && m_services.refreshOrderSummary) m_services.refreshOrderSummary();
}

void TfMain::SBZleceniaClick() {
    markCurrent(m_mainButtons[2]);
    showListPage(m_ordersPage, false, true);
    if (m_windows) {
        TmyDataBase& data = m_windows->dataModule;
        data.refreshDataSet(data.DBFRodzajZlecenia);
        data.refreshDataSet(data.DBFStatZlec);
        data.refreshList(ListId::Zlecenia);
    }
    listShown(MainList::Orders);
    setEditingButtons(m_rights.has(Right::OrdersRead), m_rights.has(Right::OrdersWrite));
    m_editingBar->drukuj->show();
}

void TfMain::SBUslugiClick() {
    markCurrent(m_mainButtons[3]);
    showListPage(m_servicesPage, true, false);
    if (m_windows) m_windows->dataModule.refreshList(ListId::Uslugi);
    listShown(MainList::Services);
    setEditingButtons(m_rights.has(Right::ServicesRead), m_rights.has(Right::ServicesWrite));
    m_editingBar->drukuj->show();
}

void TfMain::SBTerminarzClick() {
    markCurrent(m_mainButtons[4]);
    showListPage(m_deadlinesPage, true, true);
    if (m_windows) m_windows->dataModule.refreshList(ListId::TerminarzGlobalny);
    listShown(MainList::Deadlines);
    setEditingButtons(m_rights.has(Right::DeadlinesRead), m_rights.has(Right::DeadlinesWrite));
    m_editingBar->drukuj->show();
}

void TfMain::SBSlownikiClick() {
    markCurrent(m_mainButtons[1]);
    markCurrentDictionary(nullptr);
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_dictionaryPages->setCurrentWidget(m_dictionaryStart);
    m_pages->setCurrentWidget(m_dictionariesPage);
    setEditingButtons(false, false);
}

void TfMain::showDictionaryList(QWidget* innerPage, MainList list, bool viewRight, bool editRight) {
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->show();
    m_dictionaryPages->setCurrentWidget(innerPage);
    m_pages->setCurrentWidget(m_dictionariesPage);
    if (m_windows)
        m_windows->dataModule.refreshList(list == MainList::Employees ? ListId::Employees
                                                                      : ListId::Firms);
    listShown(list);
    grid(list)->setFocus();
    setEditingButtons(viewRight, editRight);
    m_editingBar->drukuj->show();
}

void TfMain::SBOsobowaClick() {
    markCurrentDictionary(m_dictionaryButtons[1]);
    showDictionaryList(m_employeesPage, MainList::Employees, m_rights.has(Right::EmployeesRead),
                       m_rights.has(Right::EmployeesWrite));
}

void TfMain::SBFirmsClick() {
    markCurrentDictionary(m_dictionaryButtons[2]);
    showDictionaryList(m_contractorsPage, MainList::Contractors,
                       m_rights.has(Right::ContractorsRead), m_rights.has(Right::ContractorsWrite));
}

void TfMain::SBBibliotekaClick() {
    markCurrentDictionary(m_dictionaryButtons[0]);
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_dictionaryPages->setCurrentWidget(m_dictionaryStart);
    m_pages->setCurrentWidget(m_dictionariesPage);
    setEditingButtons(false, false);
    if (m_services.showDictionaries) m_services.showDictionaries();
}

void TfMain::SBDaneFirmyClick() {
    markCurrentDictionary(m_dictionaryButtons[3]);
    // The own company's editor reads through the contractor list's data set, so no
    // list stays on screen behind it.
    m_activePanel->hide();
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_dictionaryPages->setCurrentWidget(m_dictionaryStart);
    m_pages->setCurrentWidget(m_dictionariesPage);
    setEditingButtons(false, false);
    if (m_services.editOwnCompany) m_services.editOwnCompany();
}

void TfMain::SBRaportyClick() {
    markCurrent(m_mainButtons[5]);
    m_activePanel->hide();
    m_onlyActive->setChecked(false);
    m_dateRangePanel->hide();
    m_editingBar->hide();
    m_pages->setCurrentWidget(m_reportsPage);
    // The order details may list the deadlines only for a user who may see them.
    QCheckBox* deadlines = m_reportAttachments[1];
    deadlines->setEnabled(m_rights.has(Right::DeadlinesRead));
    if (!deadlines->isEnabled()) deadlines->setChecked(false);
    if (m_services.refreshReportLookups) m_services.refreshReportLookups();
}

void TfMain::showReportsSubPage(int index) {
    SBRaportyClick();
    m_reportsPages->setCurrentIndex(index);
}

void TfMain::SBFiszkaClick() {
    if (m_services.showScratchPad) m_services.showScratchPad();
}
