#include "positionoperations.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <utility>

#include "datasettablemodel.h"
#include "hints.h"
#include "listsorting.h"
#include "messages.h"
#include "positioncolumns.h"
#include "readonlymode.h"
#include "tconfigpp.h"
#include "tfpozycje.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"

namespace {

const QString kIdPozycje = QStringLiteral("IDPOZYCJE");

}  // namespace

PositionOperations::PositionOperations(TmyDataBase& dataModule, TfZlecenia& editor,
                                       TfPozycje& window, const TconfigPP& options)
    : m_dataModule(dataModule),
      m_editor(editor),
      m_window(window),
      m_options(options),
      m_grid(editor.listTab(TfZlecenia::ListTab::Positions).grid) {
    const TfZlecenia::OrderListTab& tab = editor.listTab(TfZlecenia::ListTab::Positions);
    tab.model->setColumns(positionColumns());
    sortByTitleClicks(*m_grid, *tab.model, dataModule, ListId::Pozycje);
    addButtons();
    addPopupEntries();
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &PositionOperations::EditPosition);
}

PositionOperations::~PositionOperations() = default;

QPushButton* PositionOperations::button(const QString& caption, const QString& name,
                                        const QString& hint,
                                        void (PositionOperations::*command)()) {
    QWidget* bar = m_editor.listTab(TfZlecenia::ListTab::Positions).buttonBar;
    auto* b = new QPushButton(caption, bar);
    b->setObjectName(name);
    setHint(b, hint);
    // The list keeps the focus when a button is clicked, so that its keys go on working;
    // Enter belongs to the list, never to a button that happens to be the default.
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    bar->layout()->addWidget(b);
    connect(b, &QPushButton::clicked, this, command);
    return b;
}

void PositionOperations::addButtons() {
    using P = PositionOperations;
    QPushButton* preview = button(QStringLiteral("Podgląd"), QStringLiteral("SBPodgladPozycji"),
                                  QStringLiteral("Podgląd danych"), &P::PreviewPosition);
    button(QStringLiteral("Dodaj"), QStringLiteral("SBDodajPozycje"),
           QStringLiteral("Dodaj nową pozycję"), &P::AddPosition);
    m_editButton = button(QStringLiteral("Edytuj"), QStringLiteral("SBEdytujPozycje"),
                          QStringLiteral("Edytuj wskazaną pozycję"), &P::EditPosition);
    button(QStringLiteral("Usuń"), QStringLiteral("SBUsunPozycje"),
           QStringLiteral("Usuń wskazaną pozycję"), &P::DeletePosition);
    button(QStringLiteral("Kopiuj"), QStringLiteral("SBKopiujPozycje"),
           QStringLiteral("Stwórz kopię zaznaczonej pozycji (Ctrl+C)"), &P::CopyPosition);
    QPushButton* csv = button(QStringLiteral("do CSV"), QStringLiteral("SBCSVPozycje"),
                              QStringLiteral("Zapisz tabelę do arkusza CSV"), &P::ExportPositions);
    QPushButton* print = button(QStringLiteral("Drukuj"), QStringLiteral("SBDrukujPozycje"),
                                QStringLiteral("Drukuj wskazaną pozycję"), &P::PrintPosition);
    QWidget* bar = m_editor.listTab(TfZlecenia::ListTab::Positions).buttonBar;
    if (auto* row = qobject_cast<QHBoxLayout*>(bar->layout())) row->addStretch(1);
    // A preview of the order hides every button of the window; these come back, as
    // looking, exporting and printing change nothing.
    for (QPushButton* b : {preview, csv, print}) m_editor.addPreviewButton(b);
}

QAction* PositionOperations::popupEntry(const QString& caption, const QString& name,
                                        const QKeySequence& key,
                                        void (PositionOperations::*command)()) {
    const TfZlecenia::OrderListTab& tab = m_editor.listTab(TfZlecenia::ListTab::Positions);
    QAction* action = tab.popup->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    // The keys belong to the tab: they work while its page is shown and are silent on
    // the other tabs of the editor, whose lists have keys of their own.
    action->setShortcutContext(Qt::WindowShortcut);
    tab.page->addAction(action);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void PositionOperations::addPopupEntries() {
    using P = PositionOperations;
    popupEntry(QStringLiteral("Podgląd"), QStringLiteral("popupPodgladPozycji"),
               QKeySequence(Qt::CTRL | Qt::Key_O), &P::PreviewPosition);
    // Enabled only while the editor edits: disabled, their keys are silent as well.
    for (QAction* action :
         {popupEntry(QStringLiteral("Dodaj pozycję"), QStringLiteral("popupDodajPozycje"),
                     QKeySequence(Qt::Key_Insert), &P::AddPosition),
          popupEntry(QStringLiteral("Edytuj pozycję"), QStringLiteral("popupEdytujPozycje"),
                     QKeySequence(Qt::Key_F2), &P::EditPosition),
          popupEntry(QStringLiteral("Usuń pozycję"), QStringLiteral("popupUsunPozycje"),
                     QKeySequence(Qt::Key_Delete), &P::DeletePosition),
          popupEntry(QStringLiteral("Kopiuj pozycję"), QStringLiteral("popupKopiujPozycje"),
                     QKeySequence(Qt::CTRL | Qt::Key_C), &P::CopyPosition)})
        m_editor.addEditingAction(action);
    popupEntry(QStringLiteral("Zapisz do CSV"), QStringLiteral("popupCSVPozycji"), QKeySequence(),
               &P::ExportPositions);
    popupEntry(QStringLiteral("Drukuj"), QStringLiteral("popupDrukujPozycje"),
               QKeySequence(Qt::CTRL | Qt::Key_P), &P::PrintPosition);
}

bool PositionOperations::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditPosition();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PositionOperations::listEmpty() const {
    const TFIBDataSet& positions = m_dataModule.DBFPozycje;
    return !positions.isOpen() || positions.isEmpty();
}

qint64 PositionOperations::currentKey() const {
    return m_dataModule.DBFPozycje.field(kIdPozycje).asInteger();
}

bool PositionOperations::LoadPositionIntoWindow() {
    if (listEmpty()) return false;
    // Read before the lists are reloaded: the row is the one the user pointed at.
    const PositionRecord position = currentPosition(m_dataModule.DBFPozycje);
    m_window.reloadLists();
    m_window.fill(position);
    return true;
}

void PositionOperations::showPosition(qint64 idpozycje) {
    if (m_dataModule.refreshList(ListId::Pozycje))
        m_dataModule.locateInteger(m_dataModule.DBFPozycje, kIdPozycje, idpozycje);
}

void PositionOperations::AddPosition() {
    // A position belongs to an order that is saved; the tab is hidden until there is one.
    const qint64 order = m_editor.orderKey();
    if (order == 0) return;
    // "Kopiuj" on an empty list has nothing to copy: it adds an empty position.
    if (!std::exchange(m_copyFlag, false) || !LoadPositionIntoWindow()) {
        m_window.reloadLists();
        m_window.clear();
    }
    if (!m_window.showModal()) return;
    if (const std::optional<qint64> key = insertPosition(order, m_window.record()))
        showPosition(*key);
}

void PositionOperations::CopyPosition() {
    m_copyFlag = true;
    AddPosition();
}

void PositionOperations::EditPosition() {
    if (m_editButton->isHidden() || !m_editButton->isEnabled()) {
        PreviewPosition();
        return;
    }
    if (listEmpty()) return;
    const qint64 key = currentKey();
    LoadPositionIntoWindow();
    if (!m_window.showModal()) return;
    if (updatePosition(key, m_window.record())) showPosition(key);
}

void PositionOperations::DeletePosition() {
    if (listEmpty()) return;
    if (m_options.pytajPrzedKasowaniem && !ask(QStringLiteral("Pytanie"), kDeleteQuestion)) return;
    if (deletePosition(currentKey())) m_dataModule.refreshList(ListId::Pozycje);
}

void PositionOperations::PreviewPosition() {
    if (!LoadPositionIntoWindow()) return;
    setReadOnlyMode(&m_window, false);
    m_window.showModal();
    setReadOnlyMode(&m_window, true);
}

void PositionOperations::PrintPosition() {
    if (m_print) m_print();
}

void PositionOperations::ExportPositions() {
    if (m_exportCsv) m_exportCsv();
}
