#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

class QAbstractItemView;
class TFIBDataSet;

// Shows a data set in a grid. Rows come from the server 32 at a time as the user
// scrolls; the text of a cell is the data set's display text (display hooks
// applied); the grid's current row and the data set's current row follow each other.
class DataSetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetTableModel(TFIBDataSet* dataSet, QObject* parent = nullptr);

    TFIBDataSet* dataSet() const { return m_dataSet; }

    // The column title shown for a field; the field name when none is set.
    void setColumnCaption(const QString& fieldName, const QString& caption);
    // Numbers are right-aligned in the grid.
    void setRightAligned(const QString& fieldName, bool on = true);

    // Keeps the view's current row and the data set's current row in step. One view
    // per model; binding another releases the first.
    void bindView(QAbstractItemView* view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

private:
    void reset();
    void takeFetchedRows();
    void showCurrentRow();
    void viewRowChanged(const QModelIndex& current);

    TFIBDataSet* m_dataSet;
    QPointer<QAbstractItemView> m_view;
    QMetaObject::Connection m_viewConnection;
    int m_rows = 0;
    int m_columns = 0;
    bool m_followingView = false;
    QHash<QString, QString> m_captions;
    QHash<QString, bool> m_rightAligned;
};
