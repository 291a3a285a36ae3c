#pragma once

#include <QDialog>
#include <QString>

#include "useroperations.h"

class DataSetTableModel;
class QAction;
class QComboBox;
class QKeySequence;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class RightsBoxes;
class TfUserEdit;
class TmyDataBase;

// The user window "Zarządzanie użytkownikami": the accounts on the page "Użytkownicy",
// added, changed and deleted through the account editor, and on the page "Uprawnienia"
// the rights of one account, each click of a box stored at once.
class TfUserzy : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Zarządzanie użytkownikami");
    static inline const QString kGridLayoutName = QStringLiteral("UserzyGRIDfUserzy");

    TfUserzy(TmyDataBase& dataModule, TfUserEdit& editor, QWidget* parent = nullptr);
    ~TfUserzy() override;

    // Shows the window modally for the logged-in user, whose own account cannot be
    // deleted.
    void manage(const QString& loggedInName);

    void addUser();
    void editUser();
    void deleteUser();
    // The boxes of the account chosen on the page "Uprawnienia".
    void loadBoxes();

    QTableView* grid() const { return m_grid; }
    QTabWidget* pages() const { return m_pages; }
    RightsBoxes* boxes() const { return m_boxes; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildUsersPage();
    QWidget* buildRightsPage();
    QPushButton* button(const QString& caption, const QString& name, const QString& hint);
    QAction* popupEntry(const QString& caption, const QString& name, const QKeySequence& key);
    void fillUserLookup();
    void pageChanged(int index);
    bool currentIsEmpty() const;
    QString currentText(const QString& column) const;
    void readAndLocate(const QString& name);

    TmyDataBase& m_dataModule;
    TfUserEdit& m_editor;
    UserOperations m_operations;
    QString m_loggedInName;

    QTabWidget* m_pages;
    QTableView* m_grid;
    DataSetTableModel* m_model;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_close;
    QMenu* m_popup;
    QComboBox* m_userLookup;
    RightsBoxes* m_boxes;
};
