// Runs every report of the reports page on a database as the user runs it - the page's
// button clicked, the preview closed - and keeps each prepared report as a PDF, with a
// record printout beside them, for a look at the templates on real data.
//
//   report_pdfs DATABASE FOLDER   (DATABASE made by make_bench_database)
//
// The database is upgraded first, as the login does; the file stays upgraded.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include "calendardatefield.h"
#include "databaseupgrade.h"
#include "datefield.h"
#include "embeddedlocks.h"
#include "lookupcombo.h"
#include "messagescript.h"
#include "reportcatalogue.h"
#include "reportoutput.h"
#include "reportspage.h"
#include "tconfigpp.h"
#include "tdmraporty.h"
#include "tmydatabase.h"
#include "tvxutilities.h"
#include "userrights.h"

namespace {

class PrintedMessages : public MessageScript {
public:
    bool answer(const ShownMessage& message) override {
        QTextStream(stderr) << message.title << ": " << message.text << '\n';
        return false;
    }
};

// Closes the preview as soon as it is up.
void closePreviewWhenShown() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            preview->close();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        out << "report_pdfs DATABASE FOLDER\n";
        return 2;
    }
    const QString path = QFileInfo(args[1]).absoluteFilePath();
    const QDir folder(args[2]);
    QDir().mkpath(folder.path());

    useWritableLockFolder();
    PrintedMessages messages;
    installMessageScript(&messages);
    TmyDataBase data;
    data.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
    if (!data.connect(path, QStringLiteral("SYSDBA"), QStringLiteral("lanternox"))) return 1;
    if (!databaseupgrade::upgradeDatabase(data)) return 1;

    TconfigPP options;
    TDMRaporty reports(data, options, QStringLiteral(QUILVANE_PROGRAM_DIR));
    TVXUtilities dates(QLatin1Char('-'));
    ReportsPage page(dates);
    UserRights rights;
    rights.grantAll();
    ReportCatalogue catalogue(data, reports, page, rights, QDir::tempPath());
    reports.commonValues().issueDate = [&catalogue] { return catalogue.issueDate(); };
    page.show();
    catalogue.refresh();
    page.dataNaRaporcie->setChecked(true);
    page.dataRap->field()->setText(QStringLiteral("13-12-2026"));
    for (QCheckBox* box :
         {page.filtrCBDOLACZPOZYCJE, page.filtrCBDOLACZTERMINY, page.filtrCBDOLACZHISTORIA})
        box->setChecked(true);
    // The employee tasks of the first employee who looks after an order in work, and the
    // contractors of one kind: 5,000 contractors would print some 300 pages.
    for (int n = 0; n < page.filtrOPIEKUN->count(); ++n) {
        page.filtrOPIEKUN->setCurrentIndex(n);
        closePreviewWhenShown();
        page.sbZadaniaPracownika->click();
        if (reports.frReport1.prepared().pages.size() > 0 && !data.DBFZestawienieZlecen.isEmpty())
            break;
    }
    page.filtrRODZAJFIRMY->setCurrentIndex(0);

    const std::pair<QPushButton*, const char*> runs[] = {
        {page.sbZestawienieZlecen, "zestawienie_zlecen"},
        {page.sbSzczegolyZlecen, "szczegoly_zlecen"},
        {page.sbKontrahenci, "kontrahenci"},
        {page.sbZestawienieTerminow, "terminarz"},
        {page.raportCennikTowarowUslug, "zestawienie_uslug"},
        {page.sbZestawienieNaleznosci, "zestawienie_naleznosci"},
        {page.sbZadaniaPracownika, "zadania_pracownika"},
    };
    for (const auto& [button, name] : runs) {
        closePreviewWhenShown();
        button->click();
        const PreparedReport& prepared = reports.frReport1.prepared();
        const QString pdf = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        const bool written = reportoutput::exportPdf(prepared, pdf, reports.frReport1.title());
        out << name << ": " << prepared.pages.size() << " pages" << (written ? "" : ", NOT WRITTEN")
            << '\n';
    }
    closePreviewWhenShown();
    reports.printRecord(QStringLiteral("Usługi / Towary"),
                        QStringLiteral("\rTyp: Towar\rAktywne?: Tak\rNazwa: Papier A4 kreda 170 g\r"
                                       "Rodzaj: Druk\rWartość netto: 10,00\rKwota VAT: 2,30\r"
                                       "Brutto: 12,30\rIlość: 3,00\rPrzypomnij przy ilości: 5,00\r"
                                       "Opis: ryza 500 arkuszy\r\nbiała"));
    reportoutput::exportPdf(reports.frDrukujPozycje.prepared(),
                            folder.filePath(QStringLiteral("drukuj_pozycje.pdf")),
                            reports.frDrukujPozycje.title());
    data.closeAll();
    return 0;
}
