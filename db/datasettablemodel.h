#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPointer>

#include <QList>
#include <functional>

class QItemSelectionModel;
class TFIBDataSet;

// One column of a grid with a fixed layout: the data set's field, its title (the field
// name when empty), how its cells are aligned and the width it is designed with, in
// pixels (0: the view's default), wide enough for the longest value it usually shows.
struct GridColumn {
    QString field;
    QString title;
    Qt::Alignment alignment = Qt::AlignLeft;
    int width = 0;
};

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

    // Shows these columns in this order instead of every field of the data set; a field
    // the data set lacks shows empty. The columns stay while the data set is closed, so
    // that the widths the user gave them survive the list being read again.
    void setColumns(const QList<GridColumn>& columns);
    // The field shown in a grid column.
    QString columnField(int column) const;
    int fieldColumn(const QString& field) const;  // -1 when not shown
    // The designed width of a laid-out column; 0 for none.
    int designedWidth(int column) const;

    // The font colour of a cell not drawn as selected; an invalid colour keeps the
    // grid's own. The rule reads the data set's row.
    using ForegroundRule = std::function<QColor(int row, const QString& field)>;
    void setForegroundRule(ForegroundRule rule) { m_foreground = std::move(rule); }

    // The title of the list's sort column is drawn in white on a dark ground.
    void setSortMark(const QString& field);
    QString sortMark() const { return m_sortMark; }

    // The shown texts of a row's columns joined without separators, as a search reads
    // the row.
    QString rowText(int row) const;

    // Keeps the current row of a view's selection and the data set's current row in
    // step; scrollTo brings a row the data set moved to into sight. One selection per
    // model; binding another releases the first. The view side is bindToView()
    // (datasetview.h), so that the model knows no view.
    void bindSelection(QItemSelectionModel* selection,
                       std::function<void(const QModelIndex&)> scrollTo);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

private:
    void reset();
    int dataColumn(int column) const;
    void takeFetchedRows();
    void showCurrentRow();
    void viewRowChanged(const QModelIndex& current);

    TFIBDataSet* m_dataSet;
    QPointer<QItemSelectionModel> m_selection;
    std::function<void(const QModelIndex&)> m_scrollTo;
    QMetaObject::Connection m_viewConnection;
    int m_rows = 0;
    int m_columns = 0;
    bool m_followingView = false;
    bool m_resetting = false;
    bool m_inserting = false;
    QList<GridColumn> m_layout;
    QList<int> m_layoutFields;  // data set field index of each laid-out column, -1 none
    ForegroundRule m_foreground;
    QString m_sortMark;
    QHash<QString, QString> m_captions;
    QHash<QString, bool> m_rightAligned;
};
