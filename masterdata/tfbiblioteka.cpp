/*
 * Builds a dialog for editing the dictionaries that editabledictionaries lists. A combo box
 * chooses the dictionary, a stacked page with a one-column grid shows it, and buttons plus a
 * context menu shared by the grids run add, edit, delete and copy. Every page reads the one
 * DBFDictionary data set: showSelectedDictionary reopens it for the chosen code, and a
 * programmatic hide closes it. The openers pick a dictionary by position or by code, then call
 * exec. On show, the write right is applied and the selection is loaded.
 */
#include "tfbiblioteka.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "datasettablemodel.h"
#include "datasetview.h"
#include "hints.h"
#include "tmydatabase.h"
#include "userrights.h"
#include "wheelfilter.h"
#include "windowheading.h"

namespace {

const QString kOpis = QStringLiteral("OPIS");

// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

TfBiblioteka::TfBiblioteka(TmyDataBase& dataModule, TfEditBibliotekaAll& editor, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule), m_editor(editor), m_operations(dataModule) {
    setObjectName(QStringLiteral("TfBiblioteka"));
    setWindowTitle(kCaption);

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("cbSlownik"));
    m_list->setAccessibleName(QStringLiteral("Słownik"));
    setHint(m_list, QStringLiteral("Wybierz słownik"));
    // The filter lets Enter, or leaving the box, load the chosen dictionary; see eventFilter.
    m_list->installEventFilter(this);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu"));
    m_popupAdd = popupEntry(QStringLiteral("Dodaj pozycję"), QStringLiteral("popupDodaj"),
                            QKeySequence(Qt::Key_Insert));
    m_popupEdit = popupEntry(QStringLiteral("Edytuj pozycję"), QStringLiteral("popupEdytuj"),
                             QKeySequence(Qt::Key_F2));
    m_popupDelete = popupEntry(QStringLiteral("Usuń pozycję"), QStringLiteral("popupUsun"),
                               QKeySequence(Qt::Key_Delete));
    m_popupCopy = popupEntry(QStringLiteral("Kopiuj pozycję"), QStringLiteral("popupKopiuj"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("SlownikiPageControl"));
    // Combo item and page are added together, so a combo index is also the page index and the
    // index into m_grids.
    for (const EditableDictionary& dictionary : editabledictionaries::all()) {
        m_list->addItem(dictionary.title);
        m_pages->addWidget(buildPage(dictionary));
    }

    m_add = button(QStringLiteral("Dodaj"), QStringLiteral("SBDodaj"),
                   QStringLiteral("Dodaj nową pozycję"));
    m_edit = button(QStringLiteral("Edytuj"), QStringLiteral("SBEdytuj"),
                    QStringLiteral("Edytuj wskazaną pozycję"));
    m_delete = button(QStringLiteral("Usuń"), QStringLiteral("SBUsun"),
                      QStringLiteral("Usuń wskazaną pozycję"));
    m_copy = button(QStringLiteral("Kopiuj"), QStringLiteral("SBKopiuj"),
                    QStringLiteral("Stwórz kopię zaznaczonej pozycji"));
    m_close = button(QStringLiteral("Zamknij"), QStringLiteral("SBZamknij"), QString());
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_edit, m_delete, m_copy}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kCaption, this));
    layout->addWidget(m_list);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &TfBiblioteka::addEntry);
    connect(m_edit, &QPushButton::clicked, this, &TfBiblioteka::editEntry);
    connect(m_delete, &QPushButton::clicked, this, &TfBiblioteka::deleteEntry);
    connect(m_copy, &QPushButton::clicked, this, &TfBiblioteka::copyEntry);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_popupAdd, &QAction::triggered, this, &TfBiblioteka::addEntry);
    connect(m_popupEdit, &QAction::triggered, this, &TfBiblioteka::editEntry);
    connect(m_popupDelete, &QAction::triggered, this, &TfBiblioteka::deleteEntry);
    connect(m_popupCopy, &QAction::triggered, this, &TfBiblioteka::copyEntry);
    connect(m_list, &QComboBox::currentIndexChanged, this, [this] {
        // The openers choose the dictionary while the window is hidden; it is read on show.
        if (isVisible()) showSelectedDictionary();
    });

    // Tab moves from the dictionary box to the first page's grid; buildPage has already filled
    // m_grids.
    setTabOrder(m_list, m_grids.first());
    resize(460, 420);
}

TfBiblioteka::~TfBiblioteka() = default;

QWidget* TfBiblioteka::buildPage(const EditableDictionary& dictionary) {
    auto* page = new QWidget;
    page->setObjectName(dictionary.pageName + QStringLiteral("Tab"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* grid = new QTableView(page);
    grid->setObjectName(dictionary.pageName + QStringLiteral("Grid"));
    grid->setAccessibleName(dictionary.gridTitle);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Adding the menu's actions to the grid lets their shortcuts fire while that grid has the
    // focus.
    grid->addActions(m_popup->actions());
    // Each grid sends its keys to this dialog's eventFilter.
    grid->installEventFilter(this);
    auto* wheel = new WheelFilter(grid);
    wheel->install(grid);

    // Every page shows the one dictionary data set, each under its own column title. The
    // commands also read KOD, UZUP1 and UZUP2, which nobody sees.
    auto* model = new DataSetTableModel(&m_dataModule.DBFDictionary, grid);
    model->setColumns({{kOpis, dictionary.gridTitle}});
    bindToView(*model, *grid);
    // The menu opens at the click point, mapped from the viewport to screen coordinates.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { m_popup->popup(grid->viewport()->mapToGlobal(at)); });
    connect(grid, &QAbstractItemView::doubleClicked, this, &TfBiblioteka::editEntry);

    pageLayout->addWidget(grid);
    m_grids.append(grid);
    return page;
}

QPushButton* TfBiblioteka::button(const QString& caption, const QString& name,
                                  const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // The grid keeps the focus when a button is clicked, so that its keys go on working.
    b->setFocusPolicy(Qt::TabFocus);
    if (!hint.isEmpty()) setHint(b, hint);
    return b;
}

QAction* TfBiblioteka::popupEntry(const QString& caption, const QString& name,
                                  const QKeySequence& key) {
    QAction* action = m_popup->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    // The keys work in whichever grid has the focus: the seven grids share the menu.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

void TfBiblioteka::showLibrary() {
    // Always starts at the first dictionary; the combo signal is ignored while hidden, and
    // showEvent loads it.
    selectDictionary(0);
    exec();
}

bool TfBiblioteka::editDictionary(const QString& dictionaryCode) {
    // An unknown code leaves the window closed and returns false.
    if (!selectDictionary(dictionaryCode)) return false;
    exec();
    return true;
}

bool TfBiblioteka::selectDictionary(const QString& dictionaryCode) {
    const int position = editabledictionaries::positionOf(dictionaryCode);
    if (position < 0) return false;
    selectDictionary(position);
    return true;
}

void TfBiblioteka::selectDictionary(int position) {
    m_list->setCurrentIndex(position);
}

const EditableDictionary& TfBiblioteka::currentDictionary() const {
    // qMax turns index -1, which QComboBox reports when nothing is current, into the first
    // dictionary.
    return editabledictionaries::all().at(qMax(0, m_list->currentIndex()));
}

void TfBiblioteka::applyRights() {
    // A null rights pointer disables all four write commands, both buttons and menu entries.
    const bool write = m_rights && m_rights->has(Right::DictionaryWrite);
    for (QPushButton* b : {m_add, m_edit, m_delete, m_copy}) b->setEnabled(write);
    for (QAction* a : {m_popupAdd, m_popupEdit, m_popupDelete, m_popupCopy}) a->setEnabled(write);
}

void TfBiblioteka::showSelectedDictionary() {
    const int position = qMax(0, m_list->currentIndex());
    m_pages->setCurrentIndex(position);
    // Reopening the shared data set with this code is what fills the grids with this dictionary's
    // rows.
    m_dataModule.openDictionary(currentDictionary().code);
    // Focus goes to the visible grid, so its keys and the menu shortcuts work at once.
    m_grids[position]->setFocus();
}

void TfBiblioteka::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window given back by the window system after minimising keeps its state.
    if (event->spontaneous()) return;
    // Rights are read again on every programmatic show, before the dictionary is loaded.
    applyRights();
    showSelectedDictionary();
}

void TfBiblioteka::hideEvent(QHideEvent* event) {
    // Only a programmatic hide closes the data set; a hide from the window system, such as
    // minimising, keeps its rows.
    if (!event->spontaneous()) m_dataModule.DBFDictionary.close();
    QDialog::hideEvent(event);
}

bool TfBiblioteka::eventFilter(QObject* watched, QEvent* event) {
    // Enter and Escape are taken over only in the grids and, for Enter, in the dictionary box;
    // other widgets keep them.
    const bool grid = m_grids.contains(watched);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (grid && isEnter(key)) {
            editEntry();
            return true;
        }
        if (grid && key->key() == Qt::Key_Escape) {
            // Escape in a grid closes the dialog the same way as "Zamknij".
            reject();
            return true;
        }
        // The list's own keys choose while it is closed; Enter confirms the choice.
        if (watched == m_list && isEnter(key)) {
            showSelectedDictionary();
            return true;
        }
    } else if (watched == m_list && event->type() == QEvent::FocusOut) {
        // Its drop-down taking the focus, or another window coming up, is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (isVisible() && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            showSelectedDictionary();
    }
    // Events not handled above go on to the default handling.
    return QDialog::eventFilter(watched, event);
}
