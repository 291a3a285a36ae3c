#include "wheelfilter.h"

#include <QAbstractItemView>
#include <QWheelEvent>

namespace {

// The filter watches a list and its viewport; wheel events reach the viewport first.
QAbstractItemView* listOf(QObject* watched) {
    if (auto* list = qobject_cast<QAbstractItemView*>(watched)) return list;
    for (QObject* parent = watched->parent(); parent; parent = parent->parent()) {
        auto* list = qobject_cast<QAbstractItemView*>(parent);
        if (list && list->viewport() == watched) return list;
    }
    return nullptr;
}

void moveCurrentRow(QAbstractItemView* list, int rows) {
    QAbstractItemModel* model = list->model();
    if (!model || rows == 0) return;
    const QModelIndex root = list->rootIndex();
    const QModelIndex current = list->currentIndex();
    // A list without a current row stands on its first row, as an opened data set does.
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;

    int target = qMax(row + rows, 0);
    // Lists load their rows in portions; moving down past the loaded ones loads more.
    while (target >= model->rowCount(root) && model->canFetchMore(root)) {
        const int loaded = model->rowCount(root);
        model->fetchMore(root);
        if (model->rowCount(root) == loaded) break;
    }
    const int rowCount = model->rowCount(root);
    if (rowCount == 0) return;
    list->setCurrentIndex(model->index(qMin(target, rowCount - 1), column, root));
}

}  // namespace

WheelFilter::WheelFilter(QObject* parent) : QObject(parent) {}

void WheelFilter::install(QAbstractItemView* list) {
    // Qt keeps one entry per filter and object, so a second install changes nothing.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

bool WheelFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    QAbstractItemView* list = listOf(watched);
    if (!list) return QObject::eventFilter(watched, event);

    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint at = list->mapFromGlobal(wheel->globalPosition().toPoint());
    if (at.x() < 0 || at.y() < 0 || at.x() > list->width() || at.y() > list->height()) return true;

    // One notch is 120; a partial turn does not move, and away from the user is up.
    const int notches = wheel->angleDelta().y() / 120;
    moveCurrentRow(list, -notches);
    return true;
}
