#pragma once

#include <QDate>
#include <QObject>
#include <functional>
#include <memory>

#include "mainwindowservices.h"

class DataSetTableModel;
class ListFinder;
class OrderFilterBar;
class QTableView;
class TmyDataBase;
class TVXUtilities;
struct TconfigPP;

// The order list of the main window: its columns and colours, the filter bar, sorting by
// a column title, search and delete. Adding, copying, editing and previewing belong to
// the order editor.
class OrderList : public QObject {
    Q_OBJECT
public:
    OrderList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
              const TconfigPP& options, const TVXUtilities& utilities, QWidget* dialogParent);
    ~OrderList() override;

    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    OrderFilterBar* filterBar() const { return m_filterBar; }
    ListFinder& finder() const { return *m_finder; }

    // The main window's commands on this list.
    void fillCommands(ListCommands& commands);

    // The font colour of a cell that is not drawn selected; invalid for the grid's own.
    QColor cellColour(int row, const QString& field) const;

private:
    TmyDataBase& m_dataModule;
    DataSetTableModel& m_model;
    const TconfigPP& m_options;
    const TVXUtilities& m_utilities;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    OrderFilterBar* m_filterBar;
    std::unique_ptr<ListFinder> m_finder;
};
