/*
 * Turns title clicks into sorts: the clicked column's field goes into the list's query state in
 * the data module, the list is refreshed, and the model marks that title.
 */
#include "listsorting.h"

#include <QHeaderView>
#include <QTableView>

#include "datasettablemodel.h"
#include "tmydatabase.h"

void sortListBy(TmyDataBase& dataModule, ListId list, const QString& field) {
    TqueryParam& state = dataModule.queryParam(list);
    // The same field flips the direction; another field keeps it, e.g. ascending on A, then a
    // click on B gives ascending B.
    if (state.sortColumn == field) state.ascending = !state.ascending;
    state.sortColumn = field;
    dataModule.refreshList(list);
}

void sortByTitleClicks(QTableView& grid, DataSetTableModel& model, TmyDataBase& dataModule,
                       ListId list) {
    QHeaderView* header = grid.horizontalHeader();
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sectionClicked, &grid,
                     [&model, &dataModule, list](int column) {
                         const QString field = model.columnField(column);
                         // A column with no field name ignores the click.
                         if (field.isEmpty()) return;
                         sortListBy(dataModule, list, field);
                         model.setSortMark(field);
                     });
}
