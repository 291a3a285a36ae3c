/*
 * Manages accounts in a two-page dialog around the users dataset. The first page is a grid bound
 * to DBFUsers, with buttons, a popup menu and keys to add, edit and delete. On the second page a
 * combo chooses an account, and RightsBoxes stores each change through UserOperations. Every show
 * not made by the window system clears the rights page, returns to the first page without emitting
 * currentChanged and rereads the users; every such hide closes DBFUsers. Switching to the rights
 * page refills the combo and selects the account current in the grid, then loads its boxes.
 */
#include "tfuserzy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "datasettablemodel.h"
#include "datasetview.h"
#include "hints.h"
#include "rightsboxes.h"
#include "tmydatabase.h"
#include "userrights.h"
#include "wheelfilter.h"
#include "windowheading.h"

namespace {

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TfUserzy::TfUserzy(TmyDataBase& dataModule, TfUserEdit& editor, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule), m_editor(editor), m_operations(dataModule) {
    setObjectName(QStringLiteral("TfUserzy"));
    setWindowTitle(kCaption);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_pages->addTab(buildUsersPage(), QStringLiteral("Użytkownicy"));
    m_pages->addTab(buildRightsPage(), QStringLiteral("Uprawnienia"));

    m_close = new QPushButton(QStringLiteral("Zamknij"), this);
    m_close->setObjectName(QStringLiteral("SBZamknij"));
    // Without autoDefault, Enter in the window does not press "Zamknij"; the event filter decides
    // what Enter does.
    m_close->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kCaption, this));
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);

    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pages, &QTabWidget::currentChanged, this, &TfUserzy::pageChanged);
    resize(620, 560);
}

TfUserzy::~TfUserzy() = default;

QWidget* TfUserzy::buildUsersPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsUzytkownicy"));

    // The menu must exist before popupEntry is called, because its actions are added to m_popup
    // and later copied onto the grid.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu"));
    QAction* popupAdd = popupEntry(QStringLiteral("Dodaj pozycję"), QStringLiteral("popupDodaj"),
                                   QKeySequence(Qt::Key_Insert));
    QAction* popupEdit = popupEntry(QStringLiteral("Edytuj pozycję"), QStringLiteral("popupEdytuj"),
                                    QKeySequence(Qt::Key_F2));
    QAction* popupDelete = popupEntry(QStringLiteral("Usuń pozycję"), QStringLiteral("popupUsun"),
                                      QKeySequence(Qt::Key_Delete));

    m_grid = new QTableView(page);
    m_grid->setObjectName(QStringLiteral("UserzyGRID"));
    m_grid->setAccessibleName(QStringLiteral("Użytkownicy"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid gets the menu's actions, which have WidgetShortcut context, so Insert, F2 and
    // Delete fire only while the grid has the focus.
    m_grid->addActions(m_popup->actions());
    m_grid->installEventFilter(this);
    auto* wheel = new WheelFilter(m_grid);
    wheel->install(m_grid);
    // The model is parented to the grid and reads its rows from DBFUsers.
    m_model = new DataSetTableModel(&m_dataModule.DBFUsers, m_grid);
    m_model->setColumns(
        {{QStringLiteral("NAZWA"), QStringLiteral("ID Użytkownika"), Qt::AlignLeft, 150},
         {QStringLiteral("OPIS"), QStringLiteral("Opis"), Qt::AlignLeft, 360}});
    bindToView(*m_model, *m_grid);
    // The point arrives in viewport coordinates, as a scroll area gives it, so it is mapped from
    // the viewport before the menu opens.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_grid->viewport()->mapToGlobal(at)); });
    // doubleClicked passes an index that editUser does not take; Qt drops the extra argument, and
    // the current row is what gets edited.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TfUserzy::editUser);

    m_add = button(QStringLiteral("Dodaj"), QStringLiteral("SBDodaj"),
                   QStringLiteral("Dodaj nową pozycję"));
    m_edit = button(QStringLiteral("Edytuj"), QStringLiteral("SBEdytuj"),
                    QStringLiteral("Edytuj wskazaną pozycję"));
    m_delete = button(QStringLiteral("Usuń"), QStringLiteral("SBUsun"),
                      QStringLiteral("Usuń wskazaną pozycję"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_edit, m_delete}) buttons->addWidget(b);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(m_grid, 1);

    connect(m_add, &QPushButton::clicked, this, &TfUserzy::addUser);
    connect(m_edit, &QPushButton::clicked, this, &TfUserzy::editUser);
    connect(m_delete, &QPushButton::clicked, this, &TfUserzy::deleteUser);
    connect(popupAdd, &QAction::triggered, this, &TfUserzy::addUser);
    connect(popupEdit, &QAction::triggered, this, &TfUserzy::editUser);
    connect(popupDelete, &QAction::triggered, this, &TfUserzy::deleteUser);
    return page;
}

QWidget* TfUserzy::buildRightsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsUprawnienia"));

    m_userLookup = new QComboBox(page);
    m_userLookup->setObjectName(QStringLiteral("cbUser"));
    m_userLookup->installEventFilter(this);
    auto* label = new QLabel(QStringLiteral("Uprawnienia dla:"), page);
    label->setBuddy(m_userLookup);
    m_userLookup->setAccessibleName(label->text());
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(label);
    chooser->addWidget(m_userLookup, 1);

    m_boxes = new RightsBoxes(page);
    // A click is stored only when an account is chosen in the combo; with none, the callback
    // returns false without touching the database.
    m_boxes->setStore([this](int code, bool on) {
        const QString name = m_userLookup->currentText();
        return !name.isEmpty() && m_operations.storeRight(name, code, on);
    });
    // Each box is watched too, so Enter or Escape on it closes the window.
    for (int code = 0; code < kRightBoxCount; ++code) m_boxes->box(code)->installEventFilter(this);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(chooser);
    layout->addWidget(m_boxes, 1);

    // activated is emitted only on a choice by the user, not on setCurrentIndex, which is why
    // pageChanged calls loadBoxes itself.
    connect(m_userLookup, &QComboBox::activated, this, &TfUserzy::loadBoxes);
    return page;
}

QPushButton* TfUserzy::button(const QString& caption, const QString& name, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // The grid keeps the focus when a button is clicked, so that its keys go on working.
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    setHint(b, hint);
    return b;
}

QAction* TfUserzy::popupEntry(const QString& caption, const QString& name,
                              const QKeySequence& key) {
    QAction* action = m_popup->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    // With a widget context the shortcut works only inside the widget holding the action, here the
    // grid.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

void TfUserzy::manage(const QString& loggedInName) {
    m_loggedInName = loggedInName;
    exec();
}

void TfUserzy::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window given back by the window system after minimising keeps its state.
    if (event->spontaneous()) return;
    m_userLookup->clear();
    m_boxes->clear();
    {
        // Showing the first page is no switch to the rights.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(0);
    }
    m_operations.readUsers();
    m_grid->setFocus();
}

void TfUserzy::hideEvent(QHideEvent* event) {
    // Closing the dataset on every hide not made by the window system means the next show reads it
    // afresh.
    if (!event->spontaneous()) m_dataModule.DBFUsers.close();
    QDialog::hideEvent(event);
}

void TfUserzy::fillUserLookup() {
    // Blocks the combo's signals while it is cleared and refilled, so none fires for the passing
    // changes.
    const QSignalBlocker quiet(m_userLookup);
    m_userLookup->clear();
    TFIBDataSet& users = m_dataModule.DBFUsers;
    if (!users.isOpen()) return;
    // All records are fetched first, so recordCount covers every account and not only those read
    // so far.
    users.fetchAll();
    const int name = users.fieldIndex(QStringLiteral("NAZWA"));
    for (int row = 0; row < users.recordCount(); ++row)
        m_userLookup->addItem(users.value(row, name).asString());
}

void TfUserzy::pageChanged(int index) {
    if (index != 1) return;
    // The name is taken before the combo is refilled; with an empty grid it is empty, findText
    // gives -1, the combo shows nothing and loadBoxes clears the boxes.
    const QString current = currentIsEmpty() ? QString() : currentText(QStringLiteral("NAZWA"));
    fillUserLookup();
    m_userLookup->setCurrentIndex(m_userLookup->findText(current));
    loadBoxes();
}

void TfUserzy::loadBoxes() {
    const QString name = m_userLookup->currentText();
    if (name.isEmpty()) {
        m_boxes->clear();
        return;
    }
    // The administrator's boxes are shown by showAdministrator, with no codes read from the
    // database.
    if (name == UserRights::kAdministratorName) {
        m_boxes->showAdministrator();
        return;
    }
    // An empty result means the codes could not be read, and the boxes are cleared instead of
    // showing stale values.
    const std::optional<QList<int>> codes = m_operations.rightCodes(name);
    if (codes)
        m_boxes->showCodes(*codes);
    else
        m_boxes->clear();
}

bool TfUserzy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_grid && isEnter(key)) {
            editUser();
            return true;
        }
        // Any watched check box counts here, and the only ones watched are the rights boxes; Enter
        // or Escape on them or on the combo closes the window.
        const bool onRights = watched == m_userLookup || qobject_cast<QCheckBox*>(watched);
        if (onRights && (isEnter(key) || key == Qt::Key_Escape)) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
