// The editing bar and the context menu on the list on screen, and what the user's
// rights and the table of commands not built yet leave enabled.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "datasettablemodel.h"
#include "editingbar.h"
#include "mainmenu.h"
#include "tfibdataset.h"
#include "tfmain.h"
#include "unbuiltcommands.h"

ListCommands* TfMain::currentCommands() {
    const std::optional<MainList> list = currentList();
    return list ? &m_services.lists[index(*list)] : nullptr;
}

void TfMain::SBDodajClick() {
    ListCommands* commands = currentCommands();
    if (!commands || currentList() == MainList::Deadlines) {
        m_copyMode = false;
        return;
    }
    commands->add();
}

void TfMain::SBKopiujClick() {
    if (!currentCommands() || currentList() == MainList::Deadlines) return;
    m_copyMode = true;
    SBDodajClick();
}

void TfMain::SBEdytujClick() {
    // Without the right to change the list, the same keys and clicks show the row.
    if (!m_editingBar->edytuj->isEnabled()) {
        SBPodgladClick();
        return;
    }
    if (ListCommands* commands = currentCommands()) commands->edit();
}

void TfMain::SBPodgladClick() {
    // Enter and a double click come here when "Edytuj" is off; a list without its
    // preview (not built, or no right to view) shows nothing.
    if (!m_editingBar->podglad->isEnabled()) return;
    const std::optional<MainList> list = currentList();
    if (!list) return;
    const DataSetTableModel* shown = model(*list);
    if (shown && (!shown->dataSet()->isOpen() || shown->dataSet()->isEmpty())) return;
    m_services.lists[index(*list)].preview();
}

void TfMain::SBUsunClick() {
    if (ListCommands* commands = currentCommands()) commands->remove();
}

void TfMain::SBSzukajClick() {
    if (ListCommands* commands = currentCommands()) commands->search();
}

void TfMain::SBDrukujClick() {
    if (ListCommands* commands = currentCommands()) commands->print();
}

void TfMain::SBCSVClick() {
    if (ListCommands* commands = currentCommands()) commands->exportCsv();
}

void TfMain::SBSumyClick() {
    if (ListCommands* commands = currentCommands()) commands->sums();
}

void TfMain::setEditingButtons(bool viewAllowed, bool editAllowed) {
    m_editingBar->setAllowed(viewAllowed, editAllowed);
    const std::optional<MainList> list = currentList();
    if (list == MainList::Deadlines) m_editingBar->disableAddAndCopy();
    if (list) m_editingBar->disableUnbuilt(grid(*list)->objectName());
}

void TfMain::applyRights() {
    const MainMenu& menu = *m_menu;
    const auto gate = [this](std::initializer_list<QObject*> items, bool allowed) {
        for (QObject* item : items) {
            if (auto* action = qobject_cast<QAction*>(item))
                action->setEnabled(allowed);
            else if (auto* widget = qobject_cast<QWidget*>(item))
                widget->setEnabled(allowed);
        }
    };
    const auto has = [this](Right right) { return m_rights.has(right); };

    gate({menu.users, menu.bulkDelete}, has(Right::Administrator));
    gate({m_mainButtons[2], menu.orders}, has(Right::OrdersRead));
    gate({m_mainButtons[3], menu.services}, has(Right::ServicesRead));
    gate({m_mainButtons[4], menu.deadlines}, has(Right::DeadlinesRead));
    gate({menu.bulkDeactivate}, has(Right::DeadlinesWrite));
    gate({m_mainButtons[5], menu.reports->menuAction()}, has(Right::Reports));
    gate({m_dictionaryButtons[1], menu.employees}, has(Right::EmployeesRead));
    gate({menu.importEmployees}, has(Right::EmployeesRead) && has(Right::EmployeesWrite));
    gate({m_dictionaryButtons[2], menu.contractors}, has(Right::ContractorsRead));
    gate({m_dictionaryButtons[3], menu.ownCompany}, has(Right::OwnCompany));
    gate({m_dictionaryButtons[0], menu.library}, has(Right::DictionaryRead));
    gate({menu.notes}, has(Right::Notes));
    gate({menu.checkDeadlines}, has(Right::DeadlineChecks));
    gate({menu.options, menu.tool[TconfigPP::kArchiverTool]}, true);
    disableUnbuiltControls();
}

void TfMain::disableUnbuiltControls() {
    for (const UnbuiltCommand& command : unbuiltCommands()) {
        if (command.place != objectName()) continue;
        if (auto* action = findChild<QAction*>(command.control))
            action->setEnabled(false);
        else if (auto* widget = findChild<QWidget*>(command.control))
            widget->setEnabled(false);
    }
}

void TfMain::reloadRights(const QString& userName) {
    if (m_data) m_rights.load(*m_data, userName);
}

void TfMain::refreshToolsMenu() {
    for (int n = 0; n < MainMenu::kToolCount; ++n) {
        QAction* entry = m_menu->tool[n];
        entry->setText(m_options.tools[n].caption);
        entry->setVisible(!m_options.tools[n].caption.isEmpty());
    }
}
