#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "mainwindowservices.h"

class DataSetTableModel;
class ListFinder;
class QTableView;
class TfOsobowa;
class TmyDataBase;
class UserRights;
struct TconfigPP;

// The employee list of the main window's dictionaries page: its columns, sorting by a
// column title, search, and the employee operations - add, copy, edit, preview, delete -
// through the editor TfOsobowa.
class EmployeeList : public QObject {
    Q_OBJECT
public:
    static inline const QString kNumberTaken =
        QStringLiteral("Istnieje już osoba o podanym numerze ewidencyjnym");

    // takeCopyMode reads and clears the main window's copy flag, set by "Kopiuj".
    EmployeeList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                 const TconfigPP& options, const UserRights* rights, TfOsobowa& editor,
                 QWidget* dialogParent, std::function<bool()> takeCopyMode);
    ~EmployeeList() override;

    // The main window's commands on this list. Adding, editing and deleting need the
    // write right (10); preview and search only the list itself.
    void fillCommands(ListCommands& commands);

    // true when an employee was stored; it is then the current row.
    bool addEmployee();
    void editEmployee();
    void previewEmployee();
    // The current row in the editor window without showing it, as "Edytuj" loads it (the
    // record printout reads it there); false when the list has no current row.
    bool loadCurrent();
    bool deleteEmployee();

    // The grid, for whoever keeps column widths (key name "osobowaGrid").
    QTableView& grid() const { return m_grid; }

private:
    bool mayWrite() const;
    bool hasCurrentRow() const;
    void showWritten(const QString& nrewid);

    TmyDataBase& m_dataModule;
    QTableView& m_grid;
    DataSetTableModel& m_model;
    const TconfigPP& m_options;
    const UserRights* m_rights;
    TfOsobowa& m_editor;
    std::function<bool()> m_takeCopyMode;
    std::unique_ptr<ListFinder> m_finder;
};
