#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "datasettablemodel.h"
#include "hook.h"
#include "listdefinitions.h"
#include "tfzlecenia.h"

class QAction;
class QKeySequence;
class QPushButton;
class QTableView;
class TFIBDataSet;
class TmyDataBase;
struct TconfigPP;

// The commands of one of the order editor's list tabs (positions, deadlines, history):
// the buttons under the list and the same commands in the list's popup menu, with their
// keys, which work while the tab is shown; Enter and a double click in the list edit (or
// preview, where editing is not offered) and a click on a column title sorts. Each add,
// edit and delete is written and committed at once, for the order loaded in the editor,
// whatever becomes of the order's own fields. The list's own operations say how a row is
// read into their window and how it is written.
class ListTabOperations : public QObject {
    Q_OBJECT
public:
    static inline const QString kDeleteQuestion =
        QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?");

    // The tab's list and how its buttons and entries are named: "SBPodglad" + ofItem,
    // "SBDodaj" + item, "popupCSV" + ofItem and so on ("Pozycji" and "Pozycje").
    struct Tab {
        TfZlecenia::ListTab tab;
        ListId list;
        QString keyField;
        QList<GridColumn> columns;
        QString ofItem;
        QString item;
    };

    ~ListTabOperations() override;

    // "Drukuj" and "do CSV" belong to the printouts and the export. While those are not
    // built their buttons and entries are disabled (unbuiltcommands.h); called unset, they
    // report a wiring fault.
    void setPrint(std::function<void()> print) { m_print = std::move(print); }
    void setExportCsv(std::function<void()> exportCsv) { m_exportCsv = std::move(exportCsv); }

    // "Dodaj": a new row, empty or (after "Kopiuj") a copy of the current one.
    void Add();
    // "Kopiuj": a new row taking every field of the current one.
    void Copy();
    // "Edytuj"; a preview while "Edytuj" is hidden or disabled (a preview of the order).
    void Edit();
    void Delete();
    void Preview();
    void Print();
    void ExportCsv();
    // The current row in the window, without showing it (edit, copy, preview and the
    // printout); false when the list is empty.
    bool LoadIntoWindow();

protected:
    ListTabOperations(TmyDataBase& dataModule, TfZlecenia& editor, QWidget& window,
                      const TconfigPP& options, const Tab& tab);

    // What each list does for itself: the current row into the window (its lists read
    // again first), the window emptied for a new row, the window shown (whether the
    // user confirmed it), and the window's record written.
    virtual void loadCurrent() = 0;
    virtual void loadEmpty() = 0;
    virtual bool showWindow() = 0;
    virtual std::optional<qint64> insertRecord(qint64 idzlecenia) = 0;
    virtual bool updateRecord(qint64 key) = 0;
    virtual bool deleteRecord(qint64 key) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    TmyDataBase& m_dataModule;
    TfZlecenia& m_editor;

private:
    void addButtons();
    void addPopupEntries();
    // command: the main window's name of the command ("SBDrukuj"), by which the table
    // of commands not built yet names it.
    QPushButton* button(const QString& caption, const QString& command, const QString& suffix,
                        const QString& hint, void (ListTabOperations::*operation)());
    QAction* popupEntry(const QString& caption, const QString& name, const QString& command,
                        const QKeySequence& key, void (ListTabOperations::*operation)());
    const TfZlecenia::OrderListTab& listTab() const { return m_editor.listTab(m_tab.tab); }
    TFIBDataSet& list() const;
    bool listEmpty() const;
    qint64 currentKey() const;
    void showWritten(qint64 key);

    QWidget& m_window;
    const TconfigPP& m_options;
    const Tab m_tab;
    QTableView* m_grid;
    Hook<void()> m_print{"ListTabOperations::print"};
    Hook<void()> m_exportCsv{"ListTabOperations::exportCsv"};
    bool m_copyFlag = false;
    QPushButton* m_editButton = nullptr;
};
