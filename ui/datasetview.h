#pragma once

class DataSetTableModel;
class QAbstractItemView;

// Shows the model in the view and keeps the view's current row and the data set's
// current row in step, the view scrolling to a row the data set moves to. A table's
// columns start at the widths their layout was designed with.
void bindToView(DataSetTableModel& model, QAbstractItemView& view);
