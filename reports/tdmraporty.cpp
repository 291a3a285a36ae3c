/*
 * Connects the two report objects to the data module's data sets and to the values their templates
 * ask for. Both reports get the same named data sources, page counting, error display and PDF file
 * chooser. frReport1 answers variables through the resolver picked by attachResolver, and
 * frDrukujPozycje through TEMAT, TRESC and the common values. The master source walks MainDataSet,
 * and the detail sources reload the data module's lists for the master row's IDZLECENIA, all
 * through the inherited ReportSlots members, so a caller fills those slots before showing a
 * report.
 */
#include "tdmraporty.h"

#include <QApplication>

#include "databaseusageerror.h"
#include "errorlog.h"
#include "filedialogs.h"
#include "reportvalues.h"
#include "tmydatabase.h"

TDMRaporty::TDMRaporty(TmyDataBase& database, const TconfigPP& options, QString programFolder,
                       QObject* parent)
    : QObject(parent),
      m_database(database),
      m_options(options),
      m_programFolder(std::move(programFolder)),
      m_fields(database.displayFormat()),
      m_common(database, *this) {
    for (Report* report : {&frReport1, &frDrukujPozycje}) {
        offerDataSources(*report);
        // The page-start signal counts from here, so that the first page is page 1
        // whichever report ran before.
        report->setReportStarted([this] {
            PageNo = 0;
            m_common.startRun();
        });
        report->setPageStarted([this] { ++PageNo; });
        // A template that cannot be read or used reaches the user as any unexpected error
        // does: a window and a line in the error log.
        report->setErrorDisplay(
            [](const QString& message) { errorlog::reportError(message, true, 0); });
        report->setPdfFileChooser([](QWidget* parent, const QString& suggestedName) {
            FileDialogRequest request;
            request.kind = FileDialogRequest::Kind::Save;
            request.title = QStringLiteral("Zapisz raport jako PDF");
            request.filters = {QStringLiteral("Dokument PDF (*.pdf)")};
            request.defaultSuffix = QStringLiteral("pdf");
            request.fileName = suggestedName;
            return chooseFile(parent, request);
        });
    }
    frReport1.setVariables([this](const QString& name) { return reportValue(name); });
    frDrukujPozycje.setVariables([this](const QString& name) { return printoutValue(name); });
}

void TDMRaporty::offerDataSources(Report& report) {
    // An unset slot counts as ended, so a template that names a source nobody filled prints no
    // rows for it.
    const auto atEnd = [](const TFIBDataSet* slot) { return !slot || slot->eof(); };
    report.setDataSource(QStringLiteral("frUserDataset1"),
                         {[this] {
                              // RowNo starts at 1 and the next callback raises it before moving,
                              // so it follows the current row: 1 for the first, 2 after one step,
                              // and so on. Sums restart with every walk of the master data.
                              PageNo = 1;
                              RowNo = 1;
                              Sums = {};
                              if (MainDataSet) MainDataSet->first();
                          },
                          [this] {
                              ++RowNo;
                              if (MainDataSet) MainDataSet->next();
                          },
                          [this, atEnd] { return atEnd(MainDataSet); }});
    // Builds a detail source over the data set picked by a pointer to a ReportSlots member. Each
    // callback checks that slot first, and the given reload runs only when the slot is set.
    const auto detail = [this, atEnd, &report](const QString& name, TFIBDataSet* ReportSlots::*slot,
                                               std::function<void()> first) {
        report.setDataSource(name, {[this, slot, first] {
                                        if (this->*slot) first();
                                    },
                                    [this, slot] {
                                        if (this->*slot) (this->*slot)->next();
                                    },
                                    [this, slot, atEnd] { return atEnd(this->*slot); }});
    };
    detail(QStringLiteral("frUDPozycje"), &ReportSlots::PozycjeDataSet,
           [this] { reopenForMasterRow(ListId::Pozycje); });
    detail(QStringLiteral("frUDTerminy"), &ReportSlots::TerminyDataSet,
           [this] { reopenForMasterRow(ListId::Terminy); });
    detail(QStringLiteral("frUDHistoria"), &ReportSlots::HistoriaDataSet,
           [this] { reopenForMasterRow(ListId::Historia); });
    // Walks the same PozycjeDataSet as frUDPozycje but only rewinds it, keeping whatever rows the
    // caller loaded instead of reloading them for a master row.
    detail(QStringLiteral("frUDPrzypisaniePozycji"), &ReportSlots::PozycjeDataSet,
           [this] { PozycjeDataSet->first(); });
}

void TDMRaporty::reopenForMasterRow(ListId list) {
    QString order;
    try {
        if (MainDataSet) order = MainDataSet->field(QStringLiteral("IDZLECENIA")).asString();
    } catch (const DatabaseUsageError&) {
        // Master rows without an order key have no lists of their own.
    }
    // No order key, or no IDZLECENIA column at all, closes the list, so the detail band stays
    // empty rather than repeating the previous order's rows.
    if (order.isEmpty()) {
        m_database.listDataSet(list).close();
        return;
    }
    // A failure is reported by the refresh; the report goes on with what the list holds.
    bool number = false;
    // A numeric key such as "42" goes to refreshListOfOrder as 42; any other text is put as it
    // stands into the list's first query fragment.
    const qint64 key = order.toLongLong(&number);
    if (number) {
        m_database.refreshListOfOrder(list, key);
        return;
    }
    TqueryParam& state = m_database.queryParam(list);
    // The first fragment is created when missing and then overwritten, so a later master row
    // replaces the earlier row's condition instead of adding to it.
    if (state.fragments.isEmpty()) state.fragments.append(QString());
    state.fragments[0] = QStringLiteral("AND IDZLECENIA=") + order;
    m_database.refreshList(list);
}

// For folder /opt/app and file x.frf this gives /opt/app/raporty/x.frf.
QString TDMRaporty::templatePath(const QString& fileName) const {
    return m_programFolder + QStringLiteral("/raporty/") + fileName;
}

bool TDMRaporty::loadTemplate(Report& report, const QString& fileName) {
    return report.loadFromFile(templatePath(fileName));
}

bool TDMRaporty::showReport(Report& report) {
    return report.showReport(QApplication::activeWindow());
}

void TDMRaporty::printRecord(const QString& subject, const QString& text) {
    // Set before loading so that printoutValue has them when the preview asks; the results of
    // loading and showing are not passed on.
    Temat = subject;
    Tresc = text;
    loadTemplate(frDrukujPozycje, QStringLiteral("drukuj_pozycje.frf"));
    showReport(frDrukujPozycje);
}

QString TDMRaporty::reportValue(const QString& name) {
    // Built on each call, with run bound to this object's own ReportSlots and unknown names
    // falling back to the common values.
    ReportValues values{*this, m_fields, m_options,
                        [this](const QString& n) { return m_common.value(n); }};
    switch (m_resolver) {
        case Resolver::OrderValues:
            return OrderValues(name, values);
        case Resolver::ContractorValues:
            return ContractorValues(name, values);
        case Resolver::TermValues:
            return TermValues(name, values);
        case Resolver::PriceListValues:
            return PriceListValues(name, values);
    }
    return {};
}

QString TDMRaporty::printoutValue(const QString& name) {
    if (name == QLatin1String("TEMAT")) return Temat;
    if (name == QLatin1String("TRESC")) return Tresc;
    return m_common.value(name);
}
