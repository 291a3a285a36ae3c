// The reports page run as a user runs it: filters ticked and chosen, a report's button
// clicked, the preview closed; the prepared pages hold the report's rows and totals.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "calendardatefield.h"
#include "datefield.h"
#include "lookupcombo.h"
#include "modalwindows.h"
#include "reportcatalogue.h"
#include "reportfixture.h"
#include "reportspage.h"
#include "reportstest.h"
#include "tvxutilities.h"
#include "typing.h"
#include "userrights.h"

namespace {

// Builds the reports page and its catalogue over the base fixture's database, with every right
// granted and the lists refreshed before each test. The contractor chooser is a stub that the test
// steers through chosenContractor.
class ReportCatalogueTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        // The issue date is read from the catalogue through a callback rather than copied now, so
        // a date typed into the page later still reaches the report.
        raporty.commonValues().issueDate = [this] { return catalogue.issueDate(); };
        // The stub records the contractor the page passes in and answers with chosenContractor; an
        // empty optional stands for a cancelled chooser.
        catalogue.chooseContractor = [this](qint64 current) -> std::optional<qint64> {
            presetContractor = current;
            return chosenContractor;
        };
        // Everything is granted first; tests about rights narrow or clear them and refresh again.
        rights.grantAll();
        page.resize(1100, 800);
        page.show();
        // Refreshed after the rights are granted, since a refresh is what brings rights changes
        // into the buttons.
        catalogue.refresh();
    }

    // Clicks the button; the preview that comes up is closed. The texts of its pages.
    QStringList runReport(QPushButton* button, Report& report) {
        bool previewed = false;
        // The preview runs modally, so the hook closes it with Escape and lets the click return.
        whenModalShows([&](QWidget* preview) {
            previewed = true;
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        // The button's tab is brought up first, as a user has to do before clicking it.
        page.tabs()->setCurrentWidget(pageOf(button));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(previewed) << button->text().toStdString();
        QStringList texts;
        // Texts of every page in page order, so a list spanning pages reads as one.
        for (const PreparedPage& p : report.prepared().pages) texts << textsOf(p);
        return texts;
    }
    QStringList runFrom(QPushButton* button) { return runReport(button, raporty.frReport1); }
    // The tab whose widget contains the control, or nullptr when none does.
    QWidget* pageOf(QWidget* control) {
        for (int n = 0; n < page.tabs()->count(); ++n)
            if (page.tabs()->widget(n)->isAncestorOf(control)) return page.tabs()->widget(n);
        return nullptr;
    }
    static QStringList orderNumbers(const QStringList& texts) {
        // Only texts that are whole order numbers pass: one digit, a slash, a two-digit month
        // starting with 0, then 2010, as in 3/04/2010.
        static const QRegularExpression number(QStringLiteral("^\\d/0\\d/2010$"));
        return texts.filter(number);
    }
    // The four totals after "Razem:".
    static QStringList totals(const QStringList& texts) {
        // For texts ending "Razem:", "200,00", "36,80", "236,80", "140,00" this gives the last
        // four. Without "Razem:" the list is empty, and fewer than four texts after it give fewer.
        const qsizetype at = texts.indexOf(QStringLiteral("Razem:"));
        return at < 0 ? QStringList() : texts.mid(at + 1, 4);
    }
    // A click on a control of a sub-page, which the user brings up first.
    void click(QWidget* control) {
        page.tabs()->setCurrentWidget(pageOf(control));
        // A tick box takes the click on its box or caption, not on the blank beyond them.
        const QPoint at = qobject_cast<QCheckBox*>(control) ? QPoint(6, control->height() / 2)
                                                            : control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }
    void tick(QCheckBox* box) {
        // Clicking an already ticked box would untick it, so only an unticked box is clicked.
        if (!box->isChecked()) click(box);
    }

    // Members are built in declaration order: dates and rights come before the page and catalogue
    // that take them.
    TVXUtilities dates{QLatin1Char('-')};
    UserRights rights;
    ReportsPage page{dates};
    ReportCatalogue catalogue{dataModule, raporty, page, rights, appData.dataFolder()};
    std::optional<qint64> chosenContractor;
    // Stays -1 until the chooser stub is first called.
    qint64 presetContractor = -1;
};

// The order filters of "Zestawienie zleceń", each set as the user sets it.
struct OrderFilterCase {
    const char* name;
    // Sets the filter on the page the way a user would, by clicks and typing.
    std::function<void(ReportsPage&)> set;
    QStringList numbers;
    QStringList totals;  // netto, VAT, brutto, do zapłaty
};

class OrderFilters : public ReportCatalogueTest,
                     public ::testing::WithParamInterface<OrderFilterCase> {};

// Each case sets its filter, runs the orders summary, and compares the order numbers in report
// order and the four totals. No message may be shown.
TEST_P(OrderFilters, ListTheOrdersTheyLetThrough) {
    const OrderFilterCase& c = GetParam();
    c.set(page);
    const QStringList texts = runFrom(page.sbZestawienieZlecen);
    EXPECT_TRUE(texts.contains("Zestawienie zleceń"));
    EXPECT_EQ(orderNumbers(texts), c.numbers);
    EXPECT_EQ(totals(texts), c.totals);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
}

// With no filter, the four orders total 200,00 netto, 36,80 VAT, 236,80 brutto and 140,00 to pay.
// Dropping 4/04/2010, which alone gives 40,00, 0,00, 40,00 and 40,00, leaves 160,00, 36,80, 196,80
// and 100,00, as the date cases expect. Sorting by value reorders the rows but keeps the totals.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderFilters,
    ::testing::Values(
        OrderFilterCase{"None",
                        [](ReportsPage&) {},
                        {"1/03/2010", "2/03/2010", "3/04/2010", "4/04/2010"},
                        {"200,00", "36,80", "236,80", "140,00"}},
        OrderFilterCase{"OrderDateFrom",
                        [](ReportsPage& p) { retypeDate(p.filtrDATAOD->field(), "01032010"); },
                        {"1/03/2010", "2/03/2010", "3/04/2010"},
                        {"160,00", "36,80", "196,80", "100,00"}},
        OrderFilterCase{"BothDatesEmptyKeepOrdersWithTheDate",
                        [](ReportsPage& p) { QTest::mouseClick(p.filtrCBDATA, Qt::LeftButton); },
                        {"1/03/2010", "2/03/2010", "3/04/2010"},
                        {"160,00", "36,80", "196,80", "100,00"}},
        OrderFilterCase{"PaymentDateUpTo",
                        [](ReportsPage& p) {
                            // The date range is switched to the payment deadline before the upper
                            // date is typed.
                            pickFromList(p.filtrZASTOSUJDODATY, "Termin płatności");
                            retypeDate(p.filtrDATADO->field(), "15032010");
                        },
                        {"1/03/2010", "3/04/2010", "4/04/2010"},
                        {"100,00", "13,80", "113,80", "40,00"}},
        OrderFilterCase{"StatusTickedWithNothingChosen",
                        [](ReportsPage& p) { QTest::mouseClick(p.filtrCBSTATUS, Qt::LeftButton); },
                        {},
                        {"0,00", "0,00", "0,00", "0,00"}},
        OrderFilterCase{"Status",
                        [](ReportsPage& p) { pickFromList(p.filtrSTATUS, "Zakończone"); },
                        {"1/03/2010"},
                        {"50,00", "11,50", "61,50", "0,00"}},
        OrderFilterCase{"Kind",
                        [](ReportsPage& p) { pickFromList(p.filtrRODZAJZLECENIA, "Zwykłe"); },
                        {"2/03/2010", "4/04/2010"},
                        {"140,00", "23,00", "163,00", "140,00"}},
        OrderFilterCase{"Service",
                        [](ReportsPage& p) { pickFromList(p.filtrIDUSLUGI, "Papier A4"); },
                        {"1/03/2010", "3/04/2010"},
                        {"60,00", "13,80", "73,80", "0,00"}},
        OrderFilterCase{"Number",
                        [](ReportsPage& p) { type(p.filtrNRZLECENIA, "4/04/2010"); },
                        {"4/04/2010"},
                        {"40,00", "0,00", "40,00", "40,00"}},
        OrderFilterCase{"SortedByValue",
                        [](ReportsPage& p) { pickFromList(p.sortZlecenia, "Wartość zlecenia"); },
                        {"3/04/2010", "4/04/2010", "1/03/2010", "2/03/2010"},
                        {"200,00", "36,80", "236,80", "140,00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Changing a filter's value ticks its box; a filter left alone, like the order kind here, stays
// unticked.
TEST_F(ReportCatalogueTest, ChangingAFilterTicksItsBox) {
    retypeDate(page.filtrDATADO->field(), "01012011");
    EXPECT_TRUE(page.filtrCBDATA->isChecked());
    pickFromList(page.filtrSTATUS, "W realizacji");
    EXPECT_TRUE(page.filtrCBSTATUS->isChecked());
    EXPECT_FALSE(page.filtrCBRODZAJZLECENIA->isChecked());
    type(page.filtrNRZLECENIA, "1");
    EXPECT_TRUE(page.filtrCBNRZLECENIA->isChecked());
    // Typing a report date ticks the box that prints it.
    retypeDate(page.dataRap->field(), "13122026");
    EXPECT_TRUE(page.dataNaRaporcie->isChecked());
}

TEST_F(ReportCatalogueTest, TheChosenContractorIsShownAndFiltersTheOrders) {
    chosenContractor = 3;
    // No contractor has been chosen yet, so the stub is handed 0.
    QTest::mouseClick(page.chooseContractor, Qt::LeftButton);
    EXPECT_EQ(presetContractor, 0);
    EXPECT_TRUE(page.filtrCBKONTRAHENT->isChecked());
    EXPECT_TRUE(page.contractorDetails->toPlainText().contains("Gamma Serwis"));
    EXPECT_EQ(orderNumbers(runFrom(page.sbZestawienieZlecen)),
              (QStringList{"2/03/2010", "3/04/2010"}));
    // Cancelling the chooser keeps the choice.
    chosenContractor.reset();
    QTest::mouseClick(page.chooseContractor, Qt::LeftButton);
    // The second opening starts from contractor 3, and the cancel leaves it in place.
    EXPECT_EQ(presetContractor, 3);
    EXPECT_EQ(page.contractor, 3);
}

TEST_F(ReportCatalogueTest, ReceivablesListUnpaidOrdersInWorkOrDoneWhateverTheFilters) {
    // The status filter is set, yet the receivables still list 4/04/2010 with its 40,00 totals.
    pickFromList(page.filtrSTATUS, "W przygotowaniu");
    const QStringList texts = runFrom(page.sbZestawienieNaleznosci);
    EXPECT_TRUE(texts.contains("Zestawienie należności bieżących (zlecenia niezapłacone)"));
    EXPECT_EQ(orderNumbers(texts), QStringList{"4/04/2010"});
    EXPECT_EQ(totals(texts), (QStringList{"40,00", "0,00", "40,00", "40,00"}));
}

TEST_F(ReportCatalogueTest, EmployeeTasksListTheOrdersAndPositionsOfTheEmployee) {
    ASSERT_TRUE(pickFromList(page.filtrOPIEKUN, "Nowak Jan(E1)"));
    const QStringList texts = runFrom(page.sbZadaniaPracownika);
    EXPECT_TRUE(texts.contains("Zlecenia do wykonania  dla: Nowak Jan(E1)"))
        << texts.join('|').toStdString();
    EXPECT_EQ(orderNumbers(texts), (QStringList{"2/03/2010", "2/03/2010"}))
        << "the order, then its position";
    EXPECT_TRUE(texts.contains("Projekt"));
    EXPECT_FALSE(texts.contains("Druk"));
}

TEST_F(ReportCatalogueTest, EmployeeTasksWithoutAnEmployeeAreRefused) {
    ModalWatchdog watchdog;
    // The employee tasks button sits on the second tab. No preview is expected, so no hook is set
    // and the watchdog must not fire.
    page.tabs()->setCurrentIndex(1);
    QTest::mouseClick(page.sbZadaniaPracownika, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{"Nie wskazano żadnego pracownika."});
    EXPECT_EQ(messages.shown().value(0).title, "Uwaga");
    EXPECT_FALSE(watchdog.fired) << "no preview";
}

TEST_F(ReportCatalogueTest, ContractorsNeverListTheOwnCompany) {
    QStringList texts = runFrom(page.sbKontrahenci);
    for (const char* name : {"Gamma Serwis", "alfa druk", "Beta"})
        EXPECT_TRUE(texts.contains(name));
    // The own company's name appears inside a longer heading text, which the joined string finds
    // but the exact-item match does not.
    EXPECT_TRUE(texts.join('|').contains("Drukarnia Zefir")) << "in the heading";
    EXPECT_FALSE(texts.contains("Drukarnia Zefir")) << "as a row";
    pickFromList(page.filtrRODZAJFIRMY, "Hurtownia");
    texts = runFrom(page.sbKontrahenci);
    EXPECT_TRUE(texts.contains("alfa druk"));
    EXPECT_FALSE(texts.contains("Gamma Serwis"));
    // After this button, Gamma Serwis is listed again, so it lifts the company-kind filter.
    QTest::mouseClick(page.findChild<QToolButton*>("SBBezRodzajuFirmy"), Qt::LeftButton);
    EXPECT_TRUE(runFrom(page.sbKontrahenci).contains("Gamma Serwis"));
}

TEST_F(ReportCatalogueTest, DeadlinesBetweenTheDatesAndOnlyActive) {
    retypeDate(page.filtrDATAODTERMINU->field(), "01032010");
    retypeDate(page.filtrDATADOTERMINU->field(), "31032010");
    QStringList texts = runFrom(page.sbZestawienieTerminow);
    EXPECT_TRUE(texts.contains("Spotkanie z klientem"));
    EXPECT_TRUE(texts.contains("Odbiór"));
    EXPECT_FALSE(texts.contains("Telefon"));
    // The only-active box starts unticked; one click ticks it and drops Odbiór.
    click(page.filtrTYLKOAKTYWNE);
    texts = runFrom(page.sbZestawienieTerminow);
    EXPECT_TRUE(texts.contains("Spotkanie z klientem"));
    EXPECT_FALSE(texts.contains("Odbiór"));
}

TEST_F(ReportCatalogueTest, PriceListByKindAndActivityWithItsTotals) {
    // With only active items, Archiwum is left out.
    click(page.filtrTYLKOAKTYWNE);
    QStringList texts = runFrom(page.raportCennikTowarowUslug);
    EXPECT_TRUE(texts.contains("Papier A4"));
    EXPECT_FALSE(texts.contains("Archiwum"));
    // Picking the kind Druk keeps Papier A4 and drops Druk cyfrowy, so the kind filter does not
    // match on the item's name.
    pickFromList(page.filtrRODZAJUSLUGI, "Druk");
    texts = runFrom(page.raportCennikTowarowUslug);
    EXPECT_TRUE(texts.contains("Papier A4"));
    EXPECT_FALSE(texts.contains("Druk cyfrowy"));
    EXPECT_TRUE(texts.contains("10,00")) << texts.join('|').toStdString();
}

TEST_F(ReportCatalogueTest, DetailsRunTwiceGiveTheSameAndLeaveTheListsAsTheyWere) {
    // The positions list is given its own fragments, sort column and order; running the details
    // report must leave all three as they were.
    dataModule.queryParam(ListId::Pozycje) = {{"AND IDZLECENIA=77", "AND X=1"}, "PNAZWA", false};
    const TqueryParam before = dataModule.queryParam(ListId::Pozycje);
    tick(page.filtrCBDOLACZPOZYCJE);
    tick(page.filtrCBDOLACZTERMINY);
    tick(page.filtrCBDOLACZHISTORIA);
    const QStringList first = runFrom(page.sbSzczegolyZlecen);
    EXPECT_TRUE(first.contains("Szczegóły zleceń"));
    for (const char* text : {"Projekt", "Spotkanie z klientem", "Rozmowa"})
        EXPECT_TRUE(first.contains(text)) << text;
    // A second run must give exactly the same texts, so the first run must leave nothing behind
    // that changes the next.
    EXPECT_EQ(runFrom(page.sbSzczegolyZlecen), first);
    const TqueryParam& after = dataModule.queryParam(ListId::Pozycje);
    EXPECT_EQ(after.fragments, before.fragments);
    EXPECT_EQ(after.sortColumn, before.sortColumn);
    EXPECT_EQ(after.ascending, before.ascending);
}

TEST_F(ReportCatalogueTest, DetailsOfOneNumberWithThePositionsOfTheChosenService) {
    // A single order number selects the single-order title, Szczegóły zlecenia, instead of
    // Szczegóły zleceń.
    type(page.filtrNRZLECENIA, "2/03/2010");
    tick(page.filtrCBDOLACZPOZYCJE);
    pickFromList(page.filtrIDUSLUGI, "Papier A4");
    // With this box ticked, the chosen service also filters the positions of the order.
    tick(page.filtrCBUSLUGADOPOZYCJI);
    const QStringList texts = runFrom(page.sbSzczegolyZlecen);
    EXPECT_TRUE(texts.contains("Szczegóły zlecenia"));
    EXPECT_TRUE(texts.contains("Druk")) << "position 2 is of service 1";
    EXPECT_FALSE(texts.contains("Projekt")) << "position 1 is of service 2";
}

TEST_F(ReportCatalogueTest, WithoutTheDeadlinesRightTheDetailsHaveNoDeadlines) {
    tick(page.filtrCBDOLACZPOZYCJE);
    tick(page.filtrCBDOLACZTERMINY);
    // jan may read orders, not deadlines.
    rights.load(dataModule, QStringLiteral("jan"));
    catalogue.refresh();
    const QStringList texts = runFrom(page.sbSzczegolyZlecen);
    EXPECT_TRUE(texts.contains("Projekt"));
    EXPECT_FALSE(texts.contains("Spotkanie z klientem"));
}

TEST_F(ReportCatalogueTest, TheDateOfIssueIsPrintedWhenTicked) {
    // Typing the date ticks the print box, and the date is printed with dashes as 13-12-2026.
    retypeDate(page.dataRap->field(), "13122026");
    EXPECT_TRUE(runFrom(page.sbKontrahenci).contains("Wystawiono 13-12-2026"));
    // Unticking the box removes the issue line from every text.
    QTest::mouseClick(page.dataNaRaporcie, Qt::LeftButton);
    EXPECT_FALSE(runFrom(page.sbKontrahenci).join('|').contains("Wystawiono"));
}

TEST_F(ReportCatalogueTest, ButtonsFollowTheRights) {
    // With no rights and a refresh, all seven report buttons are disabled.
    rights.clear();
    catalogue.refresh();
    for (QPushButton* b : {page.sbZestawienieZlecen, page.sbSzczegolyZlecen, page.sbKontrahenci,
                           page.sbZestawienieTerminow, page.raportCennikTowarowUslug,
                           page.sbZestawienieNaleznosci, page.sbZadaniaPracownika})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // Only these three are checked once all rights are back.
    rights.grantAll();
    catalogue.refresh();
    for (QPushButton* b :
         {page.sbZestawienieZlecen, page.sbKontrahenci, page.raportCennikTowarowUslug})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
}

TEST_F(ReportCatalogueTest, AdditionalReportsComeFromTheDataFolder) {
    page.tabs()->setCurrentIndex(2);
    // No raporty.cfg exists yet, so opening an additional report shows the missing-report message.
    QTest::mouseClick(page.openAdditionalReport, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{"Brak raportu. Wskaż żądany raport bądź zamów raport u producenta."});
    QFile cfg(appData.dataFolder() + "/raporty.cfg");
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    // The text holds no Polish letters, so its encoding does not matter here. The refresh then
    // reloads the list with both names, the leading blank trimmed, and selects the first.
    cfg.write("a1, Zestawienie roczne\r\na2,Obroty\r\n");
    cfg.close();
    catalogue.refresh();
    EXPECT_EQ(page.CBraportyPrywatne->count(), 2);
    EXPECT_EQ(page.CBraportyPrywatne->currentText(), "Zestawienie roczne");
}

TEST_F(ReportCatalogueTest, ADatabaseErrorIsReportedWithTheReportsCodeAndNoPreview) {
    // Dropping a column from ZLECENIA makes the orders report fail; the error must be reported
    // with kOrdersCode, and no preview may open.
    run({"ALTER TABLE ZLECENIA DROP NRDOKUMENTU"});
    page.tabs()->setCurrentIndex(0);
    ModalWatchdog watchdog;
    QTest::mouseClick(page.sbZestawienieZlecen, Qt::LeftButton);
    expectOneReport(ReportCatalogue::kOrdersCode);
    EXPECT_FALSE(watchdog.fired) << "no preview";
}

}  // namespace
