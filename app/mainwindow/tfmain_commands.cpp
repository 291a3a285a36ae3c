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

namespace {

// The menu entries and left-hand buttons each right gates; an entry under several rights
// needs all of them. The gates of the lists' commands, the summary panel, the reports and
// the windows' own controls are consulted where those are shown.
struct Gate {
    std::initializer_list<Right> rights;
    std::initializer_list<const char*> controls;
};

const Gate kGates[] = {
    {{Right::Administrator}, {"menuUzytkownicy", "menuHurtoweUsuwanie"}},
    {{Right::OrdersRead}, {"SBZlecenia", "menuZlecenia"}},
    {{Right::ServicesRead}, {"SBUslugi", "menuUslugi"}},
    {{Right::DeadlinesRead}, {"SBTerminarz", "menuTerminarz"}},
    {{Right::DeadlinesWrite}, {"menuHurtowaDeaktywacja"}},
    {{Right::Reports}, {"SBRaporty", "menuRaportyEntry"}},
    {{Right::EmployeesRead}, {"SBOsobowa", "menuPracownicy"}},
    {{Right::EmployeesRead, Right::EmployeesWrite}, {"menuImportPracownikow"}},
    {{Right::ContractorsRead}, {"SBFirms", "menuKontrahenci"}},
    {{Right::OwnCompany}, {"SBDaneFirmy", "menuDaneFirmy"}},
    {{Right::DictionaryRead}, {"SBBiblioteka", "menuBiblioteka"}},
    {{Right::Notes}, {"menuNotatnik"}},
    {{Right::DeadlineChecks}, {"menuCheckTerms"}},
};

}  // namespace

void TfMain::applyRights() {
    for (const Gate& gate : kGates) {
        bool allowed = true;
        for (const Right right : gate.rights) allowed = allowed && m_rights.has(right);
        for (const char* name : gate.controls) {
            const QString control = QString::fromLatin1(name);
            if (auto* action = findChild<QAction*>(control))
                action->setEnabled(allowed);
            else if (auto* widget = findChild<QWidget*>(control))
                widget->setEnabled(allowed);
        }
    }
    // "Opcje" and the archiver are everyone's.
    m_menu->options->setEnabled(true);
    m_menu->tool[TconfigPP::kArchiverTool]->setEnabled(true);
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
