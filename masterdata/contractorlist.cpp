/*
 * Connects the contractor grid to the data module, the editor window and the write operations. The
 * constructor sets up the columns, sorting by clicking a column title, and the sort mark.
 * fillCommands gives the main window its add, edit, delete, preview and search actions, each gated
 * by the write right. Add and edit fill the editor and repeat until the user cancels or enters a
 * name no other row has. They then write through ContractorWrites and refresh the list so the
 * written key is the current row. Delete is passed on to deleteCurrentContractor.
 */
#include "contractorlist.h"

#include <QTableView>

#include "contractorcolumns.h"
#include "contractordeletion.h"
#include "contractorrecord.h"
#include "contractorwrites.h"
#include "datasettablemodel.h"
#include "gatedlistcommands.h"
#include "listfinder.h"
#include "listsorting.h"
#include "messages.h"
#include "owncompany.h"
#include "tconfigpp.h"
#include "tffirma.h"
#include "tmydatabase.h"
#include "userrights.h"

namespace {
// The key column of FIRMY, read from the current row and used to find a written row again after a
// refresh.
const QString kKey = QStringLiteral("IDFIRMY");
const QString kWarning = QStringLiteral("Uwaga");
}  // namespace

ContractorList::ContractorList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                               const TconfigPP& options, const UserRights* rights, TfFirma& editor,
                               QWidget* dialogParent, std::function<bool()> takeCopyMode)
    : m_dataModule(dataModule),
      m_grid(grid),
      m_model(model),
      m_options(options),
      m_rights(rights),
      m_editor(editor),
      m_takeCopyMode(std::move(takeCopyMode)),
      m_finder(std::make_unique<ListFinder>(model, dialogParent)) {
    showContractorColumns(grid, model, true);
    sortByTitleClicks(grid, model, dataModule, ListId::Firms);
    // The chooser sorts the same data set by the same state, so the mark follows the
    // state whenever the list is opened, by whomever.
    connect(&dataModule.DBFFirms, &TFIBDataSet::opened, this,
            [this] { m_model.setSortMark(m_dataModule.queryParam(ListId::Firms).sortColumn); });
}

ContractorList::~ContractorList() = default;

void ContractorList::fillCommands(ListCommands& commands) {
    // Every callable captures this, so the commands must not be run after this list is gone.
    fillGatedCommands(commands, {.mayWrite = [this] { return mayWrite(); },
                                 .takeCopyMode = m_takeCopyMode,
                                 .add = [this] { addContractor(); },
                                 .edit = [this] { editContractor(); },
                                 .remove = [this] { deleteContractor(); },
                                 .preview = [this] { previewContractor(); },
                                 .search = [this] { m_finder->open(); }});
}

bool ContractorList::mayWrite() const {
    // A null rights object means no write right at all.
    return m_rights && m_rights->has(Right::ContractorsWrite);
}

bool ContractorList::hasCurrentRow() const {
    return ::hasCurrentRow(m_dataModule.DBFFirms);
}

void ContractorList::showWritten(qint64 idfirmy) {
    // The written row is looked for only after a successful refresh; a failed refresh leaves the
    // current row as it was.
    if (m_dataModule.refreshList(ListId::Firms))
        m_dataModule.locateInteger(m_dataModule.DBFFirms, kKey, idfirmy);
}

bool ContractorList::addContractor() {
    // The flag is read once per add; with no callable set, adding is never a copy, and a copy with
    // no current row falls back to an empty editor.
    const bool copy = m_takeCopyMode && m_takeCopyMode();
    if (copy && hasCurrentRow())
        m_editor.fill(ContractorRecord::fromCurrentRow(m_dataModule.DBFFirms));
    else
        m_editor.clear();

    ContractorWrites writes(m_dataModule);
    ContractorRecord record;
    // Each rejected name shows the warning and opens the editor again; cancelling in any round
    // ends the add with false and writes nothing.
    for (;;) {
        if (!m_editor.edit()) return false;
        record = m_editor.record();
        // nameTaken also returns true when its check fails, so a failed check keeps the loop going
        // rather than writing.
        if (!writes.nameTaken(record.nazwa)) break;
        showInformation(kWarning, kNameTakenOnAdd);
    }
    const std::optional<qint64> key = writes.insert(record);
    // insert has already reported the failure.
    if (!key) return false;
    // Set only on success; after a failed add, addedKey() still returns the previous key, or 0.
    m_addedKey = *key;
    showWritten(*key);
    return true;
}

void ContractorList::editContractor() {
    if (!hasCurrentRow()) return;
    TFIBDataSet& firms = m_dataModule.DBFFirms;
    const qint64 key = firms.field(kKey).asInteger();
    // The name as stored is captured before editing so the loop can tell an unchanged name from a
    // new one.
    const QString storedName = firms.field(QStringLiteral("NAZWA")).asString();
    m_editor.fill(ContractorRecord::fromCurrentRow(firms));

    ContractorWrites writes(m_dataModule);
    ContractorRecord record;
    for (;;) {
        if (!m_editor.edit()) return;
        record = m_editor.record();
        // An unchanged name skips the server check; a changed one is checked against every row
        // except this key.
        if (record.nazwa == storedName || !writes.nameTaken(record.nazwa, key)) break;
        showInformation(kWarning, kNameTakenOnEdit);
    }
    // update reports errors and a vanished row itself; the list is refreshed only when the write
    // succeeded.
    if (writes.update(key, record, ContractorWrites::kUpdateErrorCode)) showWritten(key);
}

bool ContractorList::loadCurrent() {
    if (!hasCurrentRow()) return false;
    // Same filling as edit and preview, but the editor is not shown.
    m_editor.fill(ContractorRecord::fromCurrentRow(m_dataModule.DBFFirms));
    return true;
}

void ContractorList::previewContractor() {
    if (!hasCurrentRow()) return;
    m_editor.fill(ContractorRecord::fromCurrentRow(m_dataModule.DBFFirms));
    m_editor.preview();
}

bool ContractorList::deleteContractor() {
    // The option decides only whether the plain question comes first; a contractor named by orders
    // is always asked about.
    return deleteCurrentContractor(m_dataModule, m_options.pytajPrzedKasowaniem);
}

void ContractorList::editOwnCompany() {
    // Without a rights object or the OwnCompany right, nothing happens and nothing is reported.
    if (m_rights && m_rights->has(Right::OwnCompany)) ::editOwnCompany(m_dataModule, m_editor);
}
