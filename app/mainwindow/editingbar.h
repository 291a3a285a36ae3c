#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;

// The bar of commands below the lists and the context menu that the five lists
// share. Both act on the list on screen; the main window connects them.
class EditingBar : public QWidget {
    Q_OBJECT
public:
    explicit EditingBar(QWidget* parent = nullptr);

    // Change commands need both rights, the others only the right to view; "Drukuj"
    // is hidden until the page shows it again.
    void setAllowed(bool viewAllowed, bool editAllowed);
    // Deadlines are added only from the order editor.
    void disableAddAndCopy();
    // The commands not built yet for the list with that grid, button and entry alike.
    void disableUnbuilt(const QString& gridName);

    QPushButton* podglad;
    QPushButton* dodaj;
    QPushButton* edytuj;
    QPushButton* usun;
    QPushButton* kopiuj;
    QPushButton* szukaj;
    QPushButton* csv;
    QPushButton* drukuj;
    QPushButton* sumy;

    QMenu* popup;
    QAction* popupPodglad;
    QAction* popupDodaj;
    QAction* popupEdytuj;
    QAction* popupUsun;
    QAction* popupKopiuj;
    QAction* popupSzukaj;
    QAction* popupDrukuj;
    QAction* popupCsv;
};
