/*
 * Builds the filter row above the order list: a kind combo and a status combo, each with a clear
 * button, an unpaid-only check box and a Filtruj button. Every control ends in applyFilter, which
 * rebuilds the kind, status and unpaid fragments of the order list's query parameters from the
 * controls and reopens the list through the data module. fillLookups fills both combos from their
 * dictionary datasets and has to run before they offer any choice.
 */
#include "orderfilterbar.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "hints.h"
#include "lookupcombo.h"
#include "tmydatabase.h"

namespace {

// Made without a parent; the bar's layout takes each one over when it is added.
LookupCombo* lookup(const QString& name, const QString& hint) {
    auto* box = new LookupCombo;
    box->setObjectName(name);
    box->setMinimumWidth(160);
    setHint(box, hint);
    return box;
}

// The button shows only a sign, so the hint also serves as its accessible name.
QToolButton* clearButton(const QString& name, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("×"));
    button->setAccessibleName(hint);
    setHint(button, hint);
    return button;
}

}  // namespace

OrderFilterBar::OrderFilterBar(TmyDataBase& dataModule, QWidget* parent)
    : QWidget(parent), m_dataModule(dataModule) {
    setObjectName(QStringLiteral("PanelFiltrZlecen"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_kind = lookup(QStringLiteral("filtrRDZLE"), QStringLiteral("Rodzaj zlecenia"));
    auto* kindLabel = new QLabel(QStringLiteral("Rodzaj"));
    kindLabel->setBuddy(m_kind);
    QToolButton* noKind =
        clearButton(QStringLiteral("SpeedButton20"), QStringLiteral("Nie filtruj według rodzaju"));
    m_status = lookup(QStringLiteral("filtrSTATU"), QStringLiteral("Status zlecenia"));
    auto* statusLabel = new QLabel(QStringLiteral("Status"));
    statusLabel->setBuddy(m_status);
    QToolButton* noStatus =
        clearButton(QStringLiteral("SpeedButton21"), QStringLiteral("Nie filtruj według statusu"));
    m_unpaid = new QCheckBox(QStringLiteral("Tylko niezapłacone"));
    m_unpaid->setObjectName(QStringLiteral("filtrCZYZAPLACONO"));
    setHint(m_unpaid, QStringLiteral("Pokaż tylko nieopłacone zlecenia"));
    auto* filter = new QPushButton(QStringLiteral("Filtruj"));
    filter->setObjectName(QStringLiteral("SBFiltruj"));
    filter->setAutoDefault(false);
    setHint(filter, QStringLiteral("Szukaj informacji w powyższej tabeli"));

    for (QWidget* w : std::initializer_list<QWidget*>{kindLabel, m_kind, noKind, statusLabel,
                                                      m_status, noStatus, m_unpaid, filter})
        layout->addWidget(w);
    layout->addStretch();

    connect(m_kind, &LookupCombo::choiceConfirmed, this, &OrderFilterBar::applyFilter);
    connect(m_status, &LookupCombo::choiceConfirmed, this, &OrderFilterBar::applyFilter);
    connect(noKind, &QToolButton::clicked, this, &OrderFilterBar::clearKind);
    connect(noStatus, &QToolButton::clicked, this, &OrderFilterBar::clearStatus);
    connect(m_unpaid, &QCheckBox::clicked, this, &OrderFilterBar::applyFilter);
    // Besides each click, leaving the box also applies the filter, through eventFilter.
    m_unpaid->installEventFilter(this);
    connect(filter, &QPushButton::clicked, this, &OrderFilterBar::applyFilter);
}

// Only watches: the event always goes on to the default handling.
bool OrderFilterBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_unpaid && event->type() == QEvent::FocusOut) applyFilter();
    return QWidget::eventFilter(watched, event);
}

void OrderFilterBar::fillLookups() {
    m_kind->fill(m_dataModule.DBFRodzajZlecenia, QStringLiteral("KOD"), QStringLiteral("OPIS"));
    m_status->fill(m_dataModule.DBFStatZlec, QStringLiteral("KOD"), QStringLiteral("OPIS"));
}

void OrderFilterBar::applyFilter() {
    // A reference into the data module's parameters for the order list, so the writes below are
    // what the next reopen uses; the list must already have at least five fragments, and index
    // kDateFragment is left alone.
    QStringList& fragments = m_dataModule.queryParam(ListId::Zlecenia).fragments;
    // Cleared first, so a combo with no choice or an unchecked box drops the condition it added
    // last time.
    fragments[kKindFragment].clear();
    fragments[kStatusFragment].clear();
    fragments[kUnpaidFragment].clear();
    // key() holds a value only for a chosen entry; a kind key of 3 gives AND RDZLE=3.
    if (const auto kind = m_kind->key())
        fragments[kKindFragment] = QStringLiteral("AND RDZLE=%1").arg(*kind);
    if (const auto status = m_status->key())
        fragments[kStatusFragment] = QStringLiteral("AND STATU=%1").arg(*status);
    if (m_unpaid->isChecked()) fragments[kUnpaidFragment] = kUnpaidCondition;
    m_dataModule.refreshList(ListId::Zlecenia);
}

void OrderFilterBar::clearKind() {
    // The rebuild that follows sets the kind fragment from whatever the combo reports after
    // setKey(0).
    m_kind->setKey(0);
    applyFilter();
}

void OrderFilterBar::clearStatus() {
    m_status->setKey(0);
    applyFilter();
}
