#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "dictionaryoperations.h"
#include "editabledictionaries.h"

class QAction;
class QComboBox;
class QKeySequence;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;
class TfEditBibliotekaAll;
class TmyDataBase;
class UserRights;
struct TconfigPP;

// The dictionary window "Biblioteka": the entries of one editable dictionary at a time,
// chosen in its list, with the commands that add, change, copy and delete them through
// the entry editor. Opened modally, by the main window on its first dictionary and by
// the "[...]" buttons of the editors on their own dictionary.
class TfBiblioteka : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Biblioteka");
    static inline const QString kDeleteQuestion =
        QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?");

    TfBiblioteka(TmyDataBase& dataModule, TfEditBibliotekaAll& editor, QWidget* parent = nullptr);
    ~TfBiblioteka() override;

    // The logged-in user's rights, consulted each time the window is shown: right 8
    // enables the editing commands. Without rights nothing can be changed.
    void setRights(const UserRights* rights) { m_rights = rights; }
    // The options of the run: pytajPrzedKasowaniem decides whether deleting asks
    // first. Without options it asks.
    void setOptions(const TconfigPP* options) { m_options = options; }

    // The main window's "Biblioteka": the window, modal, on its first dictionary.
    void showLibrary();
    // An editor's "[...]": the window, modal, on the editor's dictionary. Once it returns
    // true the caller reloads its own lookup list, so that entries added here can be
    // chosen at once. A code that is not one of the seven editable dictionaries (the
    // fixed STATU, STATP and USLTO among them) shows nothing and gives false.
    bool editDictionary(const QString& dictionaryCode);

    // What the openers do before showing the window: choose the dictionary in the list.
    bool selectDictionary(const QString& dictionaryCode);
    void selectDictionary(int position);
    const EditableDictionary& currentDictionary() const;

    // Enables "Dodaj", "Edytuj", "Usuń", "Kopiuj" and their popup entries by right 8.
    void applyRights();

    // The commands, on the dictionary on screen; each does nothing while its button is
    // disabled, and all but "Dodaj" nothing on an empty dictionary.
    void addEntry();
    void copyEntry();
    void editEntry();
    void deleteEntry();

    // The seven grids in list order, for whoever keeps column widths.
    const QList<QTableView*>& grids() const { return m_grids; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(const EditableDictionary& dictionary);
    QPushButton* button(const QString& caption, const QString& name, const QString& hint);
    QAction* popupEntry(const QString& caption, const QString& name, const QKeySequence& key);
    void showSelectedDictionary();
    void add(bool copy);
    void readAndLocate(qint64 kod);
    bool currentIsEmpty() const;
    QString currentText(const QString& column) const;
    bool askBeforeDeleting() const;

    TmyDataBase& m_dataModule;
    TfEditBibliotekaAll& m_editor;
    DictionaryOperations m_operations;
    const UserRights* m_rights = nullptr;
    const TconfigPP* m_options = nullptr;

    QComboBox* m_list;
    QStackedWidget* m_pages;
    QList<QTableView*> m_grids;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_copy;
    QPushButton* m_close;
    QMenu* m_popup;
    QAction* m_popupAdd;
    QAction* m_popupEdit;
    QAction* m_popupDelete;
    QAction* m_popupCopy;
};
