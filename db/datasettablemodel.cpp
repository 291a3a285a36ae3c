/*
 * Presents a TFIBDataSet as a flat Qt table whose rows grow as the data set fetches more, and
 * keeps a bound view's current row and the data set's current row in step. The data set's opened
 * and closed signals rebuild the model through reset(). Its rowsFetched signal and fetchMore feed
 * takeFetchedRows(), which turns a grown record count into row insertions. The data set's
 * currentRowChanged drives showCurrentRow(), and the selection's currentRowChanged drives
 * viewRowChanged(). The flags m_resetting, m_inserting and m_followingView keep these paths from
 * re-entering one another. With a layout, grid columns map to fields through m_layoutFields;
 * without one, grid column n is field n.
 */
#include "datasettablemodel.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include "tfibdataset.h"

DataSetTableModel::DataSetTableModel(TFIBDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet) {
    connect(dataSet, &TFIBDataSet::opened, this, &DataSetTableModel::reset);
    connect(dataSet, &TFIBDataSet::closed, this, &DataSetTableModel::reset);
    connect(dataSet, &TFIBDataSet::rowsFetched, this, &DataSetTableModel::takeFetchedRows);
    connect(dataSet, &TFIBDataSet::currentRowChanged, this, &DataSetTableModel::showCurrentRow);
    // After a scan with the list switched off, catch up with where the data set stands.
    connect(dataSet, &TFIBDataSet::controlsEnabled, this, [this] {
        takeFetchedRows();
        showCurrentRow();
    });
    // Reset once here, so that a data set already open when the model is made shows its rows and
    // columns at once.
    reset();
}

void DataSetTableModel::setColumnCaption(const QString& fieldName, const QString& caption) {
    // Keys are upper-cased so that a caption set for "nazwa" is found for the field "NAZWA";
    // headerData looks names up the same way.
    m_captions.insert(fieldName.toUpper(), caption);
    // Every title is refreshed, since the field may be shown in any column; with no columns there
    // is no range to announce.
    if (m_columns > 0) emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void DataSetTableModel::setRightAligned(const QString& fieldName, bool on) {
    m_rightAligned.insert(fieldName.toUpper(), on);
}

void DataSetTableModel::setColumns(const QList<GridColumn>& columns) {
    m_layout = columns;
    reset();
}

QString DataSetTableModel::columnField(int column) const {
    // With a layout the field comes from the layout even when the data set lacks it or is closed.
    if (!m_layout.isEmpty())
        return column >= 0 && column < m_layout.size() ? m_layout[column].field : QString();
    return column >= 0 && column < m_columns ? m_dataSet->fieldName(column) : QString();
}

int DataSetTableModel::fieldColumn(const QString& field) const {
    // Case-insensitive linear search; a field shown twice is found in its first column.
    for (int column = 0; column < m_columns; ++column)
        if (columnField(column).compare(field, Qt::CaseInsensitive) == 0) return column;
    return -1;
}

int DataSetTableModel::designedWidth(int column) const {
    return column >= 0 && column < m_layout.size() ? m_layout[column].width : 0;
}

int DataSetTableModel::dataColumn(int column) const {
    // -1 for a laid-out column whose field the data set lacks, and for every laid-out column while
    // the data set was closed at the last reset; such cells show empty.
    return m_layout.isEmpty() ? column : m_layoutFields.value(column, -1);
}

void DataSetTableModel::setSortMark(const QString& field) {
    m_sortMark = field;
    if (m_columns > 0) emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

QString DataSetTableModel::rowText(int row) const {
    QString text;
    for (int column = 0; column < m_columns; ++column) {
        const int source = dataColumn(column);
        // Columns with no data set field add nothing, so the texts "AB" and "C" read as "ABC".
        if (source >= 0) text += m_dataSet->displayText(row, source);
    }
    return text;
}

void DataSetTableModel::bindSelection(QItemSelectionModel* selection,
                                      std::function<void(const QModelIndex&)> scrollTo) {
    // The connection to the previous selection is dropped first, so that its row changes stop
    // moving the data set.
    if (m_selection) disconnect(m_viewConnection);
    m_selection = selection;
    m_scrollTo = std::move(scrollTo);
    m_viewConnection = connect(selection, &QItemSelectionModel::currentRowChanged, this,
                               &DataSetTableModel::viewRowChanged);
    showCurrentRow();
}

int DataSetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int DataSetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant DataSetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_columns) return {};
    const int source = dataColumn(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return source >= 0 ? m_dataSet->displayText(index.row(), source) : QString();
        case Qt::TextAlignmentRole: {
            // A layout's own alignment wins; setRightAligned only counts for columns shown without
            // a layout.
            Qt::Alignment horizontal = Qt::AlignLeft;
            if (!m_layout.isEmpty())
                horizontal = m_layout[index.column()].alignment;
            else if (m_rightAligned.value(m_dataSet->fieldName(index.column()).toUpper()))
                horizontal = Qt::AlignRight;
            return QVariant::fromValue(horizontal | Qt::AlignVCenter);
        }
        case Qt::ForegroundRole: {
            if (!m_foreground) return {};
            // The rule gets the field name, not the grid column, so it holds whatever the layout.
            const QColor colour = m_foreground(index.row(), columnField(index.column()));
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        default:
            return {};
    }
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= m_columns) return {};
    const QString name = columnField(section);
    const bool marked = !m_sortMark.isEmpty() && name.compare(m_sortMark, Qt::CaseInsensitive) == 0;
    switch (role) {
        case Qt::DisplayRole:
            // A layout title wins over a caption from setColumnCaption, which wins over the bare
            // field name.
            if (!m_layout.isEmpty() && !m_layout[section].title.isEmpty())
                return m_layout[section].title;
            return m_captions.value(name.toUpper(), name);
        case Qt::ForegroundRole:
            return QColor(marked ? Qt::white : Qt::black);
        case Qt::BackgroundRole:
            return marked ? QVariant(QColor(0x3d, 0x5f, 0x87)) : QVariant();
        default:
            return {};
    }
}

bool DataSetTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_dataSet->isOpen() && !m_dataSet->allFetched();
}

void DataSetTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    m_dataSet->fetchNextChunk();
    // With the list switched off the data set keeps quiet; the rows are still there.
    takeFetchedRows();
}

void DataSetTableModel::reset() {
    // Counting the rows of a list just opened fetches its first chunk, which the data
    // set announces: those rows belong to this reset, not to an insertion inside it.
    m_resetting = true;
    beginResetModel();
    const bool open = m_dataSet->isOpen();
    m_rows = open ? m_dataSet->recordCount() : 0;
    m_layoutFields.clear();
    if (m_layout.isEmpty()) {
        m_columns = open ? m_dataSet->fieldCount() : 0;
    } else {
        m_columns = int(m_layout.size());
        for (const GridColumn& column : m_layout)
            m_layoutFields.append(open ? m_dataSet->fieldIndex(column.field) : -1);
    }
    endResetModel();
    // Cleared before showCurrentRow, whose call to takeFetchedRows would otherwise return without
    // taking rows fetched meanwhile.
    m_resetting = false;
    showCurrentRow();
}

void DataSetTableModel::takeFetchedRows() {
    // A view may fetch more while it hears of an insertion; those rows follow in the
    // next round instead of an insertion inside the insertion.
    if (m_resetting || m_inserting) return;
    QScopedValueRollback inserting(m_inserting, true);
    // Loops until the count stops growing. Example: with m_rows at 32 and recordCount at 64, rows
    // 32 to 63 are inserted; if the view fetches up to 96 during endInsertRows, the next round
    // inserts 64 to 95.
    for (;;) {
        const int fetched = m_dataSet->isOpen() ? m_dataSet->recordCount() : 0;
        if (fetched <= m_rows) return;
        beginInsertRows({}, m_rows, fetched - 1);
        m_rows = fetched;
        endInsertRows();
    }
}

void DataSetTableModel::showCurrentRow() {
    // The controlsEnabled handler catches up once the data set's controls are on again;
    // m_selection is a QPointer, so a destroyed selection also counts as none.
    if (!m_selection || m_followingView || m_dataSet->controlsDisabled()) return;
    // Rows must be counted first, or a record past m_rows would be taken as no row.
    takeFetchedRows();
    const int row = m_dataSet->recNo();
    QItemSelectionModel* selection = m_selection;
    if (row < 0 || row >= m_rows) {
        selection->clearCurrentIndex();
        return;
    }
    // Keeps the view's current column, clamped to the last one. Column 5 of a three-column grid
    // becomes 2; no current index counts as column 0.
    const int column = qMax(0, selection->currentIndex().column());
    const QModelIndex target = index(row, qMin(column, qMax(0, m_columns - 1)));
    if (selection->currentIndex() == target) return;
    // Set while moving the selection, so viewRowChanged does not write the same row back into the
    // data set.
    QScopedValueRollback guard(m_followingView, true);
    selection->setCurrentIndex(target,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (m_scrollTo) m_scrollTo(target);
}

void DataSetTableModel::viewRowChanged(const QModelIndex& current) {
    if (m_followingView || !current.isValid()) return;
    // Set while moving the data set, so the row change it announces does not move the selection
    // again.
    QScopedValueRollback guard(m_followingView, true);
    m_dataSet->setRecNo(current.row());
}
