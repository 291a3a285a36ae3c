/*
 * Drives the employee list on the main window. It sets up the columns and sorting by title click,
 * and keeps the sort mark in step with each reopening of DBFEmployees. It wires the main window's
 * commands to add, edit, delete, preview and search. Edits go through the shared editor TfOsobowa
 * and writes through a short-lived EmployeeWrites; after a stored write the list is refreshed and
 * the cursor moved to the written number.
 */
#include "employeelist.h"

#include <QTableView>

#include "datasettablemodel.h"
#include "employeecolumns.h"
#include "employeedeletion.h"
#include "employeerecord.h"
#include "employeewrites.h"
#include "gatedlistcommands.h"
#include "listfinder.h"
#include "listsorting.h"
#include "messages.h"
#include "tconfigpp.h"
#include "tfosobowa.h"
#include "tmydatabase.h"
#include "userrights.h"

namespace {
const QString kKey = QStringLiteral("NREWID");
const QString kWarning = QStringLiteral("Uwaga");
}  // namespace

// The finder is owned here and the rest are references that must outlive the list; rights may be
// null.
EmployeeList::EmployeeList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                           const TconfigPP& options, const UserRights* rights, TfOsobowa& editor,
                           QWidget* dialogParent, std::function<bool()> takeCopyMode)
    : m_dataModule(dataModule),
      m_grid(grid),
      m_model(model),
      m_options(options),
      m_rights(rights),
      m_editor(editor),
      m_takeCopyMode(std::move(takeCopyMode)),
      m_finder(std::make_unique<ListFinder>(model, dialogParent)) {
    showEmployeeColumns(grid, model);
    sortByTitleClicks(grid, model, dataModule, ListId::Employees);
    // On each reopening of the data set, the header's sort mark is set from the list's stored sort
    // column.
    connect(&dataModule.DBFEmployees, &TFIBDataSet::opened, this,
            [this] { m_model.setSortMark(m_dataModule.queryParam(ListId::Employees).sortColumn); });
}

EmployeeList::~EmployeeList() = default;

void EmployeeList::fillCommands(ListCommands& commands) {
    // The actions are lambdas capturing this, so the filled commands must not outlive this object.
    fillGatedCommands(commands, {.mayWrite = [this] { return mayWrite(); },
                                 .takeCopyMode = m_takeCopyMode,
                                 .add = [this] { addEmployee(); },
                                 .edit = [this] { editEmployee(); },
                                 .remove = [this] { deleteEmployee(); },
                                 .preview = [this] { previewEmployee(); },
                                 .search = [this] { m_finder->open(); }});
}

bool EmployeeList::mayWrite() const {
    // A null rights object means no write right.
    return m_rights && m_rights->has(Right::EmployeesWrite);
}

bool EmployeeList::hasCurrentRow() const {
    return ::hasCurrentRow(m_dataModule.DBFEmployees);
}

void EmployeeList::showWritten(const QString& nrewid) {
    // The cursor moves to the number only when the refresh succeeded.
    if (m_dataModule.refreshList(ListId::Employees))
        m_dataModule.locateText(m_dataModule.DBFEmployees, kKey, nrewid);
}

bool EmployeeList::addEmployee() {
    // takeCopyMode also clears the flag, so it is read once per add; a copy request with no
    // current row starts from an empty editor.
    const bool copy = m_takeCopyMode && m_takeCopyMode();
    if (copy && hasCurrentRow())
        m_editor.fill(EmployeeRecord::fromCurrentRow(m_dataModule.DBFEmployees));
    else
        m_editor.clear();
    // A new employee's number is always typed in, so it is editable in both modes.
    m_editor.setNumberEditable(true);

    EmployeeWrites writes(m_dataModule);
    // After a refused or failed insert, the editor reopens with the entered data, until the record
    // is stored or the user cancels.
    for (;;) {
        if (!m_editor.edit()) return false;
        const EmployeeRecord record = m_editor.record();
        switch (writes.insert(record)) {
            case EmployeeWrites::Outcome::Stored:
                showWritten(record.nrewid);
                return true;
            case EmployeeWrites::Outcome::NumberTaken:
                showInformation(kWarning, kNumberTaken);
                break;
            case EmployeeWrites::Outcome::Failed:
                // Reported; the entered data waits in the editor for another try.
                break;
        }
    }
}

void EmployeeList::editEmployee() {
    if (!hasCurrentRow()) return;
    TFIBDataSet& employees = m_dataModule.DBFEmployees;
    const QString oldNumber = employees.field(kKey).asString();
    m_editor.fill(EmployeeRecord::fromCurrentRow(employees));
    // An option decides whether the number may change; when it does change, update carries the new
    // number over to orders, positions and history.
    m_editor.setNumberEditable(m_options.cbAllowChangeOsobowaNREW);

    EmployeeWrites writes(m_dataModule);
    for (;;) {
        if (!m_editor.edit()) return;
        const EmployeeRecord record = m_editor.record();
        // Checked only when the number changed; numberTaken answers true when its own query fails,
        // so nothing is saved on an unknown answer.
        if (record.nrewid != oldNumber && writes.numberTaken(record.nrewid)) {
            showInformation(kWarning, kNumberTaken);
            continue;
        }
        switch (writes.update(oldNumber, record)) {
            case EmployeeWrites::Outcome::Stored:
                showWritten(record.nrewid);
                return;
            case EmployeeWrites::Outcome::NumberTaken:
                // Taken by another workstation since the test.
                showInformation(kWarning, kNumberTaken);
                continue;
            // A failed update has already been reported and ends the editor loop, unlike a failed
            // insert.
            case EmployeeWrites::Outcome::Failed:
                return;
        }
    }
}

// Fills the editor without opening it, the same way editEmployee loads a row.
bool EmployeeList::loadCurrent() {
    if (!hasCurrentRow()) return false;
    m_editor.fill(EmployeeRecord::fromCurrentRow(m_dataModule.DBFEmployees));
    return true;
}

void EmployeeList::previewEmployee() {
    if (!hasCurrentRow()) return;
    m_editor.fill(EmployeeRecord::fromCurrentRow(m_dataModule.DBFEmployees));
    m_editor.setNumberEditable(true);
    m_editor.preview();
}

bool EmployeeList::deleteEmployee() {
    return deleteCurrentEmployee(m_dataModule, m_options.pytajPrzedKasowaniem);
}
