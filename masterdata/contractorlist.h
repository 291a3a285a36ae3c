#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "mainwindowservices.h"

class DataSetTableModel;
class ListFinder;
class QTableView;
class TfFirma;
class TmyDataBase;
class UserRights;
struct TconfigPP;

// The contractor list of the main window's dictionaries page: its columns with the red
// "!" of a dishonest contractor, sorting by a column title, search, and the contractor
// operations - add, copy, edit, preview, delete - through the editor TfFirma, plus the
// own company's editor. The order editor uses addContractor() and previewContractor().
class ContractorList : public QObject {
    Q_OBJECT
public:
    static inline const QString kNameTakenOnAdd =
        QStringLiteral("Istnieje już kontrahent o podanej nazwie");
    static inline const QString kNameTakenOnEdit =
        QStringLiteral("Istnieje już firma o podanej nazwie");

    // takeCopyMode reads and clears the main window's copy flag, set by "Kopiuj".
    ContractorList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                   const TconfigPP& options, const UserRights* rights, TfFirma& editor,
                   QWidget* dialogParent, std::function<bool()> takeCopyMode);
    ~ContractorList() override;

    // The main window's commands on this list. Adding, editing and deleting need the
    // write right (12); preview and search only the list itself.
    void fillCommands(ListCommands& commands);

    // Add (a copy of the current row when the copy flag was set). true when a contractor
    // was stored; it is then the current row, and addedKey() gives its key.
    bool addContractor();
    qint64 addedKey() const { return m_addedKey; }
    void editContractor();
    void previewContractor();
    // The current row in the editor window without showing it, as "Edytuj" loads it (the
    // record printout reads it there); false when the list has no current row.
    bool loadCurrent();
    bool deleteContractor();
    // "Dane firmy", for a user with right 14.
    void editOwnCompany();

    ListFinder& finder() const { return *m_finder; }
    // The grid, for whoever keeps column widths (key name "firmsGrid").
    QTableView& grid() const { return m_grid; }

private:
    bool mayWrite() const;
    bool hasCurrentRow() const;
    void showWritten(qint64 idfirmy);

    TmyDataBase& m_dataModule;
    QTableView& m_grid;
    DataSetTableModel& m_model;
    const TconfigPP& m_options;
    const UserRights* m_rights;
    TfFirma& m_editor;
    std::function<bool()> m_takeCopyMode;
    std::unique_ptr<ListFinder> m_finder;
    qint64 m_addedKey = 0;
};
