// The start page's order summary and the sums window over a database of the test's own,
// today being 10-03-2010.
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "datamoduletest.h"
#include "ordersummary.h"
#include "tfsumy.h"

namespace {

class OrderSummary : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        // Fixing the panel's clock ties the month, year and overdue lines to March 2010 whatever
        // day the test runs.
        panel.setClock([] { return QDate(2010, 3, 10); });
    }
    // Dates are integers such as 20100320. The brutto amount fills both NETTO and BRUTTO with VAT
    // 0, and the id also serves as LP.
    void addOrder(int id, int statu, int realizacja, double brutto, double dozaplaty,
                  int terminplat, char paid) {
        run({QStringLiteral("INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, STATU, "
                            "DATAREALIZACJI, NETTO, VAT, BRUTTO, DOZAPLATY, TERMINPLAT, "
                            "CZYZAPLACONO) VALUES (%1, %1, 1, %2, %3, %4, 0, %4, %5, %6, '%7')")
                 .arg(id)
                 .arg(statu)
                 .arg(realizacja)
                 .arg(brutto)
                 .arg(dozaplaty)
                 .arg(terminplat)
                 .arg(QLatin1Char(paid))});
    }
    QStringList lines() const {
        QStringList texts;
        // Reads kLineCount lines, so a line added to the panel also enters the comparison.
        for (int n = 0; n < OrderSummaryPanel::kLineCount; ++n) texts << panel.lineText(n);
        return texts;
    }

    OrderSummaryPanel panel{dataModule};
};

TEST_F(OrderSummary, CountsAndSumsEachLineByItsRule) {
    addOrder(1, 4, 0, 0, 30, 20100320, 'N');     // owed, due later
    addOrder(2, 4, 0, 0, 0, 0, 'N');             // nothing owed
    addOrder(3, 5, 0, 0, 100, 0, 'N');           // owed without a payment date: overdue
    addOrder(4, 6, 20100331, 100, 0, 0, 'N');    // finished on the last day of the month
    addOrder(5, 6, 20100115, 50.5, 20, 0, 'T');  // this year, paid
    addOrder(6, 6, 20091231, 70, 0, 0, 'N');     // last year
    addOrder(7, 6, 0, 80, 0, 0, 'N');            // never finished on a day
    addOrder(8, 7, 0, 0, 500, 20100301, 'N');    // cancelled: never owed
    panel.refresh();
    expectNoReport();
    // Orders 1 and 2 have status 4, and order 3 has 5. The month has only order 4 (100). The year
    // has orders 4 and 5: 100+50.5=150.50. Current debts are orders 1 and 3: 30+100=130, because
    // order 5 is paid and order 8 cancelled. Only order 3 is overdue, since order 1 is due on
    // 20100320, after today.
    EXPECT_EQ(lines(), (QStringList{"Zleceń w przygotowaniu: 2", "Zleceń w trakcie realizacji: 1",
                                    "Zleceń zakończonych w tym miesiacu: 1, na kwotę 100,00",
                                    "Zleceń zakończonych w tym roku: 2, na kwotę 150,50",
                                    "Ilość należności bieżących: 2, w kwocie 130,00",
                                    "W tym należności przeterminowanych: 1, w kwocie 100,00"}));
    // The overdue line is red because its count is above zero.
    EXPECT_TRUE(panel.lineIsRed(5));
}

TEST_F(OrderSummary, WithoutOrdersShowsZerosInBlack) {
    panel.refresh();
    EXPECT_EQ(lines(), (QStringList{"Zleceń w przygotowaniu: 0", "Zleceń w trakcie realizacji: 0",
                                    "Zleceń zakończonych w tym miesiacu: 0, na kwotę 0,00",
                                    "Zleceń zakończonych w tym roku: 0, na kwotę 0,00",
                                    "Ilość należności bieżących: 0, w kwocie 0,00",
                                    "W tym należności przeterminowanych: 0, w kwocie 0,00"}));
    // With zero overdue, the line stays black.
    EXPECT_FALSE(panel.lineIsRed(5));
}

TEST_F(OrderSummary, AFailureStopsAtItsLineAndIsReportedWithTheCode) {
    addOrder(1, 4, 0, 0, 0, 0, 'N');
    // Dropping the column makes the month line's query fail.
    run({"ALTER TABLE ZLECENIA DROP DATAREALIZACJI"});
    panel.refresh();
    expectOneReport(OrderSummaryPanel::kErrorCode);
    // The line before the failing one is still filled.
    EXPECT_EQ(panel.lineText(1), QStringLiteral("Zleceń w trakcie realizacji: 0"));
    // The failing line keeps its XXX and YYY placeholders.
    EXPECT_EQ(panel.lineText(2),
              QStringLiteral("Zleceń zakończonych w tym miesiacu: XXX, na kwotę YYY"));
}

class ColumnSums : public OrderSummary {
protected:
    QString cell(int row, int column) {
        QTableWidgetItem* item = sumy.grid()->item(row, column);
        // A missing item reads as an empty string, so an empty grid can be checked without a null
        // item.
        return item ? item->text() : QString();
    }
    TfSumy sumy{dataModule};
};

TEST_F(ColumnSums, OfTheOrdersFollowTheListsFilter) {
    addOrder(1, 4, 0, 10, 1, 0, 'N');
    addOrder(2, 4, 0, 20.25, 2, 0, 'N');
    addOrder(3, 5, 0, 40, 4, 0, 'N');
    TqueryParam& filter = dataModule.queryParam(ListId::Zlecenia);
    // Five empty fragments, then fragment 1 keeps status 4, which leaves orders 1 and 2.
    filter.fragments = QStringList(5, QString());
    filter.fragments[1] = QStringLiteral("AND STATU = 4");
    ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    // All rows are fetched so recordCount gives the full count, 2.
    dataModule.DBFZlecenia.fetchAll();

    sumy.showSums(TfSumy::List::Orders);
    EXPECT_EQ(sumy.windowTitle(), QStringLiteral("Sumy dla tabeli Zlecenia"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("Ilość rekordów"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("Do zapłaty"));
    EXPECT_EQ(cell(1, 0), QString::number(dataModule.DBFZlecenia.recordCount()) + " ");
    EXPECT_EQ(cell(1, 0), QStringLiteral("2 "));
    // 10+20.25 gives 30,25. The cells end in a space.
    EXPECT_EQ(cell(1, 1), QStringLiteral("30,25 "));  // netto
    EXPECT_EQ(cell(1, 3), QStringLiteral("30,25 "));  // brutto
    // 1+2 to pay gives 3,00.
    EXPECT_EQ(cell(1, 4), QStringLiteral("3,00 "));
    EXPECT_TRUE(sumy.isVisible());
}

TEST_F(ColumnSums, OfTheServicesCountOnlyActiveOnesWhileAskedTo) {
    run(
        {"INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, ILOSC, AKT) VALUES (1, 2, 'A', 10, "
         "3, 'T')",
         "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, ILOSC, AKT) VALUES (2, 2, 'B', 5, 1, "
         "'N')"});
    // Only service 1 is active, so the count is 1 and the quantity 3,00.
    dataModule.setOnlyActive(true);
    sumy.setServicesCaption(QStringLiteral("Usługi / Towary"));
    sumy.showSums(TfSumy::List::Services);
    EXPECT_EQ(sumy.windowTitle(), QStringLiteral("Sumy dla tabeli: Usługi / Towary"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("Ilość"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1 "));
    EXPECT_EQ(cell(1, 4), QStringLiteral("3,00 "));
}

TEST_F(ColumnSums, OfAListWithoutAmountsAreItsRowCount) {
    // The own company (key 1) is no contractor of the list.
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (2, 'Lipa')",
         "INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (3, 'Dąb')"});
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    sumy.showSums(TfSumy::List::Contractors);
    EXPECT_EQ(sumy.windowTitle(), QStringLiteral("Sumy dla tabeli Kontrahenci"));
    // A list without amounts gets a single count column.
    EXPECT_EQ(sumy.grid()->columnCount(), 1);
    EXPECT_EQ(cell(1, 0), QStringLiteral("2 "));
    // Escape on the grid closes the window.
    QTest::keyClick(sumy.grid(), Qt::Key_Escape);
    EXPECT_FALSE(sumy.isVisible());
}

TEST_F(ColumnSums, WithoutAListShowThePrompt) {
    sumy.showSums(TfSumy::List::None);
    EXPECT_EQ(sumy.windowTitle(),
              QStringLiteral("Włącz odpowiednią tabelę i ponownie kliknij \"Przelicz sumy\""));
    EXPECT_EQ(sumy.grid()->columnCount(), 1);
    // The prompt window has no count in its cell.
    EXPECT_EQ(cell(1, 0), QString());
}

}  // namespace
