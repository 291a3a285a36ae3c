/*
 * Presents a parsed CSV sheet as a flat table with two extra columns: the status and the remark of
 * each row, which setOutcome fills one row at a time and clearOutcomes empties. setSheet resets
 * the model and sizes both lists to the row count, so setOutcome and data can index them by row.
 */
#include "importsheetmodel.h"

void ImportSheetModel::setSheet(CsvSheet sheet) {
    beginResetModel();
    m_sheet = std::move(sheet);
    m_status = QStringList(m_sheet.rows.size());
    m_remark = QStringList(m_sheet.rows.size());
    endResetModel();
}

void ImportSheetModel::setOutcome(int row, const QString& status, const QString& remark) {
    m_status[row] = status;
    m_remark[row] = remark;
    // The status column follows the last sheet column: with 3 sheet columns, status is column 3
    // and remark column 4, so one signal covers both.
    const int statusColumn = m_sheet.columnCount;
    emit dataChanged(index(row, statusColumn), index(row, statusColumn + 1));
}

void ImportSheetModel::clearOutcomes() {
    m_status.fill(QString());
    m_remark.fill(QString());
    if (rowCount() > 0)
        emit dataChanged(index(0, m_sheet.columnCount), index(rowCount() - 1, columnCount() - 1));
}

QList<QStringList> ImportSheetModel::table() const {
    QList<QStringList> table;
    QStringList header;
    for (int column = 0; column < columnCount(); ++column)
        header << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    table << header;
    for (int row = 0; row < rowCount(); ++row) {
        // Short records are padded to the sheet's width, so status and remark fall in the same
        // columns on every row of the log.
        QStringList cells = m_sheet.rows[row];
        while (cells.size() < m_sheet.columnCount) cells << QString();
        table << cells + QStringList{m_status[row], m_remark[row]};
    }
    return table;
}

int ImportSheetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sheet.rows.size());
}

int ImportSheetModel::columnCount(const QModelIndex& parent) const {
    // An empty sheet shows no columns at all, not even the two outcome columns.
    return parent.isValid() || m_sheet.rows.isEmpty() ? 0 : m_sheet.columnCount + 2;
}

QVariant ImportSheetModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const int column = index.column();
    // value() gives an empty string for a field that a short record lacks.
    if (column < m_sheet.columnCount) return m_sheet.rows[index.row()].value(column);
    return column == m_sheet.columnCount ? m_status[index.row()] : m_remark[index.row()];
}

QVariant ImportSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Vertical headers show the line of the file that each record starts on, taken by row
    // position.
    if (orientation == Qt::Vertical) return m_sheet.lines.value(section);
    if (section < m_sheet.columnCount) return QStringLiteral("Kolumna #%1").arg(section + 1);
    return section == m_sheet.columnCount ? QStringLiteral("Zaimportowano?")
                                          : QStringLiteral("Uwagi");
}
