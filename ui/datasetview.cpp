/*
 * Connects a DataSetTableModel to a view. It sets the model and hands the view's selection model
 * to the data set with a scroll callback. For a table it also applies the model's designed column
 * widths. A dynamic property marks grids already handled, so binding again adds no second header
 * connection.
 */
#include "datasetview.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include "datasettablemodel.h"

namespace {

const char* const kWidthsFollowed = "quilvaneDesignedWidths";

void applyDesignedWidths(QTableView& grid, int from, int to) {
    const auto* model = qobject_cast<const DataSetTableModel*>(grid.model());
    if (!model) return;
    for (int column = from; column < to; ++column)
        if (const int width = model->designedWidth(column); width > 0)
            grid.setColumnWidth(column, width);
}

}  // namespace

void bindToView(DataSetTableModel& model, QAbstractItemView& view) {
    if (view.model() != &model) view.setModel(&model);
    // A QPointer, so the callback kept by the model does nothing once the view is destroyed.
    QPointer<QAbstractItemView> shown(&view);
    model.bindSelection(view.selectionModel(), [shown](const QModelIndex& index) {
        if (shown) shown->scrollTo(index);
    });
    auto* grid = qobject_cast<QTableView*>(&view);
    if (!grid || grid->property(kWidthsFollowed).toBool()) return;
    grid->setProperty(kWidthsFollowed, true);
    // Columns come when the model is given its layout, which may follow the binding; the
    // widths the user gives them later are the user's.
    applyDesignedWidths(*grid, 0, model.columnCount());
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionCountChanged, grid,
                     [grid](int oldCount, int newCount) {
                         // Only added columns get designed widths: a count going from 3 to 5 sets
                         // columns 3 and 4, leaving columns 0 to 2 as the user sized them.
                         if (newCount > oldCount) applyDesignedWidths(*grid, oldCount, newCount);
                     });
}
