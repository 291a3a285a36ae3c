/*
 * Builds and runs the contractor chooser: four filter fields above a grid bound to the data
 * module's DBFFirms data set, which the main window's list also uses. choose() stores the preset
 * key and runs the dialog modally. showEvent then refills the kind lookup, applies the filters,
 * restores the sort mark and moves to the preset row. Every filter change goes through
 * applyFilter, which writes the data module's ContractorFilter and refreshes the firms; m_open
 * stops this outside the span from showing to closing. Choosing copies IDFIRMY of the current row
 * into m_resultKey and accepts, and a requested hide clears the filters and refreshes the main
 * list.
 */
#include "tfkontrahenciprompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "contractorcolumns.h"
#include "datasettablemodel.h"
#include "datasetview.h"
#include "hints.h"
#include "lookupcombo.h"
#include "tmydatabase.h"
#include "wheelfilter.h"
#include "windowheading.h"
#include "windows1250validator.h"

namespace {

// Key column of the firms data set: chooseCurrent reads the chosen key from it, and showEvent
// locates the preset row by it.
const QString kKey = QStringLiteral("IDFIRMY");

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Makes one of the dialog's push buttons with its object name and hint already set.
QPushButton* button(const QString& caption, const QString& name, const QString& hint,
                    QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    setHint(b, hint);
    // Enter belongs to the field it is pressed in: it applies the filter there.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TfKontrahenciPrompt::TfKontrahenciPrompt(TmyDataBase& dataModule, QWidget* parent)
    : QDialog(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("TfKontrahenciPrompt"));
    setWindowTitle(kCaption);

    filtrRDKON = new LookupCombo(this);
    filtrRDKON->setObjectName(QStringLiteral("filtrRDKON"));
    setHint(filtrRDKON, QStringLiteral("Rodzaj kontrahenta"));
    m_noKindButton = new QToolButton(this);
    m_noKindButton->setObjectName(QStringLiteral("SBBrakRodzaju"));
    m_noKindButton->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    m_noKindButton->setAccessibleName(QStringLiteral("Nie wskazuj żadnego rodzaju"));
    setHint(m_noKindButton, QStringLiteral("Nie wskazuj żadnego rodzaju"));
    // Maximum lengths are 254 for the name, 13 for the tax number and 10 for the town; each line
    // edit takes no more characters than that.
    filtrNAZWA = filterField("filtrNAZWA", 254, QStringLiteral("Nazwa kontrahenta"));
    filtrNIP = filterField("filtrNIP", 13, QStringLiteral("Numer NIP"));
    filtrMIASTO = filterField("filtrMIASTO", 10, QStringLiteral("Miasto"));
    m_search = button(QStringLiteral("&Szukaj"), QStringLiteral("SBSzukaj"),
                      QStringLiteral("Szukaj kontrahenta wg podanego filtra"), this);

    auto* filters = new QGridLayout;
    // Puts only the label into row 0 and gives the field the same text as its accessible name. The
    // fields go into row 1 below, so the kind lookup can share its cell with its reset button.
    const auto labelled = [filters](int column, const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        field->setAccessibleName(text);
        filters->addWidget(label, 0, column);
    };
    labelled(0, QStringLiteral("Rodzaj kontr."), filtrRDKON);
    labelled(1, QStringLiteral("Nazwa"), filtrNAZWA);
    labelled(2, QStringLiteral("NIP"), filtrNIP);
    labelled(3, QStringLiteral("Miasto"), filtrMIASTO);
    auto* kind = new QHBoxLayout;
    kind->addWidget(filtrRDKON, 1);
    kind->addWidget(m_noKindButton);
    filters->addLayout(kind, 1, 0);
    filters->addWidget(filtrNAZWA, 1, 1);
    filters->addWidget(filtrNIP, 1, 2);
    filters->addWidget(filtrMIASTO, 1, 3);
    filters->addWidget(m_search, 1, 4);
    // With stretch 2:3:1:1, the name column gets the most width, and the search button's column
    // keeps its natural size.
    filters->setColumnStretch(0, 2);
    filters->setColumnStretch(1, 3);
    filters->setColumnStretch(2, 1);
    filters->setColumnStretch(3, 1);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("firmsGrid"));
    m_grid->setAccessibleName(QStringLiteral("Kontrahenci"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    // The dialog watches the grid's keys, so Enter chooses and Escape cancels before the view
    // handles them (see eventFilter).
    m_grid->installEventFilter(this);
    auto* wheel = new WheelFilter(m_grid);
    wheel->install(m_grid);
    m_model = new DataSetTableModel(&m_dataModule.DBFFirms, m_grid);
    showContractorColumns(*m_grid, *m_model, false);
    bindToView(*m_model, *m_grid);
    // A header click sorts by that column through sortBy.
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfKontrahenciPrompt::sortBy);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TfKontrahenciPrompt::chooseCurrent);

    m_choose = button(QStringLiteral("&Zapisz"), QStringLiteral("SBZapisz"),
                      QStringLiteral("Zapisz zmiany"), this);
    m_cancel = button(QStringLiteral("&Anuluj"), QStringLiteral("SBAnuluj"),
                      QStringLiteral("Anuluj zmiany"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_choose);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(kCaption, this));
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    setTabOrder(filtrRDKON, m_noKindButton);
    setTabOrder(m_noKindButton, filtrNAZWA);
    setTabOrder(filtrNAZWA, filtrNIP);
    setTabOrder(filtrNIP, filtrMIASTO);
    setTabOrder(filtrMIASTO, m_search);
    setTabOrder(m_search, m_grid);
    setTabOrder(m_grid, m_choose);
    setTabOrder(m_choose, m_cancel);

    connect(filtrRDKON, &LookupCombo::choiceConfirmed, this, &TfKontrahenciPrompt::applyFilter);
    // Clears the kind and reapplies the filters in one step; applyFilter turns the missing key
    // into an empty filter.kind.
    connect(m_noKindButton, &QToolButton::clicked, this, [this] {
        filtrRDKON->setCurrentIndex(-1);
        applyFilter();
    });
    connect(m_search, &QPushButton::clicked, this, &TfKontrahenciPrompt::applyFilter);
    connect(m_choose, &QPushButton::clicked, this, &TfKontrahenciPrompt::chooseCurrent);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 480);
}

TfKontrahenciPrompt::~TfKontrahenciPrompt() = default;

QLineEdit* TfKontrahenciPrompt::filterField(const char* name, int maxLength, const QString& hint) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(maxLength);
    field->setValidator(new Windows1250Validator(field));
    setHint(field, hint);
    // Enter and leaving the field both end the editing.
    connect(field, &QLineEdit::editingFinished, this, &TfKontrahenciPrompt::applyFilter);
    return field;
}

// Blocks in exec() until the dialog closes. Only chooseCurrent sets m_chosen, and showEvent resets
// it to false, so a cancelled run returns false even after an earlier choice.
bool TfKontrahenciPrompt::choose(qint64 presetKey) {
    m_resultKey = presetKey;
    exec();
    return m_chosen;
}

void TfKontrahenciPrompt::applyFilter() {
    // editingFinished also fires when a field loses focus as the window closes. Without this
    // guard, the list would be refreshed with filters that releaseList is about to clear.
    if (!m_open) return;
    ContractorFilter& filter = m_dataModule.firmsFilter;
    const std::optional<qint64> kind = filtrRDKON->key();
    // An unchosen kind becomes an empty string, and a key such as 3 is stored as "3".
    filter.kind = kind ? QString::number(*kind) : QString();
    filter.name = filtrNAZWA->text();
    filter.nip = filtrNIP->text();
    filter.town = filtrMIASTO->text();
    m_dataModule.refreshFirmsWithFilters();
}

void TfKontrahenciPrompt::chooseCurrent() {
    TFIBDataSet& firms = m_dataModule.DBFFirms;
    // There is nothing to take on a closed or empty data set or without a current record, so the
    // dialog stays open.
    if (!firms.isOpen() || firms.isEmpty() || firms.recNo() < 0) return;
    m_resultKey = firms.field(kKey).asInteger();
    m_chosen = true;
    accept();
}

void TfKontrahenciPrompt::sortBy(int column) {
    // A column with no data field yields an empty name, and a click on it is ignored.
    const QString field = m_model->columnField(column);
    if (field.isEmpty()) return;
    TqueryParam& state = m_dataModule.queryParam(ListId::Firms);
    // Clicking the same column again flips the direction, while a new column keeps the current
    // flag. For example, after NAZWA ascending, a click on NAZWA gives descending; a click on NIP
    // then sorts NIP descending.
    if (state.sortColumn == field) state.ascending = !state.ascending;
    state.sortColumn = field;
    m_dataModule.refreshFirmsWithFilters();
    // The header mark is set after the refresh, so it matches the order now shown.
    m_model->setSortMark(field);
}

void TfKontrahenciPrompt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window given back by the window system after minimising keeps its state.
    if (event->spontaneous()) return;
    m_open = true;
    m_chosen = false;
    // The kind chosen last time stays chosen when it is still in the dictionary.
    m_dataModule.refreshDataSet(m_dataModule.DBFFirmClass);
    filtrRDKON->fill(m_dataModule.DBFFirmClass, QStringLiteral("KOD"), QStringLiteral("OPIS"));
    applyFilter();
    // The sort state is the one the main list uses, so the mark shows whichever order was set
    // last, there or here.
    m_model->setSortMark(m_dataModule.queryParam(ListId::Firms).sortColumn);
    TFIBDataSet& firms = m_dataModule.DBFFirms;
    // No preset, or one the filters keep out: the list starts at its top.
    if (firms.isOpen() &&
        (m_resultKey <= 0 || !m_dataModule.locateInteger(firms, kKey, m_resultKey)))
        firms.first();
    // Focus starts in the grid, so Enter takes the current row at once.
    m_grid->setFocus();
}

void TfKontrahenciPrompt::done(int result) {
    // Cleared before QDialog::done hides the window, so the focus loss during hiding cannot
    // reapply the filters.
    m_open = false;
    QDialog::done(result);
}

void TfKontrahenciPrompt::hideEvent(QHideEvent* event) {
    // Only a hide that the program asks for releases the list; a hide coming from the window
    // system keeps the filters.
    if (!event->spontaneous()) releaseList();
    QDialog::hideEvent(event);
}

void TfKontrahenciPrompt::releaseList() {
    m_open = false;
    // The main window's list shares the data set and must never show these filters.
    m_dataModule.firmsFilter.clear();
    // Reloads the shared firm list without this dialog's filters, so the main window's list is
    // unfiltered again.
    m_dataModule.refreshList(ListId::Firms);
}

bool TfKontrahenciPrompt::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the grid chooses the current row and Escape cancels; returning true consumes both
    // keys, so the grid does not act on them as well.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            chooseCurrent();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
