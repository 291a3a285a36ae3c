/*
 * Drives the reports page: it connects the page's buttons to one method per report, fills its
 * lookup lists, enables buttons by the user's rights, and prints single orders. Each report method
 * builds a Query from the page's filters, appends the sort, opens the report's data set, sets
 * TDMRaporty's data-set slots, title and resolver, then loads and shows the named template; a
 * failed open stops before any slot is set. SzczegolyZlecen borrows the order editor's lists and
 * puts their settings back, and printOrder reuses it for one order by changing the page's filters
 * and restoring them.
 */
#include "reportcatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "additionalreports.h"
#include "calendardatefield.h"
#include "databaseaction.h"
#include "datefield.h"
#include "lookupcombo.h"
#include "messages.h"
#include "reportspage.h"
#include "reportstatements.h"
#include "tdmraporty.h"
#include "tmydatabase.h"
#include "userrights.h"

namespace {

using reportstatements::SortItem;

// The upper date bound for an empty "to" field, which stores 0; it is above every eight-digit
// yyyymmdd value.
constexpr int kNoUpperDate = 99999999;

// The column of the chosen item; the first item's when nothing is chosen.
QString chosenColumn(const QComboBox* list, const QList<SortItem>& items) {
    const int chosen = list->currentIndex();
    // Nothing chosen (-1) or an index out of range takes item 0; QList::value gives a default
    // SortItem, so an empty item list yields an empty column.
    return items.value(chosen >= 0 && chosen < items.size() ? chosen : 0).column;
}

void sortBy(QStringList& lines, const QComboBox* list, const QList<SortItem>& items) {
    // Appends two lines after whatever filter lines are already in the query, so each report calls
    // it after adding its filters and ORDER BY ends the statement.
    lines << QStringLiteral("ORDER BY") << chosenColumn(list, items);
}

qint64 keyOrZero(const LookupCombo* combo) {
    // A combo with no chosen key reads as 0.
    return combo->key().value_or(0);
}

}  // namespace

ReportCatalogue::ReportCatalogue(TmyDataBase& database, TDMRaporty& reports, ReportsPage& page,
                                 const UserRights& rights, QString dataFolder, QObject* parent)
    : QObject(parent),
      m_database(database),
      m_reports(reports),
      m_page(page),
      m_rights(rights),
      m_dataFolder(std::move(dataFolder)) {
    // Each click calls the given member on this object; the connection has this as context, so it
    // ends when the catalogue is destroyed.
    const auto onClick = [this](QAbstractButton* button, void (ReportCatalogue::*operation)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, operation] { (this->*operation)(); });
    };
    onClick(page.sbZestawienieZlecen, &ReportCatalogue::ZestawienieZlecen);
    onClick(page.sbSzczegolyZlecen, &ReportCatalogue::SzczegolyZlecen);
    onClick(page.sbKontrahenci, &ReportCatalogue::ZestawienieKontrahentow);
    onClick(page.sbZestawienieTerminow, &ReportCatalogue::ZestawienieTerminow);
    onClick(page.raportCennikTowarowUslug, &ReportCatalogue::CennikTowarowUslug);
    onClick(page.sbZestawienieNaleznosci, &ReportCatalogue::ZestawienieNaleznosci);
    onClick(page.sbZadaniaPracownika, &ReportCatalogue::ZadaniaPracownika);
    onClick(page.openAdditionalReport, &ReportCatalogue::OtworzRaportDodatkowy);
    onClick(page.chooseContractor, &ReportCatalogue::chooseContractorClicked);
}

void ReportCatalogue::refresh() {
    QComboBox* additional = m_page.CBraportyPrywatne;
    // The chosen additional report is found again by text after the reload; if it is gone,
    // findText gives -1 and index 0 is chosen.
    const QString chosen = additional->currentText();
    additional->clear();
    additional->addItems(additionalReports(m_dataFolder));
    additional->setCurrentIndex(std::max(0, additional->findText(chosen)));
    // A sort or date-column list with nothing chosen gets its first entry.
    for (QComboBox* list : {m_page.sortZlecenia, m_page.filtrZASTOSUJDODATY, m_page.sortKONTRAHENT,
                            m_page.sortTERMINARZ, m_page.sortUSLUGI, m_page.sortNALEZNOSCI,
                            m_page.softZADANIAPRACOWNIKA})
        if (list->currentIndex() < 0) list->setCurrentIndex(0);
    // The lookups are refilled before rights are applied; each refresh reads them from the
    // database again.
    fillLookups();
    enableByRights();
}

void ReportCatalogue::fillLookups() {
    const QString kod = QStringLiteral("KOD");
    const QString opis = QStringLiteral("OPIS");
    // Each entry ties a data set to the combo it fills, with its key and text columns; the
    // employees list has a text key, NREWID, the rest integer keys.
    const struct {
        TFIBDataSet& dataSet;
        LookupCombo* combo;
        QString key;
        QString text;
        LookupCombo::KeyKind kind;
    } lookups[] = {
        {m_database.DBFRodzajZlecenia, m_page.filtrRODZAJZLECENIA, kod, opis,
         LookupCombo::KeyKind::Integer},
        {m_database.DBFStatZlec, m_page.filtrSTATUS, kod, opis, LookupCombo::KeyKind::Integer},
        {m_database.DBFFirmClass, m_page.filtrRODZAJFIRMY, kod, opis,
         LookupCombo::KeyKind::Integer},
        {m_database.DBFRodzajUslugi, m_page.filtrRODZAJUSLUGI, kod, opis,
         LookupCombo::KeyKind::Integer},
        {m_database.DBFTypUslugi, m_page.filtrUSLTO, kod, opis, LookupCombo::KeyKind::Integer},
        {m_database.DBFUslugiPrompt, m_page.filtrIDUSLUGI, QStringLiteral("IDUSLUGI"),
         QStringLiteral("NAZWA"), LookupCombo::KeyKind::Integer},
        {m_database.DBFEmployeesPrompt, m_page.filtrOPIEKUN, QStringLiteral("NREWID"),
         QStringLiteral("PRACOWNIK"), LookupCombo::KeyKind::Text},
    };
    // A list that cannot be read has been reported by the refresh and stays empty.
    for (const auto& l : lookups) {
        // The data set is refreshed before each fill so the combo lists the current rows.
        m_database.refreshDataSet(l.dataSet);
        l.combo->fill(l.dataSet, l.key, l.text, l.kind);
    }
}

void ReportCatalogue::enableByRights() {
    // One right enables all four order-based reports.
    const bool orders = m_rights.has(Right::OrdersRead);
    for (QPushButton* b : {m_page.sbZestawienieZlecen, m_page.sbSzczegolyZlecen,
                           m_page.sbZestawienieNaleznosci, m_page.sbZadaniaPracownika})
        b->setEnabled(orders);
    m_page.raportCennikTowarowUslug->setEnabled(m_rights.has(Right::ServicesRead));
    // The main window's page switch unticks and disables "Terminy zlecenia" with it.
    m_page.sbZestawienieTerminow->setEnabled(m_rights.has(Right::DeadlinesRead));
    m_page.sbKontrahenci->setEnabled(m_rights.has(Right::ContractorsRead));
}

void ReportCatalogue::reset() {
    m_page.contractor = 0;
    m_page.contractorDetails->clear();
    // The issue date is set to today as its stored integer, the yyyyMMdd text read as a number.
    m_page.dataRap->setStored(m_today().toString(QStringLiteral("yyyyMMdd")).toInt());
    // The calendars open on the field's date, today for an empty field.
    for (CalendarDateField* date :
         {m_page.filtrDATAOD, m_page.filtrDATADO, m_page.filtrDATAODTERMINU,
          m_page.filtrDATADOTERMINU, m_page.dataRap})
        date->showFieldDateInCalendar();
}

std::optional<QString> ReportCatalogue::issueDate() const {
    // None when the box is unticked; otherwise the date field's text as it stands.
    if (!m_page.dataNaRaporcie->isChecked()) return std::nullopt;
    return m_page.dataRap->field()->dateText();
}

void ReportCatalogue::chooseContractorClicked() {
    // The current contractor is offered as the starting choice; no value back leaves the page
    // unchanged.
    const std::optional<qint64> chosen = chooseContractor(m_page.contractor);
    if (!chosen) return;
    m_page.contractor = *chosen;
    m_page.contractorDetails->setPlainText(
        m_database.describeContractor(*chosen).value_or(QString()));
    // Choosing a contractor also ticks its filter, so the next order report uses it.
    m_page.filtrCBKONTRAHENT->setChecked(true);
}

// Adds one condition and its parameters for each ticked order filter; the lines start with AND, so
// the base statement must already have a WHERE.
void ReportCatalogue::addOrderFilters(Query& query, bool details) const {
    const ReportsPage& p = m_page;
    if (p.filtrCBDATA->isChecked()) {
        // The column compared with both bounds is the one chosen in the date-column list.
        const QString f = chosenColumn(p.filtrZASTOSUJDODATY, reportstatements::orderDateColumns());
        query.add(QStringLiteral("AND %1>=:DATAOD AND %1<=:DATADO").arg(f));
        query.set(QStringLiteral("DATAOD"), qint64(p.filtrDATAOD->stored()));
        const int to = p.filtrDATADO->stored();
        // An empty "to" (0) becomes kNoUpperDate; an empty "from" stays 0, below every date.
        query.set(QStringLiteral("DATADO"), qint64(to > 0 ? to : kNoUpperDate));
    }
    if (p.filtrCBKONTRAHENT->isChecked()) {
        query.add(QStringLiteral("AND ZLECENIODAWCA=:ZLECENIODAWCA"));
        // The contractor is 0 after reset until one is chosen.
        query.set(QStringLiteral("ZLECENIODAWCA"), p.contractor);
    }
    if (p.filtrCBRODZAJZLECENIA->isChecked()) {
        query.add(QStringLiteral("AND RDZLE=:RDZLE"));
        query.set(QStringLiteral("RDZLE"), keyOrZero(p.filtrRODZAJZLECENIA));
    }
    if (p.filtrCBSTATUS->isChecked()) {
        query.add(QStringLiteral("AND STATU IN (:STATU,:STATU2)"));
        query.set(QStringLiteral("STATU"), keyOrZero(p.filtrSTATUS));
        query.set(QStringLiteral("STATU2"), keyOrZero(p.filtrSTATUS));
    }
    // In the details report (details set) the service filter applies to the order only when
    // "filtrCBUSLUGADOZLECENIA" is ticked too; positions have their own service filter there.
    if (p.filtrCBIDUSLUGI->isChecked() && (!details || p.filtrCBUSLUGADOZLECENIA->isChecked())) {
        // The order's own service: the joined price list has an IDUSLUGI too.
        query.add(QStringLiteral("AND Z.IDUSLUGI=:IDUSLUGI"));
        query.set(QStringLiteral("IDUSLUGI"), keyOrZero(p.filtrIDUSLUGI));
    }
    if (p.filtrCBNRZLECENIA->isChecked()) {
        query.add(QStringLiteral("AND NRZLECENIA=:NRZLECENIA"));
        // The typed number is passed as a text parameter and matched exactly.
        query.set(QStringLiteral("NRZLECENIA"), p.filtrNRZLECENIA->text());
    }
}

bool ReportCatalogue::open(TFIBDataSet& dataSet, const Query& query, qint64 code) {
    // runDatabaseAction gets the report's code and a cleanup that closes the data set; its result
    // tells the report whether to go on.
    return runDatabaseAction({.code = code, .cleanup = [&] { dataSet.close(); }}, [&] {
        // Closed first so a data set left open by an earlier report takes the new statement and
        // parameters.
        dataSet.close();
        dataSet.setSelectSql(query.lines);
        for (const auto& [name, value] : query.parameters) {
            // Only QString values become text parameters; every other value is passed as a 64-bit
            // integer through toLongLong.
            if (value.typeId() == QMetaType::QString)
                dataSet.setParamText(name, value.toString());
            else
                dataSet.setParamInteger(name, value.toLongLong());
        }
        dataSet.open();
    });
}

void ReportCatalogue::run(const QString& templateName) {
    // Loads frReport1 from the template file, then shows it; the slots, title and resolver are set
    // by the caller before this.
    m_reports.loadTemplate(m_reports.frReport1, templateName);
    m_reports.showReport(m_reports.frReport1);
}

void ReportCatalogue::ZestawienieZlecen() {
    Query query{{reportstatements::kOrders}, {}};
    addOrderFilters(query, false);
    sortBy(query.lines, m_page.sortZlecenia, reportstatements::orderSortItems());
    TFIBDataSet& orders = m_database.DBFZestawienieZlecen;
    // A failed open ends the report without touching the slots.
    if (!open(orders, query, kOrdersCode)) return;
    m_reports.MainDataSet = &orders;
    m_reports.Tytul = QStringLiteral("Zestawienie zleceń");
    m_reports.attachResolver(TDMRaporty::Resolver::OrderValues);
    run(QStringLiteral("zestawienie_zlecen.frf"));
}

void ReportCatalogue::SzczegolyZlecen() {
    Query query{{reportstatements::kOrderDetails}, {}};
    addOrderFilters(query, true);
    sortBy(query.lines, m_page.sortZlecenia, reportstatements::orderSortItems());
    TFIBDataSet& orders = m_database.DBFSzczegolyZlecen;
    if (!open(orders, query, kOrderDetailsCode)) return;

    // The order editor's lists lend themselves to the report and get their settings back.
    const ListId lists[] = {ListId::Pozycje, ListId::Terminy, ListId::Historia};
    // All three lists' settings are saved before lend changes them, lent or not, and put back
    // after run.
    const TqueryParam saved[] = {m_database.queryParam(lists[0]), m_database.queryParam(lists[1]),
                                 m_database.queryParam(lists[2])};
    // An unticked list gives a null slot, so its variables print empty; a lent list sorts
    // ascending by the given columns and loses its filter fragments.
    const auto lend = [this](ListId list, bool ticked, const QString& sort) -> TFIBDataSet* {
        if (!ticked) return nullptr;
        TqueryParam& state = m_database.queryParam(list);
        state.sortColumn = sort;
        state.ascending = true;
        // The run's own lines only: the first is the order's, set for each order.
        for (QString& fragment : state.fragments) fragment.clear();
        return &m_database.listDataSet(list);
    };
    const ReportsPage& p = m_page;
    m_reports.PozycjeDataSet = lend(ListId::Pozycje, p.filtrCBDOLACZPOZYCJE->isChecked(),
                                    QStringLiteral("LP,DATAOD,PNAZWA"));
    // The position service filter needs the lent positions list, its own box, the service filter
    // box and a chosen service.
    if (m_reports.PozycjeDataSet && p.filtrCBUSLUGADOPOZYCJI->isChecked() &&
        p.filtrCBIDUSLUGI->isChecked() && p.filtrIDUSLUGI->key()) {
        // Padded with empty fragments so index 1, the second fragment, exists.
        QStringList& fragments = m_database.queryParam(ListId::Pozycje).fragments;
        while (fragments.size() < 2) fragments.append(QString());
        // The position's service: the joined price list has an IDUSLUGI too.
        fragments[1] =
            QStringLiteral(" AND P.IDUSLUGI=") + QString::number(*p.filtrIDUSLUGI->key());
    }
    // Deadlines are lent only with the user's right to read them as well as the ticked box.
    m_reports.TerminyDataSet = lend(
        ListId::Terminy, p.filtrCBDOLACZTERMINY->isChecked() && m_rights.has(Right::DeadlinesRead),
        QStringLiteral("DATATERMINU,O_RDTER"));
    m_reports.HistoriaDataSet = lend(ListId::Historia, p.filtrCBDOLACZHISTORIA->isChecked(),
                                     QStringLiteral("DATACZYNNOSCI,NAZWA"));
    m_reports.MainDataSet = &orders;
    // A ticked number filter means one order, so the title is singular.
    m_reports.Tytul = p.filtrCBNRZLECENIA->isChecked() ? QStringLiteral("Szczegóły zlecenia")
                                                       : QStringLiteral("Szczegóły zleceń");
    m_reports.attachResolver(TDMRaporty::Resolver::OrderValues);
    run(QStringLiteral("szczegoly_zlecen.frf"));
    // The three lists' settings are put back once run returns.
    for (int n = 0; n < 3; ++n) m_database.queryParam(lists[n]) = saved[n];
}

void ReportCatalogue::ZestawienieKontrahentow() {
    Query query{{reportstatements::kContractors}, {}};
    // With no kind chosen the list is not filtered.
    if (const std::optional<qint64> kind = m_page.filtrRODZAJFIRMY->key()) {
        query.add(QStringLiteral("AND RDKON=:RDKON"));
        query.set(QStringLiteral("RDKON"), *kind);
    }
    sortBy(query.lines, m_page.sortKONTRAHENT, reportstatements::contractorSortItems());
    TFIBDataSet& contractors = m_database.DBFZestawienieKontrahentow;
    if (!open(contractors, query, kContractorsCode)) return;
    m_reports.MainDataSet = &contractors;
    m_reports.attachResolver(TDMRaporty::Resolver::ContractorValues);
    run(QStringLiteral("kontrahenci.frf"));
}

void ReportCatalogue::ZestawienieTerminow() {
    Query query{{reportstatements::kDeadlines}, {}};
    // The deadline range always applies; empty bounds give 0 and kNoUpperDate, so every deadline
    // is included.
    query.add(QStringLiteral("AND DATATERMINU>=:DATAOD AND DATATERMINU<=:DATADO"));
    query.set(QStringLiteral("DATAOD"), qint64(m_page.filtrDATAODTERMINU->stored()));
    const int to = m_page.filtrDATADOTERMINU->stored();
    query.set(QStringLiteral("DATADO"), qint64(to > 0 ? to : kNoUpperDate));
    if (m_page.filtrTYLKOAKTYWNE->isChecked()) {
        query.add(QStringLiteral("AND AKT=:AKT"));
        // "T" is a QString, so open passes it with setParamText.
        query.set(QStringLiteral("AKT"), QStringLiteral("T"));
    }
    sortBy(query.lines, m_page.sortTERMINARZ, reportstatements::deadlineSortItems());
    TFIBDataSet& deadlines = m_database.DBFZestawienieTerminow;
    if (!open(deadlines, query, kDeadlinesCode)) return;
    m_reports.MainDataSet = &deadlines;
    m_reports.attachResolver(TDMRaporty::Resolver::TermValues);
    run(QStringLiteral("terminarz.frf"));
}

void ReportCatalogue::CennikTowarowUslug() {
    Query query{{reportstatements::kServices}, {}};
    if (m_page.filtrTYLKOAKTYWNE->isChecked()) {
        query.add(QStringLiteral("AND AKT=:AKT"));
        query.set(QStringLiteral("AKT"), QStringLiteral("T"));
    }
    // Each lookup filters only when it has a chosen key.
    if (const std::optional<qint64> kind = m_page.filtrRODZAJUSLUGI->key()) {
        query.add(QStringLiteral("AND RDUSL=:RDUSL"));
        query.set(QStringLiteral("RDUSL"), *kind);
    }
    if (const std::optional<qint64> type = m_page.filtrUSLTO->key()) {
        query.add(QStringLiteral("AND USLTO=:USLTO"));
        query.set(QStringLiteral("USLTO"), *type);
    }
    sortBy(query.lines, m_page.sortUSLUGI, reportstatements::priceListSortItems());
    TFIBDataSet& services = m_database.DBFZestawienieUslug;
    if (!open(services, query, kPriceListCode)) return;
    m_reports.MainDataSet = &services;
    m_reports.attachResolver(TDMRaporty::Resolver::PriceListValues);
    run(QStringLiteral("zestawienie_uslug.frf"));
}

void ReportCatalogue::ZestawienieNaleznosci() {
    // Fixed conditions only, none of the page's filters: a fixed status list, not paid, and an
    // amount due above 0.
    Query query{
        {reportstatements::kOrders, QStringLiteral("AND STATU IN "), QStringLiteral("(5,6)"),
         QStringLiteral("AND CZYZAPLACONO<>\"T\""), QStringLiteral("AND DOZAPLATY>0")},
        {}};
    sortBy(query.lines, m_page.sortNALEZNOSCI, reportstatements::orderSortItems());
    TFIBDataSet& orders = m_database.DBFZestawienieZlecen;
    if (!open(orders, query, kReceivablesCode)) return;
    m_reports.MainDataSet = &orders;
    m_reports.Tytul = QStringLiteral("Zestawienie należności bieżących (zlecenia niezapłacone)");
    m_reports.attachResolver(TDMRaporty::Resolver::OrderValues);
    run(QStringLiteral("zestawienie_zlecen.frf"));
}

void ReportCatalogue::ZadaniaPracownika() {
    const QString employee = m_page.filtrOPIEKUN->currentText();
    // Without a chosen employee the user is told and no query runs.
    if (employee.isEmpty()) {
        showInformation(QStringLiteral("Uwaga"),
                        QStringLiteral("Nie wskazano żadnego pracownika."));
        return;
    }
    // The employee is matched by the combo's text key, NREWID, not by the shown name.
    const QString nrewid = m_page.filtrOPIEKUN->textKey();
    Query query{{reportstatements::kOrders, QStringLiteral("AND STATU IN "),
                 QStringLiteral("(4,5)"), QStringLiteral("AND OPIEKUN=:OPIEKUN")},
                {{QStringLiteral("OPIEKUN"), nrewid}}};
    sortBy(query.lines, m_page.softZADANIAPRACOWNIKA, reportstatements::orderSortItems());
    TFIBDataSet& orders = m_database.DBFZestawienieZlecen;
    TFIBDataSet& positions = m_database.DBFPozycjePracownika;
    const Query assigned{{reportstatements::kEmployeePositions},
                         {{QStringLiteral("WYKONAWCA"), nrewid}}};
    // Both sets open under the same code; if the orders fail the positions are not opened, and
    // either failure ends the report.
    if (!open(orders, query, kEmployeeTasksCode) || !open(positions, assigned, kEmployeeTasksCode))
        return;
    m_reports.MainDataSet = &orders;
    // The positions set is the report's own, not borrowed from the order editor.
    m_reports.PozycjeDataSet = &positions;
    m_reports.Tytul =
        QStringLiteral("Zlecenia do wykonania ") + QStringLiteral(" dla: ") + employee;
    m_reports.attachResolver(TDMRaporty::Resolver::OrderValues);
    run(QStringLiteral("zadania_pracownika.frf"));
}

void ReportCatalogue::OtworzRaportDodatkowy() {
    // No additional report comes with the program: whatever "raporty.cfg" names, there is
    // none to open yet, and the user is told so rather than left with a button that does
    // nothing.
    showInformation(QStringLiteral("Informacja"),
                    QStringLiteral("Brak raportu. Wskaż żądany raport bądź zamów raport u "
                                   "producenta."));
}

void ReportCatalogue::printCurrentOrder() {
    const TFIBDataSet& orders = m_database.DBFZlecenia;
    // Nothing to print without an open, non-empty orders list.
    if (!orders.isOpen() || orders.isEmpty()) return;
    const QString number = orders.field(QStringLiteral("NRZLECENIA")).asString();
    // An order without a number cannot be picked by the number filter, so the user is told
    // instead.
    if (number.trimmed().isEmpty()) {
        showInformation(QStringLiteral("Informacja"),
                        QStringLiteral("Wydruk niemożliwy. Wskazana pozycja nie posiada nadanego "
                                       "numeru zlecenia."));
        return;
    }
    printOrder(number);
}

void ReportCatalogue::printOrder(const QString& nrzlecenia) {
    ReportsPage& p = m_page;
    // The filters are unticked so only the number selects the order; the kept boxes are ticked so
    // it comes with its positions, deadlines and history.
    QCheckBox* const filters[] = {
        p.filtrCBDATA,     p.filtrCBKONTRAHENT,       p.filtrCBRODZAJZLECENIA, p.filtrCBSTATUS,
        p.filtrCBIDUSLUGI, p.filtrCBUSLUGADOZLECENIA, p.filtrCBUSLUGADOPOZYCJI};
    QCheckBox* const kept[] = {p.filtrCBNRZLECENIA, p.filtrCBDOLACZPOZYCJE, p.filtrCBDOLACZTERMINY,
                               p.filtrCBDOLACZHISTORIA};
    // Every box's state and the typed number are remembered first and restored after, so the page
    // looks as the user left it.
    QList<std::pair<QCheckBox*, bool>> remembered;
    for (QCheckBox* box : filters) remembered.append({box, box->isChecked()});
    for (QCheckBox* box : kept) remembered.append({box, box->isChecked()});
    const QString typed = p.filtrNRZLECENIA->text();

    p.filtrNRZLECENIA->setText(nrzlecenia);
    for (QCheckBox* box : filters) box->setChecked(false);
    for (QCheckBox* box : kept) box->setChecked(true);
    // SzczegolyZlecen reads the page as just set.
    SzczegolyZlecen();

    for (const auto& [box, checked] : remembered) box->setChecked(checked);
    p.filtrNRZLECENIA->setText(typed);
}
