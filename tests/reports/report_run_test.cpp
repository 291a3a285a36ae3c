/*
 * Prepares reports from XML templates and checks the texts printed on their pages, the row and
 * page counters, and the preview window. ReportRun gives each test its own report module, `own`,
 * whose templates are read from a temporary program folder. SetUp writes the order-details
 * template into that folder and sets the sort columns of the three detail lists. A test loads a
 * template into a report, prepares it, and compares the texts of all pages, in page order, with
 * what it expects. ProgramTemplates instead runs every template shipped with the program on the
 * inherited module `raporty`, using the data each report normally gets.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "modalwindows.h"
#include "reportfixture.h"
#include "reportpreview.h"
#include "reportstest.h"

namespace {

using namespace reportstatements;

// Orders with their positions, deadlines and history under each, the running sum of the
// shown amounts and the page number in every header.
const QByteArray kOrderDetailsTemplate = R"(<report>
  <page size="A5" margins="10 10 10 10"/>
  <band type="pageHeader" height="5"><text x="0" y="0" width="60" height="5">Strona [STRONA]</text></band>
  <band type="masterData" source="frUserDataset1" height="5">
    <text x="0" y="0" width="60" height="5">Zlecenie [NRZLECENIA]</text>
    <text x="60" y="0" width="30" height="5">[ZNETTO]</text>
    <band type="detailData" source="frUDPozycje" height="5"><text x="5" y="0" width="60" height="5">P:[POZ_PNAZWA]</text></band>
    <band type="detailData" source="frUDTerminy" height="5"><text x="5" y="0" width="60" height="5">T:[TER_OPISTERMINU]</text></band>
    <band type="detailData" source="frUDHistoria" height="5"><text x="5" y="0" width="60" height="5">H:[HIS_NAZWA]</text></band>
  </band>
  <band type="summary" height="5"><text x="0" y="0" width="100" height="5">Razem [SUMA1], wierszy [RW]</text></band>
</report>)";

// Fixture for running templates through a module whose template folder is a fresh temporary
// directory, so a test can write any template it needs without touching the program's own files.
class ReportRun : public ReportsTest {
protected:
    // The "raporty" subfolder must exist before ownTemplate writes into it, or opening the file
    // fails. Each detail list gets a fixed sort column so that its rows print in a known order
    // under each master row.
    void SetUp() override {
        ReportsTest::SetUp();
        QDir(programFolder.path()).mkpath(QStringLiteral("raporty"));
        ownTemplate(QStringLiteral("szczegoly.frf"), kOrderDetailsTemplate);
        for (auto [list, sort] : {std::pair{ListId::Pozycje, "LP"},
                                  {ListId::Terminy, "DATATERMINU"},
                                  {ListId::Historia, "DATACZYNNOSCI"}})
            dataModule.queryParam(list).sortColumn = QString::fromLatin1(sort);
    }
    // Writes the XML as a template file under raporty/ in the program folder. A failed open
    // records a fatal failure but only returns from this helper, so the calling test carries on.
    void ownTemplate(const QString& name, const QByteArray& xml) {
        QFile file(programFolder.filePath(QStringLiteral("raporty/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    // Uses EXPECT rather than ASSERT, so a failed preparation still returns the texts of whatever
    // pages were prepared, with the error text attached to the failure. The texts of all pages are
    // joined in page order.
    QStringList prepared(Report& report) {
        EXPECT_TRUE(report.prepareReport()) << report.errorText().toStdString();
        QStringList texts;
        for (const PreparedPage& page : report.prepared().pages) texts << textsOf(page);
        return texts;
    }
    // Takes the module as a parameter so that both `own` and the inherited `raporty` can be set
    // up. The main data set is every order's details, sorted by order number. The three detail
    // slots point at the data module's list data sets, which the run refreshes for each master
    // row.
    void detailsOfAllOrders(TDMRaporty& module) {
        module.MainDataSet = &open(dataModule.DBFSzczegolyZlecen, kOrderDetails, "NRZLECENIA");
        module.PozycjeDataSet = &dataModule.DBFPozycje;
        module.TerminyDataSet = &dataModule.DBFTerminy;
        module.HistoriaDataSet = &dataModule.DBFHistoria;
        module.attachResolver(TDMRaporty::Resolver::OrderValues);
    }

    // Declared before `own`, so the folder exists when `own` is built from its path, because
    // members are constructed in declaration order.
    QTemporaryDir programFolder;
    TDMRaporty own{dataModule, options, programFolder.path()};
};

// The four orders come out sorted by number. Each order prints its number and net amount, then its
// positions, deadlines and history in that order, following the template's nested bands. Orders
// with no rows in a list print nothing for it, as order 3/04/2010 shows. The summary adds 50 + 100
// + 10 + 40 = 200, and its [RW] prints empty.
TEST_F(ReportRun, DetailSourcesReopenTheListsOfEachMasterRow) {
    detailsOfAllOrders(own);
    ASSERT_TRUE(own.loadTemplate(own.frReport1, QStringLiteral("szczegoly.frf")));
    const QStringList texts = prepared(own.frReport1);
    EXPECT_EQ(texts, (QStringList{"Strona 1",
                                  "Zlecenie 1/03/2010",
                                  "50,00",
                                  "P:Korekta",
                                  "T:Faktura",
                                  "H:Odbiór",
                                  "Zlecenie 2/03/2010",
                                  "100,00",
                                  "P:Druk",
                                  "P:Projekt",
                                  "P:Oprawa",
                                  "T:Spotkanie z klientem",
                                  "T:Odbiór",
                                  "H:Wysyłka",
                                  "H:Kontakt",
                                  "H:Rozmowa",
                                  "Zlecenie 3/04/2010",
                                  "10,00",
                                  "Zlecenie 4/04/2010",
                                  "40,00",
                                  "T:Telefon",
                                  "Razem 200,00, wierszy "}));
    // The row counter moves on with every step, the one past the last row too.
    EXPECT_EQ(own.RowNo, 5);
    // All the lines fit on one A5 page, so the page counter ends at 1.
    EXPECT_EQ(own.PageNo, 1);
    // After the run, the positions list keeps the filter last set while stepping through the
    // master rows.
    EXPECT_EQ(dataModule.queryParam(ListId::Pozycje).fragments.value(0),
              QStringLiteral("AND IDZLECENIA=3"));
}

// A null detail slot prints none of its band's lines, while a slot that is still set goes on
// printing its own lines.
TEST_F(ReportRun, EmptyDetailSlotsPrintNoDetails) {
    detailsOfAllOrders(own);
    // Runs after detailsOfAllOrders, so it overrides two of the three slots it filled; the chained
    // assignment sets both to null.
    own.PozycjeDataSet = own.HistoriaDataSet = nullptr;
    ASSERT_TRUE(own.loadTemplate(own.frReport1, QStringLiteral("szczegoly.frf")));
    const QStringList texts = prepared(own.frReport1);
    EXPECT_FALSE(texts.join(' ').contains(QLatin1String("P:")));
    EXPECT_FALSE(texts.join(' ').contains(QLatin1String("H:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("T:Faktura")));
}

// Without a page element, each 200-unit master band takes a page of its own, so four orders give
// four pages, each with its own header.
TEST_F(ReportRun, PagesAreCountedFromOneInEveryRunAndSumsStartAgain) {
    // Tall rows: one order a page.
    ownTemplate(QStringLiteral("strony.frf"), R"(<report>
  <band type="pageHeader" height="5"><text x="0" y="0" width="60" height="5">Strona [STRONA]</text></band>
  <band type="masterData" source="frUserDataset1" height="200"><text x="0" y="0" width="60" height="5">[ZNETTO]</text></band>
  <band type="summary" height="5"><text x="0" y="0" width="60" height="5">Razem [SUMA1]</text></band>
</report>)");
    own.MainDataSet = &open(dataModule.DBFZestawienieZlecen, kOrders, "NRZLECENIA");
    ASSERT_TRUE(own.loadTemplate(own.frReport1, QStringLiteral("strony.frf")));
    // The same loaded report is prepared twice. The second run must again number pages from 1 and
    // end with the sum at 200, not 400, so nothing carries over from the first run.
    for (int run = 0; run < 2; ++run) {
        const QStringList texts = prepared(own.frReport1);
        EXPECT_EQ(texts, (QStringList{"Strona 1", "50,00", "Strona 2", "100,00", "Strona 3",
                                      "10,00", "Strona 4", "40,00", "Razem 200,00"}));
        EXPECT_EQ(own.PageNo, 4);
    }
}

// Every template of the program, on the data each report gives it.
struct TemplateCase {
    // Name of a shipped template, resolved by the inherited module from the program's folder.
    const char* file;
    TDMRaporty::Resolver resolver;
    // Compared by address with &kOrderDetails to choose the details setup, so it must point at
    // that very constant. When it is null, no main data set is opened.
    const QString* select;
    // Sort column for the main statement; it is left null where `select` is null or is the details
    // statement, because it is never read in those cases.
    const char* sort;
    // Each listed text must match one printed text exactly, not merely appear inside one.
    std::vector<const char*> texts;  // some of what it prints
};

// Reuses ReportRun's helpers and setup and adds the template case as the test parameter.
class ProgramTemplates : public ReportRun, public ::testing::WithParamInterface<TemplateCase> {};

// Works on the inherited `raporty`, which reads the program's real templates, not on `own`.
TEST_P(ProgramTemplates, PrepareOnTheirReportsData) {
    const TemplateCase& c = GetParam();
    // ReportsTest feeds this value to the common issue date, so every template's "Wystawiono" line
    // becomes predictable.
    issueDate = QStringLiteral("13-12-2026");
    raporty.attachResolver(c.resolver);
    // For the details case, detailsOfAllOrders attaches OrderValues again after the line above,
    // which changes nothing since that case already uses it.
    if (c.select == &kOrderDetails) {
        detailsOfAllOrders(raporty);
    } else if (c.select) {
        raporty.MainDataSet = &open(dataModule.DBFZestawienieZlecen, *c.select, c.sort);
    }
    raporty.Tytul = QStringLiteral("Zestawienie zleceń");
    TFIBDataSet& assigned = dataModule.DBFPozycjePracownika;
    // Only the employee's-tasks template reads the positions slot as that employee's assigned
    // positions. For it, the slot gets the positions of E1.
    if (QLatin1String(c.file) == QLatin1String("zadania_pracownika.frf")) {
        assigned.setSelectSql({kEmployeePositions});
        assigned.setParamText(QStringLiteral("WYKONAWCA"), QStringLiteral("E1"));
        ASSERT_TRUE(dataModule.refreshDataSet(assigned));
        raporty.PozycjeDataSet = &assigned;
    }
    raporty.Temat = QStringLiteral("Usługi / Towary");
    // The text starts with a carriage return and mixes "\r" and "\n" breaks. The printout is
    // expected to print each line as its own text, down to "biała" after the "\n".
    raporty.Tresc = QStringLiteral("\rTyp: Towar\rNazwa: Papier A4\rOpis: ryza\nbiała");
    // The positions printout has a report object of its own; every other template runs in
    // frReport1.
    Report& report = QLatin1String(c.file) == QLatin1String("drukuj_pozycje.frf")
                         ? raporty.frDrukujPozycje
                         : raporty.frReport1;
    // On failure, prints the path that was searched.
    ASSERT_TRUE(raporty.loadTemplate(report, QString::fromLatin1(c.file)))
        << raporty.templatePath(QString::fromLatin1(c.file)).toStdString();
    const QStringList texts = prepared(report);
    const QString all = texts.join(QLatin1Char('|'));
    // Each missing text is reported together with all printed texts, joined by "|".
    for (const char* text : c.texts)
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << "\n" << all.toStdString();
    // Every template is expected to print a first-page header and the issue date line, and to
    // finish without showing any message.
    EXPECT_TRUE(texts.contains(QStringLiteral("Strona 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Wystawiono 13-12-2026")));
    EXPECT_TRUE(messages.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramTemplates,
    ::testing::Values(
        TemplateCase{"zestawienie_zlecen.frf",
                     TDMRaporty::Resolver::OrderValues,
                     &kOrders,
                     "NRZLECENIA",
                     {"Zestawienie zleceń", "1/03/2010", "Plakaty", "alfa druk", "Zakończone",
                      "Razem:", "200,00", "36,80", "236,80", "140,00"}},
        TemplateCase{"szczegoly_zlecen.frf",
                     TDMRaporty::Resolver::OrderValues,
                     &kOrderDetails,
                     nullptr,
                     {"2/03/2010", "Pozycje zlecenia", "Projekt", "Terminy", "Spotkanie z klientem",
                      "Historia", "Rozmowa", "Kolor: czerwony", "Dostawa do 10:00",
                      "Materiały:", "Uwagi klienta:"}},
        TemplateCase{"kontrahenci.frf",
                     TDMRaporty::Resolver::ContractorValues,
                     &kContractors,
                     "NAZWA",
                     {"Zestawienie kontrahentów", "Beta", "!", "alfa druk", "Hurtownia"}},
        TemplateCase{"terminarz.frf",
                     TDMRaporty::Resolver::TermValues,
                     &kDeadlines,
                     "DATATERMINU",
                     {"Zestawienie terminów", "15-02-2010", "Telefon", "Wizytówki"}},
        TemplateCase{"zestawienie_uslug.frf",
                     TDMRaporty::Resolver::PriceListValues,
                     &kServices,
                     "NAZWA",
                     {"Cennik towarów i usług", "Usługa", "Towar", "ryza", "111,00", "136,30"}},
        TemplateCase{"zadania_pracownika.frf",
                     TDMRaporty::Resolver::OrderValues,
                     &kOrders,
                     "NRZLECENIA",
                     {"Zestawienie zleceń", "Pozycje zleceń przypisane pracownikowi", "Projekt",
                      "Gamma Serwis"}},
        TemplateCase{"drukuj_pozycje.frf",
                     TDMRaporty::Resolver::OrderValues,
                     nullptr,
                     nullptr,
                     {"Usługi / Towary", "Typ: Towar", "Nazwa: Papier A4", "Opis: ryza", "biała",
                      "Drukarnia Zefir 00-950 Warszawa Prosta 5 5250000000"}}),
    [](const auto& info) {
        // Builds the case name from the file name, e.g. "zestawienie_zlecen.frf" becomes
        // "zestawieniezlecen".
        QString name = QString::fromLatin1(info.param.file);
        return name.remove(QStringLiteral(".frf")).remove(QLatin1Char('_')).toStdString();
    });

// A template that cannot be opened makes both loading and showing fail. The user gets one message
// that names the full path under raporty/, and no preview window opens.
TEST_F(ReportRun, AMissingTemplateIsShownAndLoggedAndNothingIsPreviewed) {
    EXPECT_FALSE(own.loadTemplate(own.frReport1, QStringLiteral("brak.frf")));
    EXPECT_FALSE(own.showReport(own.frReport1));
    const QString path = programFolder.filePath(QStringLiteral("raporty/brak.frf"));
    expectOneReport(0, QStringLiteral("Nie można otworzyć pliku szablonu raportu „") + path);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A module built without a folder argument looks for templates under the application's own
// directory, even after the working folder has moved elsewhere.
TEST_F(ReportRun, TemplatesLieBesideTheProgramWhateverTheWorkingFolder) {
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    TDMRaporty module(dataModule, options);
    EXPECT_EQ(module.templatePath(QStringLiteral("terminarz.frf")),
              QCoreApplication::applicationDirPath() + QStringLiteral("/raporty/terminarz.frf"));
    // Restores the working folder before `elsewhere` is removed. EXPECT_EQ does not stop the test
    // on failure, so this line always runs.
    QDir::setCurrent(before);
}

TEST_F(ReportRun, ThePreviewShowsThePreparedPagesUntilClosed) {
    detailsOfAllOrders(own);
    ASSERT_TRUE(own.loadTemplate(own.frReport1, QStringLiteral("szczegoly.frf")));
    QString title;
    // When the preview opens as a modal window, this records its title and presses Escape to close
    // it, so showReport can return.
    whenModalShows([&title](QWidget* window) {
        title = window->windowTitle();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    ModalWatchdog watchdog;
    EXPECT_TRUE(own.showReport(own.frReport1));
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(title, QStringLiteral("Podgląd wydruku - Raport_zlecenia"));
}

}  // namespace
