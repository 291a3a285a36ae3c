#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include "csvsheet.h"

// The loaded sheet as the import window shows it: the file's records, one field a
// column ("Kolumna #1" ...), then the outcome of each row ("Zaimportowano?") and the
// remark on it ("Uwagi"). Rows are headed with the line of the file they start on.
class ImportSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSheet(CsvSheet sheet);
    const CsvSheet& sheet() const { return m_sheet; }
    int sheetColumns() const { return m_sheet.columnCount; }
    void setOutcome(int row, const QString& status, const QString& remark);
    void clearOutcomes();

    // The header row and every row of the table, as the log of the import holds them.
    QList<QStringList> table() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CsvSheet m_sheet;
    QStringList m_status;
    QStringList m_remark;
};
