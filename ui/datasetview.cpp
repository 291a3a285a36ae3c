#include "datasetview.h"

#include <QAbstractItemView>
#include <QPointer>

#include "datasettablemodel.h"

void bindToView(DataSetTableModel& model, QAbstractItemView& view) {
    if (view.model() != &model) view.setModel(&model);
    QPointer<QAbstractItemView> shown(&view);
    model.bindSelection(view.selectionModel(), [shown](const QModelIndex& index) {
        if (shown) shown->scrollTo(index);
    });
}
