// Times the order-details report on a large database as the program runs it: every order
// with its positions, each order's positions reopened from the data module's position
// list, laid out by the report engine with the program's own template. Prints how long
// preparing takes, how long the preview then takes to show its first page, the pages and
// display-list items made, and the memory the process held at its peak.
//
//   report_bench DATABASE [--orders N] [--pdf FILE] [--preview]   (DATABASE made by make_bench_database)
//
// The database is upgraded first, as the login does; the file stays upgraded.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <QTimer>

#include "databaseupgrade.h"
#include "embeddedlocks.h"
#include "messagescript.h"
#include "pageview.h"
#include "reportoutput.h"
#include "reportpreview.h"
#include "resourceusage.h"
#include "tconfigpp.h"
#include "tdmraporty.h"
#include "tmydatabase.h"

namespace {

// The statement the order-details report opens, with every order.
const QString kOrderDetails = QStringLiteral(
    "SELECT IDZLECENIA,(F.NAZWA || ', ' || F.KODPOCZT || ' ' || F.MIASTO || ' ' || F.ADRES || "
    "' ' || F.NUMER || ', NIP: ' || F.NIP) AS O_ZLECENIODAWCA, (O.NAZWISKO || ' ' || O.IMIE || "
    "' (' || O.NREWID || ')') AS O_OPIEKUN, U.NAZWA AS O_IDUSLUGI, NRZLECENIA,LP, S1.OPIS AS "
    "O_RDZLE, Z.NAZWA AS ZNAZWA, DATAZLECENIA, TERMIN, DATAREALIZACJI, S2.OPIS AS O_STATU, "
    "NRDOKUMENTU, CZYZAPLACONO, DOZAPLATY, TERMINPLAT, Z.NETTO AS ZNETTO,Z.VAT AS ZVAT,Z.BRUTTO "
    "AS ZBRUTTO, UWAGIKLIENTA,UWAGI,MATERIALY,INNE1,INNE2,INNE3 FROM ZLECENIA AS Z LEFT OUTER "
    "JOIN FIRMY AS F ON Z.ZLECENIODAWCA=F.IDFIRMY LEFT OUTER JOIN OSOBOWA AS O ON "
    "Z.OPIEKUN=O.NREWID LEFT OUTER JOIN USLUGI AS U ON Z.IDUSLUGI=U.IDUSLUGI LEFT OUTER JOIN "
    "SLOWNIK AS S1 ON Z.RDZLE=S1.KOD LEFT OUTER JOIN SLOWNIK AS S2 ON Z.STATU=S2.KOD WHERE 1=1");

class PrintedMessages : public MessageScript {
public:
    bool answer(const ShownMessage& message) override {
        QTextStream(stderr) << message.title << ": " << message.text << '\n';
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the order-details report."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DATABASE"), QStringLiteral("The database file."));
    const QCommandLineOption orders(QStringLiteral("orders"),
                                    QStringLiteral("The orders in the report (10000)."),
                                    QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 QStringLiteral("Also saves the report as this PDF."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption show(QStringLiteral("preview"),
                                  QStringLiteral("Shows the preview afterwards, to look at."));
    parser.addOptions({orders, pdf, show});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);
    const QString path = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    const int count = parser.value(orders).toInt();

    useWritableLockFolder();
    PrintedMessages messages;
    installMessageScript(&messages);
    TmyDataBase data;
    if (!data.connect(path, QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) return 1;
    // As at every login: a database of an older version gets the indexes the lists and
    // reports read through. The file stays upgraded.
    if (!databaseupgrade::upgradeDatabase(data)) return 1;

    TconfigPP options;
    TDMRaporty reports(data, options, QStringLiteral(QUILVANE_PROGRAM_DIR));
    reports.commonValues().issueDate = [] { return std::optional<QString>(); };
    const double memoryBefore = resourceusage::currentMemoryMb();

    QElapsedTimer total;
    total.start();
    TFIBDataSet& main = data.DBFSzczegolyZlecen;
    main.setSelectSql({kOrderDetails, QStringLiteral("ORDER BY"), QStringLiteral("NRZLECENIA"),
                       QStringLiteral("ROWS ") + QString::number(count)});
    if (!data.refreshDataSet(main)) return 1;
    data.queryParam(ListId::Pozycje).sortColumn = QStringLiteral("LP,DATAOD,PNAZWA");
    reports.MainDataSet = &main;
    reports.PozycjeDataSet = &data.DBFPozycje;
    reports.TerminyDataSet = nullptr;
    reports.HistoriaDataSet = nullptr;
    reports.Tytul = QStringLiteral("Szczegóły zleceń");
    reports.attachResolver(TDMRaporty::Resolver::OrderValues);
    if (!reports.loadTemplate(reports.frReport1, QStringLiteral("szczegoly_zlecen.frf"))) return 1;
    if (!reports.frReport1.prepareReport()) return 1;
    const double prepared = total.elapsed() / 1000.0;
    const double cpu = resourceusage::processCpuSeconds();

    // The preview as the user gets it: the window with its first page painted.
    QElapsedTimer firstPage;
    firstPage.start();
    int firstPageMs = -1;
    {
        const PreparedReport& report = reports.frReport1.prepared();
        ReportPreview preview(report, reports.frReport1.title(), {});
        preview.show();
        auto* view = preview.findChild<PageView*>();
        QImage image(view->size(), QImage::Format_ARGB32);
        view->render(&image);
        firstPageMs = int(firstPage.elapsed());
    }

    const PreparedReport& report = reports.frReport1.prepared();
    out << "orders in the report:      " << main.recordCount() << '\n'
        << "pages:                     " << report.pages.size() << '\n'
        << "display-list items:        " << report.itemCount() << '\n'
        << "prepared in:               " << QString::number(prepared, 'f', 2) << " s (CPU "
        << QString::number(cpu, 'f', 2) << " s, limit 10 s)\n"
        << "first page of the preview: " << firstPageMs << " ms (limit 1000 ms)\n"
        << "memory, peak:              " << QString::number(resourceusage::peakMemoryMb(), 'f', 0)
        << " MB (" << QString::number(memoryBefore, 'f', 0)
        << " MB before the report; limit 300 MB)\n";

    if (parser.isSet(pdf)) {
        QElapsedTimer written;
        written.start();
        const bool ok =
            reportoutput::exportPdf(report, parser.value(pdf), reports.frReport1.title());
        out << "PDF written in:            " << QString::number(written.elapsed() / 1000.0, 'f', 2)
            << " s" << (ok ? "" : " (failed)") << '\n';
    }
    if (parser.isSet(show)) reports.frReport1.showPreparedReport();
    installMessageScript(nullptr);
    const bool withinLimits =
        prepared < 10 && firstPageMs < 1000 && resourceusage::peakMemoryMb() < 300;
    return withinLimits ? 0 : 3;
}
