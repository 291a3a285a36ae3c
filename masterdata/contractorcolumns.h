#pragma once

#include <QList>
#include <QStyledItemDelegate>

#include "datasettablemodel.h"

class QTableView;

// The nine columns of the contractor list, in their fixed order, with titles and
// alignment; the main window's list and the chooser show the same ones.
QList<GridColumn> contractorListColumns();

// Draws the "!" of a dishonest contractor bold; the model gives it the red colour.
class DishonestMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Lays the contractor columns out in a grid and its model. The main window's list
// draws the "!" of a dishonest contractor bold and red so that it catches the eye;
// the chooser shows it plain.
void showContractorColumns(QTableView& grid, DataSetTableModel& model, bool redMark);
