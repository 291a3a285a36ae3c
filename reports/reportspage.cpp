/*
 * Builds the reports page: three tabs, each inside its own scroll area, for the order reports, the
 * other lists and the additional reports, with a strip below them for the date of issue. The
 * constructor calls the build methods in order. Each one creates its widgets, keeps them in the
 * page's members (where the reports later read their filters from) and lays them out. Sort lists
 * and column choices take their captions from reportstatements and start with nothing chosen.
 * tickOnChange runs last, because it connects to those members, so that the user's edit of a
 * filter value ticks that filter's box.
 */
#include "reportspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "calendardatefield.h"
#include "datefield.h"
#include "hints.h"
#include "lookupcombo.h"
#include "reportstatements.h"

namespace {

using reportstatements::SortItem;

// A new QCheckBox starts unticked, so every filter built with this starts switched off until the
// user ticks it or edits its value.
QCheckBox* tickBox(const QString& caption, const QString& name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

// Rows are added in the order of items, so row i shows items[i].caption and the chosen index maps
// straight back into the same list. For example, three items give rows 0 to 2. Index -1 leaves
// nothing chosen and the box empty.
QComboBox* choiceList(const QString& name, const QList<SortItem>& items) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const SortItem& item : items) list->addItem(item.caption);
    list->setCurrentIndex(-1);
    return list;
}

// The combo is created empty. Its rows are filled when the page is opened, not here. The 220-pixel
// minimum keeps an empty combo from collapsing.
LookupCombo* lookup(const QString& name) {
    auto* combo = new LookupCombo;
    combo->setObjectName(name);
    combo->setMinimumWidth(220);
    return combo;
}

// The 260-pixel minimum gives the report buttons a common width, so stacked buttons line up.
QPushButton* reportButton(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setMinimumWidth(260);
    return button;
}

// A label that reads its control's name to a screen reader and takes the focus there.
QLabel* labelFor(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    // The buddy lets the label pass the focus to the control. The accessible name goes on the
    // control itself, because that is what a screen reader announces when the focus arrives.
    label->setBuddy(control);
    control->setAccessibleName(caption);
    return label;
}

// The button beside a drop-down that leaves nothing chosen.
QToolButton* emptyingButton(const QString& name, const QString& hint, LookupCombo* combo) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("X"));
    // The button shows only "X", so the hint and the accessible name carry its meaning, both with
    // the same text.
    setHint(button, hint);
    button->setAccessibleName(hint);
    // Index -1 is the same "nothing chosen" state that a new combo starts in. Using combo as the
    // connection's context ties the connection to the combo's lifetime.
    QObject::connect(button, &QToolButton::clicked, combo, [combo] { combo->setCurrentIndex(-1); });
    return button;
}

// The group box takes over the layout, so the caller keeps no ownership of it.
QGroupBox* group(const QString& title, QLayout* layout) {
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

}  // namespace

// Tabs are added in a fixed order: 0 holds the order reports, 1 the other lists and 2 the
// additional reports.
ReportsPage::ReportsPage(const TVXUtilities& dates, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("raportyTab"));
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the tab widget reach the page's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("RaportyPageControl"));
    // A sub-page taller than the window scrolls, so that the main window keeps its own
    // smallest size.
    const auto scrolled = [](QWidget* subPage) {
        auto* area = new QScrollArea;
        // The area is named after its sub-page, so "raportyZlecenTab" gives
        // "raportyZlecenTabScroll".
        area->setObjectName(subPage->objectName() + QStringLiteral("Scroll"));
        area->setWidget(subPage);
        // With a resizable widget the sub-page stretches to the area's size. A scroll bar appears
        // only when the sub-page's needs exceed the area.
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    m_tabs->addTab(scrolled(buildOrderReports(dates)),
                   QStringLiteral("      Raporty dotyczące zleceń       "));
    m_tabs->addTab(scrolled(buildOtherReports(dates)),
                   QStringLiteral("       Pozostałe zestawienia      "));
    m_tabs->addTab(scrolled(buildAdditionalReports()), QStringLiteral("   Raporty dodatkowe   "));
    // Stretch 1 gives all spare height to the tabs, while the issue-date strip keeps its natural
    // height below them, visible whichever tab is shown.
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buildIssueDate(dates));
    // This must come after the build calls, because it connects to the widgets they store in the
    // members.
    tickOnChange();
}

// Column 0 of the grid holds each filter's tick box and column 1 its value. row++ is applied on
// the second cell of a line, so both cells share a row. The rows are: date 0, contractor 1, the
// three lookups 2 to 4, service kinds 5, order number 6 and sort 7.
QWidget* ReportsPage::buildOrderReports(const TVXUtilities& dates) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("raportyZlecenTab"));
    auto* grid = new QGridLayout;
    int row = 0;

    filtrCBDATA = tickBox(QStringLiteral("Data od - do"), QStringLiteral("filtrCBDATA"));
    filtrDATAOD = new CalendarDateField(QStringLiteral("filtrDATAOD"), dates);
    filtrDATADO = new CalendarDateField(QStringLiteral("filtrDATADO"), dates);
    filtrZASTOSUJDODATY =
        choiceList(QStringLiteral("filtrZASTOSUJDODATY"), reportstatements::orderDateColumns());
    auto* dateLine = new QHBoxLayout;
    // The label's buddy is the text field inside the date field, not the composite widget, so the
    // focus lands where the user types.
    dateLine->addWidget(labelFor(QStringLiteral("Data od"), filtrDATAOD->field()));
    dateLine->addWidget(filtrDATAOD);
    dateLine->addWidget(labelFor(QStringLiteral("Data do"), filtrDATADO->field()));
    dateLine->addWidget(filtrDATADO);
    dateLine->addWidget(labelFor(QStringLiteral("Zastosuj dla"), filtrZASTOSUJDODATY));
    dateLine->addWidget(filtrZASTOSUJDODATY);
    dateLine->addStretch(1);
    grid->addWidget(filtrCBDATA, row, 0);
    grid->addLayout(dateLine, row++, 1);

    filtrCBKONTRAHENT = tickBox(QStringLiteral("Kontrahent"), QStringLiteral("filtrCBKONTRAHENT"));
    chooseContractor = new QToolButton;
    chooseContractor->setObjectName(QStringLiteral("SBWybierzKontrahenta"));
    chooseContractor->setText(QStringLiteral("..."));
    setHint(chooseContractor, QStringLiteral("Wybierz kontrahenta z kartoteki"));
    chooseContractor->setAccessibleName(QStringLiteral("Wybierz kontrahenta z kartoteki"));
    // The details box is read-only: it only displays the contractor, and a choice is made through
    // the "..." button beside it.
    contractorDetails = new QPlainTextEdit;
    contractorDetails->setObjectName(QStringLiteral("filtrKONTRAHENT"));
    contractorDetails->setReadOnly(true);
    contractorDetails->setAccessibleName(QStringLiteral("Kontrahent"));
    // The height is capped at four text lines of the current font.
    contractorDetails->setMaximumHeight(contractorDetails->fontMetrics().height() * 4);
    // Tab moves the focus on instead of being caught by the text box, so keyboard navigation
    // passes through it.
    contractorDetails->setTabChangesFocus(true);
    auto* contractorLine = new QHBoxLayout;
    contractorLine->addWidget(contractorDetails, 1);
    contractorLine->addWidget(chooseContractor, 0, Qt::AlignTop);
    // AlignTop keeps the tick box level with the first line of the taller details box. The chooser
    // button is aligned the same way.
    grid->addWidget(filtrCBKONTRAHENT, row, 0, Qt::AlignTop);
    grid->addLayout(contractorLine, row++, 1);

    // The member pointers are taken by reference so the lambda can store what it creates. grid and
    // row are captured by reference, so each call fills the next shared row and advances it.
    const auto lookupLine = [&](QCheckBox*& box, LookupCombo*& combo, const QString& caption,
                                const QString& boxName, const QString& comboName) {
        box = tickBox(caption, boxName);
        combo = lookup(comboName);
        combo->setAccessibleName(caption);
        grid->addWidget(box, row, 0);
        grid->addWidget(combo, row++, 1, Qt::AlignLeft);
    };
    lookupLine(filtrCBRODZAJZLECENIA, filtrRODZAJZLECENIA, QStringLiteral("Rodzaj zlecenia"),
               QStringLiteral("filtrCBRODZAJZLECENIA"), QStringLiteral("filtrRODZAJZLECENIA"));
    lookupLine(filtrCBSTATUS, filtrSTATUS, QStringLiteral("Status zlecenia"),
               QStringLiteral("filtrCBSTATUS"), QStringLiteral("filtrSTATUS"));
    lookupLine(filtrCBIDUSLUGI, filtrIDUSLUGI, QStringLiteral("Usługa / towar"),
               QStringLiteral("filtrCBIDUSLUGI"), QStringLiteral("filtrIDUSLUGI"));
    // These two boxes have no value control. They sit in column 1 on their own row, under the
    // service drop-down they qualify.
    filtrCBUSLUGADOZLECENIA = tickBox(QStringLiteral("usługa przypisana do zlecenia"),
                                      QStringLiteral("filtrCBUSLUGADOZLECENIA"));
    filtrCBUSLUGADOPOZYCJI = tickBox(QStringLiteral("usługa przypisana do pozycji zlecenia"),
                                     QStringLiteral("filtrCBUSLUGADOPOZYCJI"));
    auto* serviceKinds = new QHBoxLayout;
    serviceKinds->addWidget(filtrCBUSLUGADOZLECENIA);
    serviceKinds->addWidget(filtrCBUSLUGADOPOZYCJI);
    serviceKinds->addStretch(1);
    grid->addLayout(serviceKinds, row++, 1);

    filtrCBNRZLECENIA =
        tickBox(QStringLiteral("Numer zlecenia"), QStringLiteral("filtrCBNRZLECENIA"));
    filtrNRZLECENIA = new QLineEdit;
    filtrNRZLECENIA->setObjectName(QStringLiteral("filtrNRZLECENIA"));
    // At most 30 characters can be typed as an order number.
    filtrNRZLECENIA->setMaxLength(30);
    filtrNRZLECENIA->setMaximumWidth(220);
    filtrNRZLECENIA->setAccessibleName(QStringLiteral("Numer zlecenia"));
    grid->addWidget(filtrCBNRZLECENIA, row, 0);
    grid->addWidget(filtrNRZLECENIA, row++, 1, Qt::AlignLeft);

    sortZlecenia = choiceList(QStringLiteral("sortZlecenia"), reportstatements::orderSortItems());
    grid->addWidget(labelFor(QStringLiteral("Sortuj wg pola"), sortZlecenia), row, 0);
    grid->addWidget(sortZlecenia, row++, 1, Qt::AlignLeft);
    // Only column 1 stretches, so column 0 stays as wide as its widest tick box.
    grid->setColumnStretch(1, 1);

    // These tick boxes choose what is attached to the order-details report. They have no value
    // controls and stand outside the filter grid.
    auto* attach = new QVBoxLayout;
    filtrCBDOLACZPOZYCJE =
        tickBox(QStringLiteral("Pozycje zlecenia"), QStringLiteral("filtrCBDOLACZPOZYCJE"));
    filtrCBDOLACZTERMINY =
        tickBox(QStringLiteral("Terminy zlecenia"), QStringLiteral("filtrCBDOLACZTERMINY"));
    filtrCBDOLACZHISTORIA =
        tickBox(QStringLiteral("Historia zlecenia"), QStringLiteral("filtrCBDOLACZHISTORIA"));
    attach->addWidget(new QLabel(QStringLiteral("Dołącz do szczegółów:")));
    for (QCheckBox* box : {filtrCBDOLACZPOZYCJE, filtrCBDOLACZTERMINY, filtrCBDOLACZHISTORIA})
        attach->addWidget(box);
    attach->addWidget(new QLabel(QStringLiteral("*) Dotyczy raportu: Sczegóły zlecenia")));

    sbZestawienieZlecen =
        reportButton(QStringLiteral("Zestawienie zleceń"), QStringLiteral("sbZestawienieZlecen"));
    sbSzczegolyZlecen = reportButton(QStringLiteral("Szczegóły zlecenia (zleceń)"),
                                     QStringLiteral("sbSzczegolyZlecen"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(sbZestawienieZlecen);
    buttons->addWidget(sbSzczegolyZlecen);
    buttons->addStretch(1);

    // Attach boxes sit on the left, then a 40-pixel gap, then the two report buttons. The final
    // stretch keeps both columns to the left.
    auto* lower = new QHBoxLayout;
    lower->addLayout(attach);
    lower->addSpacing(40);
    lower->addLayout(buttons);
    lower->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(lower);
    layout->addStretch(1);
    return page;
}

// Five groups each use a grid: label in column 0, control in column 1, and the group's report
// button in column 2 of row 0. The "only active" tick box sits between the deadline and price-list
// groups, outside both, as its note says it applies to the two.
QWidget* ReportsPage::buildOtherReports(const TVXUtilities& dates) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pozostaleZestawieniaTab"));
    const QString sortCaption = QStringLiteral("Sortuj wg pola:");

    filtrRODZAJFIRMY = lookup(QStringLiteral("filtrRODZAJFIRMY"));
    sortKONTRAHENT =
        choiceList(QStringLiteral("sortKONTRAHENT"), reportstatements::contractorSortItems());
    sbKontrahenci =
        reportButton(QStringLiteral("Zestawienie kontrahentów"), QStringLiteral("sbKontrahenci"));
    auto* contractors = new QGridLayout;
    contractors->addWidget(
        labelFor(QStringLiteral("Zestawienie kontrahentów dla wskazanego rodzaju"),
                 filtrRODZAJFIRMY),
        0, 0);
    auto* kindLine = new QHBoxLayout;
    kindLine->addWidget(filtrRODZAJFIRMY);
    // This lookup has no tick box. Its X button returns it to no choice. The service-kind and
    // element-type lookups below get the same button.
    kindLine->addWidget(emptyingButton(QStringLiteral("SBBezRodzajuFirmy"),
                                       QStringLiteral("Nie wskazuj żadnego rodzaju kontrahenta"),
                                       filtrRODZAJFIRMY));
    contractors->addLayout(kindLine, 0, 1, Qt::AlignLeft);
    contractors->addWidget(labelFor(sortCaption, sortKONTRAHENT), 1, 0);
    contractors->addWidget(sortKONTRAHENT, 1, 1, Qt::AlignLeft);
    contractors->addWidget(sbKontrahenci, 0, 2);
    contractors->setColumnStretch(1, 1);

    filtrDATAODTERMINU = new CalendarDateField(QStringLiteral("filtrDATAODTERMINU"), dates);
    filtrDATADOTERMINU = new CalendarDateField(QStringLiteral("filtrDATADOTERMINU"), dates);
    filtrTYLKOAKTYWNE = tickBox(QStringLiteral("Pokaż tylko aktywne usługi / terminy"),
                                QStringLiteral("filtrTYLKOAKTYWNE"));
    sortTERMINARZ =
        choiceList(QStringLiteral("sortTERMINARZ"), reportstatements::deadlineSortItems());
    sbZestawienieTerminow = reportButton(QStringLiteral("Zestawienie terminów"),
                                         QStringLiteral("sbZestawienieTerminow"));
    auto* deadlines = new QGridLayout;
    auto* dateLine = new QHBoxLayout;
    // The plain "Data" label has no buddy. It only heads the two labelled date fields after it.
    dateLine->addWidget(new QLabel(QStringLiteral("Data")));
    dateLine->addWidget(labelFor(QStringLiteral("Data od terminu"), filtrDATAODTERMINU->field()));
    dateLine->addWidget(filtrDATAODTERMINU);
    dateLine->addWidget(labelFor(QStringLiteral("Data terminu do"), filtrDATADOTERMINU->field()));
    dateLine->addWidget(filtrDATADOTERMINU);
    dateLine->addStretch(1);
    // The date line spans columns 0 and 1, so the button in column 2 keeps its place.
    deadlines->addLayout(dateLine, 0, 0, 1, 2);
    deadlines->addWidget(labelFor(sortCaption, sortTERMINARZ), 1, 0);
    deadlines->addWidget(sortTERMINARZ, 1, 1, Qt::AlignLeft);
    deadlines->addWidget(sbZestawienieTerminow, 0, 2);
    deadlines->setColumnStretch(1, 1);

    filtrRODZAJUSLUGI = lookup(QStringLiteral("filtrRODZAJUSLUGI"));
    filtrUSLTO = lookup(QStringLiteral("filtrUSLTO"));
    sortUSLUGI = choiceList(QStringLiteral("sortUSLUGI"), reportstatements::priceListSortItems());
    raportCennikTowarowUslug = reportButton(QStringLiteral("Cennik towarów i usług"),
                                            QStringLiteral("raportCennikTowarowUslug"));
    auto* prices = new QGridLayout;
    auto* kind = new QHBoxLayout;
    kind->addWidget(filtrRODZAJUSLUGI);
    kind->addWidget(emptyingButton(QStringLiteral("SBBezRodzajuUslugi"),
                                   QStringLiteral("Nie wskazuj żadnego rodzaju usługi / towaru"),
                                   filtrRODZAJUSLUGI));
    auto* type = new QHBoxLayout;
    type->addWidget(filtrUSLTO);
    type->addWidget(emptyingButton(QStringLiteral("SBBezTypuElementu"),
                                   QStringLiteral("Nie wskazuj żadnego typu elementu"),
                                   filtrUSLTO));
    prices->addWidget(labelFor(QStringLiteral("Rodzaj usługi / towaru"), filtrRODZAJUSLUGI), 0, 0);
    prices->addLayout(kind, 0, 1, Qt::AlignLeft);
    prices->addWidget(labelFor(QStringLiteral("Typ elementu"), filtrUSLTO), 1, 0);
    prices->addLayout(type, 1, 1, Qt::AlignLeft);
    prices->addWidget(labelFor(sortCaption, sortUSLUGI), 2, 0);
    prices->addWidget(sortUSLUGI, 2, 1, Qt::AlignLeft);
    prices->addWidget(raportCennikTowarowUslug, 0, 2);
    prices->setColumnStretch(1, 1);

    auto* active = new QVBoxLayout;
    active->addWidget(filtrTYLKOAKTYWNE);
    active->addWidget(new QLabel(QStringLiteral(
        "*) Filtr ma zastosowanie do zestawienia terminów oraz cenniku towarów i usług")));

    // The receivables sort list and the employee-tasks list (softZADANIAPRACOWNIKA) are built from
    // orderSortItems, so their rows match the order sort list row for row.
    sortNALEZNOSCI =
        choiceList(QStringLiteral("sortNALEZNOSCI"), reportstatements::orderSortItems());
    sbZestawienieNaleznosci = reportButton(QStringLiteral("Zestawienie należności bieżących"),
                                           QStringLiteral("sbZestawienieNaleznosci"));
    auto* receivables = new QGridLayout;
    receivables->addWidget(labelFor(sortCaption, sortNALEZNOSCI), 0, 0);
    receivables->addWidget(sortNALEZNOSCI, 0, 1, Qt::AlignLeft);
    receivables->addWidget(sbZestawienieNaleznosci, 0, 2);
    receivables->setColumnStretch(1, 1);

    filtrOPIEKUN = lookup(QStringLiteral("filtrOPIEKUN"));
    softZADANIAPRACOWNIKA =
        choiceList(QStringLiteral("softZADANIAPRACOWNIKA"), reportstatements::orderSortItems());
    sbZadaniaPracownika = reportButton(QStringLiteral("Zadania do wykonania dla pracownika"),
                                       QStringLiteral("sbZadaniaPracownika"));
    auto* tasks = new QGridLayout;
    // The long caption spans columns 0 and 1, and the employee lookup goes under it on row 1 with
    // the same span.
    tasks->addWidget(labelFor(QStringLiteral("Wybierz z kartoteki osobowej pracownika "
                                             "odpowiedzialnego za zlecenie"),
                              filtrOPIEKUN),
                     0, 0, 1, 2);
    tasks->addWidget(filtrOPIEKUN, 1, 0, 1, 2, Qt::AlignLeft);
    tasks->addWidget(labelFor(sortCaption, softZADANIAPRACOWNIKA), 2, 0);
    tasks->addWidget(softZADANIAPRACOWNIKA, 2, 1, Qt::AlignLeft);
    tasks->addWidget(sbZadaniaPracownika, 0, 2);
    tasks->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group(QStringLiteral("Kontrahenci"), contractors));
    layout->addWidget(group(QStringLiteral("Terminy"), deadlines));
    layout->addLayout(active);
    layout->addWidget(group(QStringLiteral("Usługi / towary"), prices));
    layout->addWidget(group(QStringLiteral("Należności"), receivables));
    layout->addWidget(group(QStringLiteral("Pracownicy"), tasks));
    layout->addStretch(1);
    return page;
}

QWidget* ReportsPage::buildAdditionalReports() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("raportyDodatkoweTab"));
    // The list of additional reports is left empty here. Its rows come when the page is opened.
    CBraportyPrywatne = new QComboBox;
    CBraportyPrywatne->setObjectName(QStringLiteral("CBraportyPrywatne"));
    CBraportyPrywatne->setMinimumWidth(360);
    setHint(CBraportyPrywatne, QStringLiteral("Wybierz raport z listy"));
    openAdditionalReport =
        reportButton(QStringLiteral("Otwórz wskazany raport"), QStringLiteral("SBOtworzRaport"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(labelFor(QStringLiteral("Dostępne raporty:"), CBraportyPrywatne));
    layout->addWidget(CBraportyPrywatne, 0, Qt::AlignLeft);
    layout->addWidget(openAdditionalReport, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

// The strip is added below the tab widget, outside any scroll area, so the date of issue stays
// visible on every tab.
QWidget* ReportsPage::buildIssueDate(const TVXUtilities& dates) {
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("PanelDataWystawienia"));
    dataNaRaporcie = tickBox(QStringLiteral("Data wystawienia:"), QStringLiteral("dataNaRaporcie"));
    setHint(dataNaRaporcie, QStringLiteral("Umieść na raportach datę wystawienia"));
    dataRap = new CalendarDateField(QStringLiteral("dataRap"), dates);
    // No labelFor is used here, since the tick box is the caption, so the date field's accessible
    // name is set to the same text directly.
    dataRap->field()->setAccessibleName(QStringLiteral("Data wystawienia:"));
    auto* layout = new QHBoxLayout(strip);
    layout->addWidget(dataNaRaporcie);
    layout->addWidget(dataRap);
    layout->addStretch(1);
    return strip;
}

// Each connection only ever ticks a box. Nothing here unticks one, so clearing a value leaves its
// filter ticked.
void ReportsPage::tickOnChange() {
    // Each call returns a separate lambda bound to one box, so every connection below ticks only
    // its own filter.
    const auto tick = [](QCheckBox* box) { return [box] { box->setChecked(true); }; };
    for (CalendarDateField* date : {filtrDATAOD, filtrDATADO}) {
        // textEdited is emitted for the user's typing only, not for setText, so a date field
        // filled by code does not tick its box through this signal.
        connect(date->field(), &QLineEdit::textEdited, this, tick(filtrCBDATA));
        connect(date->calendar(), &QDateEdit::dateChanged, this, tick(filtrCBDATA));
    }
    // activated is emitted only for the user's choice, not for setCurrentIndex. Picking which date
    // column to filter ticks the date filter.
    connect(filtrZASTOSUJDODATY, &QComboBox::activated, this, tick(filtrCBDATA));
    // A row picked in the open list, or chosen with the keys while it is closed.
    connect(filtrRODZAJZLECENIA, &QComboBox::activated, this, tick(filtrCBRODZAJZLECENIA));
    connect(filtrSTATUS, &QComboBox::activated, this, tick(filtrCBSTATUS));
    connect(filtrIDUSLUGI, &QComboBox::activated, this, tick(filtrCBIDUSLUGI));
    // Typing an order number ticks the order-number filter.
    connect(filtrNRZLECENIA, &QLineEdit::textEdited, this, tick(filtrCBNRZLECENIA));
    // Editing the date of issue, by typing or in the calendar, ticks "Data wystawienia:", so that
    // date is the one the reports print.
    connect(dataRap->field(), &QLineEdit::textEdited, this, tick(dataNaRaporcie));
    connect(dataRap->calendar(), &QDateEdit::dateChanged, this, tick(dataNaRaporcie));
}
