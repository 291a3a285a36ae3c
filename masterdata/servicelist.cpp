/*
 * Drives the service list on the main window. The constructor sets the columns, sorting by a click
 * on a title, and a sort mark that is renewed whenever the data set opens. Each command reads the
 * current row into TfUslugi, lets the user edit it, stores it through ServiceWrites and reloads
 * the list. Add, edit and delete are gated by the services write right; after an add or an edit
 * the cursor is moved to the written key.
 */
#include "servicelist.h"
#include "gatedlistcommands.h"

#include <QTableView>

#include "datasettablemodel.h"
#include "listfinder.h"
#include "listsorting.h"
#include "messages.h"
#include "servicecolumns.h"
#include "servicerecord.h"
#include "servicewrites.h"
#include "tconfigpp.h"
#include "tfuslugi.h"
#include "tmydatabase.h"
#include "userrights.h"

namespace {
const QString kKey = QStringLiteral("IDUSLUGI");
}  // namespace

ServiceList::ServiceList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                         const TconfigPP& options, const UserRights* rights, TfUslugi& editor,
                         QWidget* dialogParent, std::function<bool()> takeCopyMode)
    : m_dataModule(dataModule),
      m_grid(grid),
      m_model(model),
      m_options(options),
      m_rights(rights),
      m_editor(editor),
      m_takeCopyMode(std::move(takeCopyMode)),
      m_finder(std::make_unique<ListFinder>(model, dialogParent)) {
    showServiceColumns(grid, model);
    sortByTitleClicks(grid, model, dataModule, ListId::Uslugi);
    // The mark is taken from the sort column stored for the list each time the data set opens, not
    // once here.
    connect(&dataModule.DBFUslugi, &TFIBDataSet::opened, this,
            [this] { m_model.setSortMark(m_dataModule.queryParam(ListId::Uslugi).sortColumn); });
}

ServiceList::~ServiceList() = default;

void ServiceList::fillCommands(ListCommands& commands) {
    fillGatedCommands(commands, {.mayWrite = [this] { return mayWrite(); },
                                 .takeCopyMode = m_takeCopyMode,
                                 .add = [this] { addService(); },
                                 .edit = [this] { editService(); },
                                 .remove = [this] { deleteService(); },
                                 .preview = [this] { previewService(); },
                                 .search = [this] { m_finder->open(); }});
}

bool ServiceList::mayWrite() const {
    // A null rights pointer means no right at all.
    return m_rights && m_rights->has(Right::ServicesWrite);
}

bool ServiceList::hasCurrentRow() const {
    return ::hasCurrentRow(m_dataModule.DBFUslugi);
}

void ServiceList::showWritten(qint64 iduslugi) {
    // The locate is tried only after a successful refresh.
    if (m_dataModule.refreshList(ListId::Uslugi))
        m_dataModule.locateInteger(m_dataModule.DBFUslugi, kKey, iduslugi);
}

bool ServiceList::addService() {
    // The flag is read, and so cleared, on every add; a copy with no current row opens an empty
    // editor.
    const bool copy = m_takeCopyMode && m_takeCopyMode();
    if (copy && hasCurrentRow())
        m_editor.fill(ServiceRecord::fromCurrentRow(m_dataModule.DBFUslugi));
    else
        m_editor.clear();
    if (!m_editor.edit()) return false;
    const std::optional<qint64> key = ServiceWrites(m_dataModule).insert(m_editor.record());
    if (!key) return false;
    showWritten(*key);
    return true;
}

void ServiceList::editService() {
    if (!hasCurrentRow()) return;
    TFIBDataSet& services = m_dataModule.DBFUslugi;
    // The key is read before the editor opens, because the update names the row by it whatever the
    // user changes.
    const qint64 key = services.field(kKey).asInteger();
    m_editor.fill(ServiceRecord::fromCurrentRow(services));
    if (!m_editor.edit()) return;
    if (ServiceWrites(m_dataModule).update(key, m_editor.record())) showWritten(key);
}

bool ServiceList::loadCurrent() {
    if (!hasCurrentRow()) return false;
    m_editor.fill(ServiceRecord::fromCurrentRow(m_dataModule.DBFUslugi));
    return true;
}

void ServiceList::previewService() {
    if (!hasCurrentRow()) return;
    m_editor.fill(ServiceRecord::fromCurrentRow(m_dataModule.DBFUslugi));
    m_editor.preview();
}

bool ServiceList::deleteService() {
    if (!hasCurrentRow()) return false;
    // With pytajPrzedKasowaniem off, the row is deleted without a question.
    if (m_options.pytajPrzedKasowaniem &&
        !ask(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?")))
        return false;
    // The key comes from the row that was current when the question was answered.
    const qint64 key = m_dataModule.DBFUslugi.field(kKey).asInteger();
    if (!ServiceWrites(m_dataModule).remove(key)) return false;
    // Unlike add and edit, deleting only reloads the list; no row is located.
    m_dataModule.refreshList(ListId::Uslugi);
    return true;
}
