#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "mainwindowservices.h"

class DataSetTableModel;
class ListFinder;
class QTableView;
class TfUslugi;
class TmyDataBase;
class UserRights;
struct TconfigPP;

// The list of services and goods on the main window's page of its own: its columns,
// sorting by a column title, search, and the operations - add, copy, edit, preview,
// delete - through the editor TfUslugi.
class ServiceList : public QObject {
    Q_OBJECT
public:
    // takeCopyMode reads and clears the main window's copy flag, set by "Kopiuj".
    ServiceList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                const TconfigPP& options, const UserRights* rights, TfUslugi& editor,
                QWidget* dialogParent, std::function<bool()> takeCopyMode);
    ~ServiceList() override;

    // The main window's commands on this list. Adding, editing and deleting need the
    // write right (4); preview and search only the list itself.
    void fillCommands(ListCommands& commands);

    // true when an entry was stored; it is then the current row.
    bool addService();
    void editService();
    void previewService();
    // The current row in the editor window without showing it, as "Edytuj" loads it (the
    // record printout reads it there); false when the list has no current row.
    bool loadCurrent();
    bool deleteService();

    // The grid, for whoever keeps column widths (key name "uslugiGrid").
    QTableView& grid() const { return m_grid; }

private:
    bool mayWrite() const;
    bool hasCurrentRow() const;
    void showWritten(qint64 iduslugi);

    TmyDataBase& m_dataModule;
    QTableView& m_grid;
    DataSetTableModel& m_model;
    const TconfigPP& m_options;
    const UserRights* m_rights;
    TfUslugi& m_editor;
    std::function<bool()> m_takeCopyMode;
    std::unique_ptr<ListFinder> m_finder;
};
