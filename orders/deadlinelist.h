#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "mainwindowservices.h"

class DataSetTableModel;
class ListFinder;
class QTableView;
class TfTerminy;
class TmyDataBase;
class UserRights;
struct TconfigPP;

// The main window's list of the deadlines of all orders ("Terminarz"): its columns,
// sorting by a column title, search, and the deadline operations - edit and delete
// through the deadline window, and a look at the deadline's order. New deadlines are
// made only inside an order, so the list adds and copies nothing.
class DeadlineList : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kUpdateErrorCode = 191054;
    static constexpr qint64 kDeleteErrorCode = 81900;
    static inline const QString kDeleteQuestion =
        QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?");

    // previewOrder shows any order read-only by its key, whatever the order list shows.
    DeadlineList(TmyDataBase& dataModule, QTableView& grid, DataSetTableModel& model,
                 const TconfigPP& options, const UserRights* rights, TfTerminy& window,
                 std::function<void(qint64 idzlecenia)> previewOrder, QWidget* dialogParent);
    ~DeadlineList() override;

    // The main window's commands on this list. Editing and deleting need the write right
    // (6); the preview and the search only the list itself.
    void fillCommands(ListCommands& commands);

    void editDeadline();
    // The current row in the editor window without showing it, as "Edytuj" loads it (the
    // record printout reads it there); false when the list has no current row.
    bool loadCurrent();
    bool deleteDeadline();
    // The order of the current deadline, read by its key: also an order that the order
    // list's filters leave out.
    void previewOrder();

    ListFinder& finder() const { return *m_finder; }

private:
    bool mayWrite() const;
    bool listEmpty() const;
    qint64 currentKey() const;

    TmyDataBase& m_dataModule;
    const TconfigPP& m_options;
    const UserRights* m_rights;
    TfTerminy& m_window;
    std::function<void(qint64)> m_previewOrder;
    std::unique_ptr<ListFinder> m_finder;
};
