/*
 * Builds the command bar under the lists: nine push buttons packed to the left and a context menu
 * of eight entries. The main window connects both to the same operations and calls the three
 * setters when the list on screen changes. setAllowed sets every change command again, so
 * disableAddAndCopy and disableUnbuilt only stay in force when they are called after it. The
 * buttons' object names are the keys that disableUnbuilt looks up in the table of unbuilt
 * commands.
 */
#include "editingbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include "hints.h"
#include "unbuiltcommands.h"

namespace {

// Adding the button to the layout makes it a child of the bar. Its object name is what
// disableUnbuilt checks for the list shown, so it must match the names in the unbuilt-commands
// table.
QPushButton* button(QHBoxLayout* layout, const QString& caption, const QString& name,
                    const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // The lists keep the focus, so that their keys keep working after a click here.
    b->setFocusPolicy(Qt::TabFocus);
    setHint(b, hint);
    layout->addWidget(b);
    return b;
}

// The shortcut fires only in widgets that hold the action. The main window adds these actions to
// each grid, so Insert or F2 acts on whichever grid has the focus.
QAction* popupEntry(QMenu* menu, const QString& caption, const QString& name,
                    const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The keys work in whichever list has the focus, as the lists share the menu.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

}  // namespace

// The object name and the four-pixel margins apply to the bar as a whole; each button is named
// separately below.
EditingBar::EditingBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelButtons"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    podglad = button(layout, QStringLiteral("Podgląd"), QStringLiteral("SBPodglad"),
                     QStringLiteral("Podgląd danych"));
    dodaj = button(layout, QStringLiteral("Dodaj"), QStringLiteral("SBDodaj"),
                   QStringLiteral("Dodaj nową pozycję"));
    edytuj = button(layout, QStringLiteral("Edytuj"), QStringLiteral("SBEdytuj"),
                    QStringLiteral("Edytuj wskazaną pozycję"));
    usun = button(layout, QStringLiteral("Usuń"), QStringLiteral("SBUsun"),
                  QStringLiteral("Usuń wskazaną pozycję"));
    kopiuj = button(layout, QStringLiteral("Kopiuj"), QStringLiteral("SBKopiuj"),
                    QStringLiteral("Stwórz kopię zaznaczonej pozycji"));
    szukaj = button(layout, QStringLiteral("Szukaj"), QStringLiteral("SBSzukaj"),
                    QStringLiteral("Szukaj informacji w powyższej tabeli"));
    csv = button(layout, QStringLiteral("do CSV"), QStringLiteral("SBCSV"),
                 QStringLiteral("Zapisz tabelę do arkusza CSV"));
    drukuj = button(layout, QStringLiteral("Drukuj"), QStringLiteral("SBDrukuj"),
                    QStringLiteral("Drukuj wskazaną pozycję"));
    sumy = button(layout, QStringLiteral("Przelicz sumy  "), QStringLiteral("SBSumy"),
                  QStringLiteral("Sumuj kolumny tabeli"));
    // The stretch takes up the spare width, so the buttons stay together on the left however wide
    // the window is.
    layout->addStretch();

    // The menu is a child of the bar and is deleted with it. The entries appear in the order
    // added, with a separator after the copy entry.
    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu"));
    popupPodglad = popupEntry(popup, QStringLiteral("Podgląd"), QStringLiteral("popupPodglad"),
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    popupDodaj = popupEntry(popup, QStringLiteral("Dodaj pozycję"), QStringLiteral("popupDodaj"),
                            QKeySequence(Qt::Key_Insert));
    popupEdytuj = popupEntry(popup, QStringLiteral("Edytuj pozycję"), QStringLiteral("popupEdytuj"),
                             QKeySequence(Qt::Key_F2));
    popupUsun = popupEntry(popup, QStringLiteral("Usuń pozycję"), QStringLiteral("popupUsun"),
                           QKeySequence(Qt::Key_Delete));
    popupKopiuj = popupEntry(popup, QStringLiteral("Kopiuj pozycję"), QStringLiteral("popupKopiuj"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    popup->addSeparator();
    popupSzukaj = popupEntry(popup, QStringLiteral("Szukaj"), QStringLiteral("popupSzukaj"),
                             QKeySequence(Qt::CTRL | Qt::Key_F));
    popupDrukuj = popupEntry(popup, QStringLiteral("Drukuj"), QStringLiteral("popupDrukuj"),
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    // An empty key sequence gives this entry no shortcut; it is reached only from the menu.
    popupCsv = popupEntry(popup, QStringLiteral("Zapisz do CSV"), QStringLiteral("popupCsv"), {});
}

// For example, with view true and edit false, preview, CSV and search are enabled while add, edit,
// delete and copy are disabled. With view false, every command except print and sums is disabled,
// whatever the edit right is.
void EditingBar::setAllowed(bool viewAllowed, bool editAllowed) {
    drukuj->hide();
    // No right governs these two buttons; only a list without them turns them off.
    drukuj->setEnabled(true);
    sumy->setEnabled(true);
    // An edit right without the view right still gives no change commands.
    const bool change = viewAllowed && editAllowed;
    for (QWidget* w : {static_cast<QWidget*>(dodaj), static_cast<QWidget*>(edytuj),
                       static_cast<QWidget*>(usun), static_cast<QWidget*>(kopiuj)})
        w->setEnabled(change);
    for (QAction* a : {popupDodaj, popupEdytuj, popupUsun, popupKopiuj}) a->setEnabled(change);
    for (QWidget* w : {static_cast<QWidget*>(podglad), static_cast<QWidget*>(csv),
                       static_cast<QWidget*>(szukaj)})
        w->setEnabled(viewAllowed);
    for (QAction* a : {popupSzukaj, popupPodglad, popupCsv, popupDrukuj})
        a->setEnabled(viewAllowed);
}

// Only the enabled state is touched. The next setAllowed turns these four back on, so this call
// has to follow it.
void EditingBar::disableAddAndCopy() {
    dodaj->setEnabled(false);
    kopiuj->setEnabled(false);
    popupDodaj->setEnabled(false);
    popupKopiuj->setEnabled(false);
}

// Each button is paired with its menu entry, so the entry is disabled whenever its button's name
// is listed for this grid. Sums has no menu entry, hence the null. Nothing is re-enabled here;
// that comes only from setAllowed.
void EditingBar::disableUnbuilt(const QString& gridName) {
    const std::pair<QPushButton*, QAction*> commands[] = {
        {podglad, popupPodglad}, {dodaj, popupDodaj},   {edytuj, popupEdytuj},
        {usun, popupUsun},       {kopiuj, popupKopiuj}, {szukaj, popupSzukaj},
        {csv, popupCsv},         {drukuj, popupDrukuj}, {sumy, nullptr}};
    for (const auto& [button, entry] : commands) {
        if (!isUnbuilt(gridName, button->objectName())) continue;
        button->setEnabled(false);
        if (entry) entry->setEnabled(false);
    }
}
