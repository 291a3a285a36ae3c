// The buttons, popup entries and keys of an order editor's list tab.
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "hints.h"
#include "listtaboperations.h"
#include "unbuiltcommands.h"

QPushButton* ListTabOperations::button(const QString& caption, const QString& command,
                                       const QString& suffix, const QString& hint,
                                       void (ListTabOperations::*operation)()) {
    QWidget* bar = listTab().buttonBar;
    auto* b = new QPushButton(caption, bar);
    b->setObjectName(command + suffix);
    setHint(b, hint);
    // The list keeps the focus when a button is clicked, so that its keys go on working;
    // Enter belongs to the list, never to a button that happens to be the default.
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    b->setEnabled(!isUnbuilt(m_grid->objectName(), command));
    bar->layout()->addWidget(b);
    connect(b, &QPushButton::clicked, this, operation);
    return b;
}

void ListTabOperations::addButtons() {
    using L = ListTabOperations;
    const QString& of = m_tab.ofItem;
    const QString& item = m_tab.item;
    QPushButton* preview = button(QStringLiteral("Podgląd"), QStringLiteral("SBPodglad"), of,
                                  QStringLiteral("Podgląd danych"), &L::Preview);
    button(QStringLiteral("Dodaj"), QStringLiteral("SBDodaj"), item,
           QStringLiteral("Dodaj nową pozycję"), &L::Add);
    m_editButton = button(QStringLiteral("Edytuj"), QStringLiteral("SBEdytuj"), item,
                          QStringLiteral("Edytuj wskazaną pozycję"), &L::Edit);
    button(QStringLiteral("Usuń"), QStringLiteral("SBUsun"), item,
           QStringLiteral("Usuń wskazaną pozycję"), &L::Delete);
    button(QStringLiteral("Kopiuj"), QStringLiteral("SBKopiuj"), item,
           QStringLiteral("Stwórz kopię zaznaczonej pozycji (Ctrl+C)"), &L::Copy);
    QPushButton* csv = button(QStringLiteral("do CSV"), QStringLiteral("SBCSV"), item,
                              QStringLiteral("Zapisz tabelę do arkusza CSV"), &L::ExportCsv);
    QPushButton* print = button(QStringLiteral("Drukuj"), QStringLiteral("SBDrukuj"), item,
                                QStringLiteral("Drukuj wskazaną pozycję"), &L::Print);
    if (auto* row = qobject_cast<QHBoxLayout*>(listTab().buttonBar->layout())) row->addStretch(1);
    // A preview of the order hides every button of the window; these come back, as
    // looking, exporting and printing change nothing.
    for (QPushButton* b : {preview, csv, print}) m_editor.addPreviewButton(b);
}

QAction* ListTabOperations::popupEntry(const QString& caption, const QString& name,
                                       const QString& command, const QKeySequence& key,
                                       void (ListTabOperations::*operation)()) {
    const TfZlecenia::OrderListTab& tab = listTab();
    QAction* action = tab.popup->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    // The keys belong to the tab: they work while its page is shown and are silent on
    // the other tabs of the editor, whose lists have keys of their own.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(!isUnbuilt(m_grid->objectName(), command));
    tab.page->addAction(action);
    connect(action, &QAction::triggered, this, operation);
    return action;
}

void ListTabOperations::addPopupEntries() {
    using L = ListTabOperations;
    const QString& of = m_tab.ofItem;
    const QString& item = m_tab.item;
    popupEntry(QStringLiteral("Podgląd"), QStringLiteral("popupPodglad") + of,
               QStringLiteral("SBPodglad"), QKeySequence(Qt::CTRL | Qt::Key_O), &L::Preview);
    // Enabled only while the editor edits: disabled, their keys are silent as well.
    for (QAction* action :
         {popupEntry(QStringLiteral("Dodaj pozycję"), QStringLiteral("popupDodaj") + item,
                     QStringLiteral("SBDodaj"), QKeySequence(Qt::Key_Insert), &L::Add),
          popupEntry(QStringLiteral("Edytuj pozycję"), QStringLiteral("popupEdytuj") + item,
                     QStringLiteral("SBEdytuj"), QKeySequence(Qt::Key_F2), &L::Edit),
          popupEntry(QStringLiteral("Usuń pozycję"), QStringLiteral("popupUsun") + item,
                     QStringLiteral("SBUsun"), QKeySequence(Qt::Key_Delete), &L::Delete),
          popupEntry(QStringLiteral("Kopiuj pozycję"), QStringLiteral("popupKopiuj") + item,
                     QStringLiteral("SBKopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C), &L::Copy)})
        m_editor.addEditingAction(action);
    popupEntry(QStringLiteral("Zapisz do CSV"), QStringLiteral("popupCSV") + of,
               QStringLiteral("SBCSV"), QKeySequence(), &L::ExportCsv);
    popupEntry(QStringLiteral("Drukuj"), QStringLiteral("popupDrukuj") + item,
               QStringLiteral("SBDrukuj"), QKeySequence(Qt::CTRL | Qt::Key_P), &L::Print);
}

bool ListTabOperations::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
