/*
 * Wires up the order list. The constructor gives the table model its columns, a per-cell font
 * colour rule and sorting by column title, and it creates the filter bar and the finder.
 * fillCommands hands the main window closures for showing, deleting and searching, and each
 * closure reads this object, so the object must outlive them.
 */
#include "orderlist.h"

#include <QTableView>

#include "datasettablemodel.h"
#include "listfinder.h"
#include "listsorting.h"
#include "orderdeletion.h"
#include "orderfilterbar.h"
#include "orderlistcolumns.h"
#include "tconfigpp.h"
#include "tmydatabase.h"
#include "tvxutilities.h"

OrderList::OrderList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                     const TconfigPP& options, const TVXUtilities& utilities, QWidget* dialogParent)
    : m_dataModule(dataModule),
      m_model(model),
      m_options(options),
      m_utilities(utilities),
      m_filterBar(new OrderFilterBar(dataModule)),
      m_finder(std::make_unique<ListFinder>(model, dialogParent)) {
    model.setColumns(orderListColumns());
    model.setForegroundRule(
        [this](int row, const QString& field) { return cellColour(row, field); });
    sortByTitleClicks(grid, model, dataModule, ListId::Zlecenia);
}

// Defined here, where ListFinder is a complete type, because unique_ptr needs the full type to
// destroy it.
OrderList::~OrderList() = default;

void OrderList::fillCommands(ListCommands& commands) {
    commands.shown = [this] { m_filterBar->fillLookups(); };
    // Whether to ask first comes from the options; the result is dropped, because
    // deleteCurrentOrder reopens the list itself on success.
    commands.remove = [this] { deleteCurrentOrder(m_dataModule, m_options.pytajPrzedKasowaniem); };
    commands.search = [this] { m_finder->open(); };
}

QColor OrderList::cellColour(int row, const QString& field) const {
    const bool status = field == QLatin1String("O_STATU");
    const bool number = field == QLatin1String("NRZLECENIA");
    if (!status && !number) return {};
    TFIBDataSet& orders = *m_model.dataSet();
    const int statu =
        int(orders.value(row, orders.fieldIndex(QStringLiteral("STATU"))).asInteger());
    if (status) return orderStatusColour(statu);
    const int termin =
        int(orders.value(row, orders.fieldIndex(QStringLiteral("TERMIN"))).asInteger());
    const QDate today = m_today();
    // Today is packed as year*10000 + month*100 + day, so day 7 of month 3 gives a number that
    // ends in 0307, to match the form TERMIN is compared in.
    const int todayNumber = today.year() * 10000 + today.month() * 100 + today.day();
    if (orderNumberDue(statu, termin, todayNumber, m_options.dataWsteczna,
                       m_options.dataWstecznaMin, m_utilities))
        return Qt::red;
    return {};
}
