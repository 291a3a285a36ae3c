// The main window's controls and how they are laid out.
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "datasettablemodel.h"
#include "datefield.h"
#include "editingbar.h"
#include "hints.h"
#include "mainmenu.h"
#include "reportspage.h"
#include "tfmain.h"
#include "tmydatabase.h"
#include "wheelfilter.h"

namespace {

// The window's size as built; buildWindow resizes to this before the start-up applies any stored
// size through applyStoredSize.
constexpr int kDesignedWidth = 1024;
constexpr int kDesignedHeight = 700;

// The object name given here is what applyRights and disableUnbuiltControls look up with
// findChild, so a renamed button is no longer enabled or disabled by rights or by the
// unbuilt-command table. Expanding width with fixed height makes each button as wide as its panel
// and at least 48 pixels tall.
QToolButton* mainButton(const QString& caption, const QString& name, const QString& hint) {
    auto* button = new QToolButton;
    button->setText(caption);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(48);
    button->setAutoRaise(true);
    setHint(button, hint);
    return button;
}

// The panels of page buttons: flat buttons whose hover and press darken the panel, so
// that the white caption of the current page's button stays readable.
void stylePagePanel(QWidget* panel) {
    // Without auto-fill the panel would not paint its palette's Window colour and would show its
    // parent's background instead.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0x6f, 0x8f, 0xb3));
    panel->setPalette(palette);
    // The style sheet set on the panel cascades to every QToolButton inside it, which is how the
    // hover and press colours reach the page buttons.
    panel->setStyleSheet(
        QStringLiteral("QToolButton { border: none; border-radius: 3px; padding: 4px; }"
                       "QToolButton:hover { background-color: #5a7aa0; }"
                       "QToolButton:pressed { background-color: #4a6a90; }"));
}

// An empty page carrying only its object name; each caller gives it a layout and its content.
QWidget* page(const QString& name) {
    auto* w = new QWidget;
    w->setObjectName(name);
    return w;
}

// The separator is passed in so the text field and its picker show dates the same way. The hint
// tells the user that Enter confirms, since connectDateRange applies the range on the field's
// committed signal.
DateField* dateField(const QString& name, QChar separator) {
    auto* field = new DateField(separator);
    field->setObjectName(name);
    field->setMaximumWidth(100);
    setHint(field, QStringLiteral("Dane z okresu (od-do). Wybór zatwierdź klawiszem ENTER"));
    return field;
}

// The format joins day, month and four-digit year with the separator; for example, '.' gives
// "dd.MM.yyyy".
QDateEdit* datePicker(const QString& name, QChar separator) {
    auto* picker = new QDateEdit;
    picker->setObjectName(name);
    const QString sep(separator);
    picker->setDisplayFormat(QStringLiteral("dd") + sep + QStringLiteral("MM") + sep +
                             QStringLiteral("yyyy"));
    // The popup's calendar is the one connectDateRange listens to for clicked and activated days.
    picker->setCalendarPopup(true);
    setHint(picker, QStringLiteral("Wybierz datę z kalendarza"));
    return picker;
}

}  // namespace

void TfMain::buildWindow() {
    // disableUnbuiltControls compares each unbuilt command's place with this object name, so
    // changing it stops those controls from being disabled.
    setObjectName(QStringLiteral("TfMain"));
    setWindowTitle(kCaption);
    resize(kDesignedWidth, kDesignedHeight);
    // The menu is built on this window's menu bar before the pages, so its actions already exist
    // when applyRights and refreshToolsMenu reach them.
    m_menu = std::make_unique<MainMenu>(menuBar());

    // Two columns: the fixed-width button bar on the left, and on the right the filter panels, the
    // page stack and the editing bar, with stretch 1 taking all remaining width.
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(buildLeftButtons());

    auto* right = new QVBoxLayout;
    right->setContentsMargins(4, 4, 4, 0);
    right->addWidget(buildFilterPanels());
    // Only the page stack stretches, so the filter panels above and the editing bar below keep
    // their natural heights as the window grows.
    right->addWidget(buildPages(), 1);
    m_editingBar = new EditingBar;
    right->addWidget(m_editingBar);
    columns->addLayout(right, 1);
    setCentralWidget(central);
    buildStatusBar();
}

QWidget* TfMain::buildLeftButtons() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("PanelLeft"));
    bar->setFixedWidth(120);
    stylePagePanel(bar);

    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(4, 8, 4, 8);
    // The seven slots are filled in this order, which is also the top-to-bottom order on screen.
    m_mainButtons = {
        mainButton(QStringLiteral(" Start  "), QStringLiteral("SBStart"),
                   QStringLiteral("Strona startowa")),
        mainButton(QStringLiteral("Słowniki"), QStringLiteral("SBSlowniki"),
                   QStringLiteral("Edycja słowników")),
        mainButton(QStringLiteral("Zlecenia"), QStringLiteral("SBZlecenia"),
                   QStringLiteral("Rejestr zleceń")),
        mainButton(QStringLiteral("Usługi / Towary"), QStringLiteral("SBUslugi"),
                   QStringLiteral("Rejestr usług / towarów")),
        mainButton(QStringLiteral("Terminarz"), QStringLiteral("SBTerminarz"),
                   QStringLiteral("Terminarz globalny")),
        mainButton(QStringLiteral("Raporty "), QStringLiteral("SBRaporty"),
                   QStringLiteral("Raporty")),
        mainButton(QStringLiteral("Fiszka"), QStringLiteral("SBFiszka"),
                   QStringLiteral("Otwórz notatki tymczasowe")),
    };
    for (QAbstractButton* button : m_mainButtons) layout->addWidget(button);
    // The stretch keeps the buttons packed at the top of the bar instead of spread over its
    // height.
    layout->addStretch();
    return bar;
}

// Two panels stacked above the pages: the "only active" check box and the date range. Both are
// created visible; resetListControls hides the active panel, and a ListPage's activePanel and
// dateRange flags say which of them a list page uses.
QWidget* TfMain::buildFilterPanels() {
    auto* panels = new QWidget;
    auto* layout = new QVBoxLayout(panels);
    layout->setContentsMargins(0, 0, 0, 0);

    m_activePanel = new QWidget;
    m_activePanel->setObjectName(QStringLiteral("PanelAktywne"));
    auto* activeLayout = new QHBoxLayout(m_activePanel);
    activeLayout->setContentsMargins(0, 0, 0, 0);
    m_onlyActive = new QCheckBox(QStringLiteral("Pokaż tylko aktywne"));
    m_onlyActive->setObjectName(QStringLiteral("CBTylkoAktywne"));
    activeLayout->addWidget(m_onlyActive);
    activeLayout->addStretch();
    layout->addWidget(m_activePanel);

    m_dateRangePanel = new QWidget;
    m_dateRangePanel->setObjectName(QStringLiteral("filtrData"));
    auto* rangeLayout = new QHBoxLayout(m_dateRangePanel);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Filtr na datę"));
    // Read once so that both text fields and both pickers share one separator.
    const QChar separator = m_utilities.dateSeparator();
    m_dateFrom = dateField(QStringLiteral("filtrOd"), separator);
    m_dateTo = dateField(QStringLiteral("filtrDo"), separator);
    // The label is the buddy of the "from" field only, so the "to" field gets its own accessible
    // name.
    label->setBuddy(m_dateFrom);
    m_dateTo->setAccessibleName(QStringLiteral("Filtr na datę do"));
    m_datePickerFrom = datePicker(QStringLiteral("DTPFiltrOd"), separator);
    m_datePickerTo = datePicker(QStringLiteral("DTPFiltrDo"), separator);
    rangeLayout->addWidget(label);
    rangeLayout->addWidget(m_dateFrom);
    rangeLayout->addWidget(m_datePickerFrom);
    rangeLayout->addWidget(new QLabel(QStringLiteral(" - ")));
    rangeLayout->addWidget(m_dateTo);
    rangeLayout->addWidget(m_datePickerTo);
    rangeLayout->addStretch();
    layout->addWidget(m_dateRangePanel);
    return panels;
}

// Pages are added to the stack in the order start, deadlines, dictionaries, reports, services,
// orders, so their stack indexes follow that order.
QWidget* TfMain::buildPages() {
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageControl"));

    m_startPage = page(QStringLiteral("startTab"));
    auto* startLayout = new QVBoxLayout(m_startPage);
    auto* welcome = new QLabel(kCaption);
    welcome->setObjectName(QStringLiteral("startTitle"));
    QFont titleFont = welcome->font();
    // The title is twice the default point size and bold; a 9 pt default gives 18 pt.
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    welcome->setFont(titleFont);
    startLayout->addWidget(welcome);
    // Only the title is placed here; setSummaryLines adds the summary's lines below it.
    m_summaryPanel = new QWidget;
    m_summaryPanel->setObjectName(QStringLiteral("PanelPodsumowanie"));
    auto* summaryLayout = new QVBoxLayout(m_summaryPanel);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    auto* summaryTitle = new QLabel(QStringLiteral("Podsumowanie realizacji zleceń"));
    summaryTitle->setObjectName(QStringLiteral("summaryTitle"));
    summaryLayout->addWidget(summaryTitle);
    startLayout->addWidget(m_summaryPanel);
    startLayout->addStretch();

    // Each list page has zero margins so its grid fills the page.
    m_deadlinesPage = page(QStringLiteral("terminarzTab"));
    auto* deadlinesLayout = new QVBoxLayout(m_deadlinesPage);
    deadlinesLayout->setContentsMargins(0, 0, 0, 0);
    deadlinesLayout->addWidget(buildGrid(MainList::Deadlines, QStringLiteral("terminarzGrid")));

    m_dictionariesPage = buildDictionariesPage();
    m_reportsPage = buildReportsPage();

    m_servicesPage = page(QStringLiteral("uslugiTab"));
    auto* servicesLayout = new QVBoxLayout(m_servicesPage);
    servicesLayout->setContentsMargins(0, 0, 0, 0);
    servicesLayout->addWidget(buildGrid(MainList::Services, QStringLiteral("uslugiGrid")));

    m_ordersPage = page(QStringLiteral("zleceniaTab"));
    auto* ordersLayout = new QVBoxLayout(m_ordersPage);
    ordersLayout->setContentsMargins(0, 0, 0, 0);
    ordersLayout->addWidget(buildGrid(MainList::Orders, QStringLiteral("zleceniaGrid")));

    for (QWidget* w : {m_startPage, m_deadlinesPage, m_dictionariesPage, m_reportsPage,
                       m_servicesPage, m_ordersPage})
        m_pages->addWidget(w);
    return m_pages;
}

// A bar of four buttons on the left and an inner stack on the right. The buttons reuse the names
// SBBiblioteka, SBOsobowa, SBFirms and SBDaneFirmy, which the rights table gates.
QWidget* TfMain::buildDictionariesPage() {
    QWidget* dictionaries = page(QStringLiteral("slownikiTab"));
    auto* layout = new QHBoxLayout(dictionaries);
    layout->setContentsMargins(0, 0, 0, 0);
    // A bar down the left side, where the start text sends the user.
    auto* buttons = new QVBoxLayout;
    m_dictionaryButtons = {
        mainButton(QStringLiteral("Biblioteka"), QStringLiteral("SBBiblioteka"),
                   QStringLiteral("Otwórz okno słowników")),
        mainButton(QStringLiteral("Pracownicy"), QStringLiteral("SBOsobowa"),
                   QStringLiteral("Kartoteka osobowa")),
        mainButton(QStringLiteral("Kontrahenci"), QStringLiteral("SBFirms"),
                   QStringLiteral("Edytuj katalog kontrahentów")),
        mainButton(QStringLiteral("Dane firmy"), QStringLiteral("SBDaneFirmy"),
                   QStringLiteral("Edytuj dane naszej firmy")),
    };
    auto* buttonPanel = new QWidget;
    buttonPanel->setObjectName(QStringLiteral("PanelSlowniki"));
    buttonPanel->setFixedWidth(120);
    stylePagePanel(buttonPanel);
    // The button layout was made without a parent, so it is installed on the panel here, before
    // the buttons are added to it.
    buttonPanel->setLayout(buttons);
    for (QAbstractButton* button : m_dictionaryButtons) buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addWidget(buttonPanel);

    // The inner stack holds only the start text, the employees page and the contractors page, in
    // that order; "Biblioteka" and "Dane firmy" have no inner page here.
    m_dictionaryPages = new QStackedWidget;
    m_dictionaryPages->setObjectName(QStringLiteral("SlownikiPageControl"));
    m_dictionaryStart = page(QStringLiteral("slownikiStartTab"));
    auto* startLayout = new QVBoxLayout(m_dictionaryStart);
    auto* startText =
        new QLabel(QStringLiteral("Aby edytować kliknij właściwą ikonę po lewej stronie."));
    startText->setAlignment(Qt::AlignCenter);
    startLayout->addWidget(startText);
    m_employeesPage = page(QStringLiteral("osobowaTab"));
    auto* employeesLayout = new QVBoxLayout(m_employeesPage);
    employeesLayout->setContentsMargins(0, 0, 0, 0);
    employeesLayout->addWidget(buildGrid(MainList::Employees, QStringLiteral("osobowaGrid")));
    m_contractorsPage = page(QStringLiteral("firmsTab"));
    auto* contractorsLayout = new QVBoxLayout(m_contractorsPage);
    contractorsLayout->setContentsMargins(0, 0, 0, 0);
    contractorsLayout->addWidget(buildGrid(MainList::Contractors, QStringLiteral("firmsGrid")));
    for (QWidget* w : {m_dictionaryStart, m_employeesPage, m_contractorsPage})
        m_dictionaryPages->addWidget(w);
    layout->addWidget(m_dictionaryPages, 1);
    return dictionaries;
}

QWidget* TfMain::buildReportsPage() {
    // The reports widget itself is the page; its tab widget and its three attachment check boxes
    // are kept for the window's own use, and resetListControls checks all three on each new login.
    m_reportsPageWidget = new ReportsPage(m_utilities);
    m_reportsPages = m_reportsPageWidget->tabs();
    m_reportAttachments = {m_reportsPageWidget->filtrCBDOLACZPOZYCJE,
                           m_reportsPageWidget->filtrCBDOLACZTERMINY,
                           m_reportsPageWidget->filtrCBDOLACZHISTORIA};
    return m_reportsPageWidget;
}

// Whole rows, one at a time, with no editing in the cells; rows are the font's height plus 6
// pixels, so a 14-pixel font gives 20-pixel rows.
QTableView* TfMain::buildGrid(MainList list, const QString& name) {
    auto* grid = new QTableView;
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->hide();
    // Columns stay where they were designed.
    grid->horizontalHeader()->setSectionsMovable(false);
    // A right click emits customContextMenuRequested instead of showing a default menu, and the
    // event filter routes the grid's events through this window's eventFilter.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->installEventFilter(this);

    // The wheel filter is parented to the grid, so it is deleted along with it.
    auto* wheel = new WheelFilter(grid);
    wheel->install(grid);

    // Stored at the list's index, which is where grid(list) and setEditingButtons look it up; each
    // list is expected to be built once, as a second call would replace the earlier grid in the
    // array.
    m_grids[index(list)] = grid;
    return grid;
}

void TfMain::buildStatusBar() {
    // Three panels named statusPanel1 to statusPanel3; the first two are at least 100 pixels wide
    // and keep their width, while the third is at least 300 wide and takes all spare room (stretch
    // 1).
    for (int n = 0; n < 3; ++n) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(n + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(n == 2 ? 300 : 100);
        statusBar()->addPermanentWidget(panel, n == 2 ? 1 : 0);
        m_statusPanels[n] = panel;
    }
}
