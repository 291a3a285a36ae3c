/*
 * Tests the orders list on the main window through the OrderListTest fixture: column titles,
 * alignments and display forms, the colours of numbers and statuses, sorting by title clicks, the
 * date range typed, cleared or picked in a calendar, the filter bar, the find dialog and deleting
 * an order with its children. Each test seeds rows with addOrders or run, calls showOrders, then
 * drives the widgets as a user would. It then checks the model's data, the query state's
 * fragments, the order numbers listed and the messages recorded. The fragments the tests check are
 * kept by index: 1 holds the date range, 2 the kind, 3 the status and 4 the unpaid condition.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "calendardatefield.h"
#include "datefield.h"
#include "editingbar.h"
#include "finddialog.h"
#include "listfinder.h"
#include "lookupcombo.h"
#include "orderdeletion.h"
#include "orderlisttest.h"
#include "qtprinters.h"
#include "typing.h"

namespace {

// One order, so every cell is read from row 0; the titles are compared in order, and streaming the
// index on failure shows which column moved.
TEST_F(OrderListTest, ShowsItsSeventeenColumnsWithTitlesAlignmentAndDisplayForms) {
    addOrders({{1, "1/03/2010", 5, "20100301", 20100315}});
    showOrders();
    const QStringList titles{"Nr zlecenia",   "LP",
                             "Data zlec.",    "Status",
                             "Nazwa",         "Rodzaj",
                             "Zleceniodawca", "Odpowiedzialny",
                             "Nazwa usługi",  "Termin realiz.",
                             "Zrealizowano",  "Netto",
                             "VAT",           "Brutto",
                             "Zapł?",         "Termin płat.",
                             "Do zapłaty"};
    ASSERT_EQ(model().columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(model().headerData(c, Qt::Horizontal).toString(), titles[c]) << c;

    // Index into row 0, the only row the list holds.
    const auto cell = [this](int column) { return model().index(0, column); };
    const QString sep = main().utilities().dateSeparator();
    // The stored 20100301 is shown as day, month and year joined by the utilities' date separator;
    // status 5 is shown as "W realizacji".
    EXPECT_EQ(cell(2).data().toString(), "01" + sep + "03" + sep + "2010");
    EXPECT_EQ(cell(3).data().toString(), QStringLiteral("W realizacji"));
    EXPECT_EQ(cell(10).data().toString(), QString());  // no completion date
    // Amounts with the system's decimal separator, as the program formats them.
    EXPECT_EQ(cell(13).data().toString(),
              QStringLiteral("10") + QLocale::system().decimalPoint() + QStringLiteral("00"));
    // Only the horizontal bits are compared, since the alignment role may also carry vertical
    // flags: the number is centred, the amounts are right-aligned and the text is left-aligned.
    EXPECT_EQ(cell(0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(
        cell(13).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);
    EXPECT_EQ(cell(4).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
}

// The red number of an unfinished order whose deadline is near, today being 10-03-2010.
struct RedCase {
    // Also the suffix of the generated test name.
    const char* name;
    // Status code stored in the order.
    int statu;
    // Deadline as yyyymmdd, 0 for none.
    int termin;
    // Written into the dataWstecznaMin option before the list is shown.
    int daysBackLimit;
    // Whether the number in column 0 is expected red.
    bool red;
};

class RedNumber : public OrderListTest, public ::testing::WithParamInterface<RedCase> {};

TEST_P(RedNumber, FollowsTheReminderRange) {
    const RedCase& c = GetParam();
    // Stored before showOrders so the list reads it when it fills.
    storeOptions([&c](TconfigPP& o) { o.dataWstecznaMin = c.daysBackLimit; });
    addOrders({{1, "1", c.statu, "20100301", c.termin}});
    showOrders();
    // An uncoloured cell gives an invalid variant, which the check counts as not red.
    const QVariant colour = model().index(0, 0).data(Qt::ForegroundRole);
    EXPECT_EQ(colour.isValid() && colour.value<QColor>() == QColor(Qt::red), c.red);
}

// From 10-03, a deadline on 17-03 is seven days on and red, while 18-03 is not. Status 6 stays
// black even when due. With limit 0, an order overdue since 2009 is still red. With limit 3, 07-03
// (three days back) is red and 06-03 is not.
INSTANTIATE_TEST_SUITE_P(Cases, RedNumber,
                         ::testing::Values(RedCase{"InSevenDays", 5, 20100317, 0, true},
                                           RedCase{"InEightDays", 5, 20100318, 0, false},
                                           RedCase{"NoDeadline", 5, 0, 0, false},
                                           RedCase{"Finished", 6, 20100312, 0, false},
                                           RedCase{"InPreparationLongOverdue", 4, 20090101, 0,
                                                   true},
                                           RedCase{"ThreeDaysAgoWithLimit3", 5, 20100307, 3, true},
                                           RedCase{"FourDaysAgoWithLimit3", 5, 20100306, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Statuses 4, 5, 6 and 7 give blue, dark green (0,128,0), black and red in column 3; column 4 gets
// no foreground role at all.
TEST_F(OrderListTest, TheStatusColumnIsColouredByStatus) {
    addOrders({{1, "1", 4}, {2, "2", 5}, {3, "3", 6}, {4, "4", 7}});
    showOrders();
    const QList<QColor> expected{Qt::blue, QColor(0, 128, 0), Qt::black, Qt::red};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model().index(row, 3).data(Qt::ForegroundRole).value<QColor>(), expected[row])
            << row;
    EXPECT_FALSE(model().index(0, 4).data(Qt::ForegroundRole).isValid());
}

// The names are given out of order, so sorting by Nazwa gives a different order from sorting by
// Netto.
TEST_F(OrderListTest, ATitleClickSortsAndASecondClickOnItTurnsTheDirection) {
    addOrders({{1, "A", 4, "20100301", 0, "Beta"},
               {2, "B", 4, "20100302", 0, "Alfa"},
               {3, "C", 4, "20100303", 0, "Gamma"}});
    showOrders();
    QHeaderView* header = grid().horizontalHeader();
    const auto click = [header](int column) { clickColumnTitle(header, column); };

    // The first click on a new title sorts ascending on its field, ZNETTO.
    click(11);  // Netto: 10, 20, 30
    EXPECT_EQ(state().sortColumn, "ZNETTO");
    EXPECT_TRUE(state().ascending);
    EXPECT_EQ(numbers(), (QStringList{"A", "B", "C"}));
    click(11);
    EXPECT_FALSE(state().ascending);
    EXPECT_EQ(numbers(), (QStringList{"C", "B", "A"}));
    // A new column keeps the descending direction: Gamma, Beta, Alfa gives C, A, B.
    click(4);  // Nazwa keeps the direction
    EXPECT_EQ(state().sortColumn, "ZNAZWA");
    EXPECT_FALSE(state().ascending);
    EXPECT_EQ(numbers(), (QStringList{"C", "A", "B"}));
    // The sorted column's title turns white; the one left behind goes back to black.
    EXPECT_EQ(model().headerData(4, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::white));
    EXPECT_EQ(model().headerData(11, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));
}

// The date range fields as the user types them and leaves them with Enter.
struct RangeCase {
    const char* name;
    // Typed into the field after it is emptied.
    const char* from;  // the digits typed, none for an emptied field
    const char* to;
    // Expected lower bound as yyyymmdd, 0 when the field is empty.
    int fromValue;
    // Expected upper bound, 99999999 when the field is empty.
    int toValue;
};

class DateRange : public OrderListTest, public ::testing::WithParamInterface<RangeCase> {};

// The range is applied by Enter in the "to" field.
TEST_P(DateRange, BecomesTheFragmentsOfBothLists) {
    const RangeCase& c = GetParam();
    showOrders();
    retypeDate(main().findChild<DateField*>("filtrOd"), QString::fromLatin1(c.from));
    auto* to = main().findChild<DateField*>("filtrDo");
    retypeDate(to, QString::fromLatin1(c.to));
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(state().fragments[1], QStringLiteral("AND DATAZLECENIA >= %1 AND DATAZLECENIA <= %2")
                                        .arg(c.fromValue)
                                        .arg(c.toValue));
    // The same bounds reach the global deadline list, on DATATERMINU.
    EXPECT_EQ(windows->dataModule.queryParam(ListId::TerminarzGlobalny).fragments[1],
              QStringLiteral("AND DATATERMINU >= %1 AND DATATERMINU <= %2")
                  .arg(c.fromValue)
                  .arg(c.toValue));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// An empty field yields the open bound 0 or 99999999. "31022010" passes as 20100231, since the day
// is never checked against the calendar.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateRange,
    ::testing::Values(RangeCase{"Both", "01032010", "31032010", 20100301, 20100331},
                      RangeCase{"EmptyTo", "01032010", "", 20100301, 99999999},
                      RangeCase{"EmptyFrom", "", "31032010", 0, 20100331},
                      RangeCase{"NoCalendarCheck", "31022010", "", 20100231, 99999999}),
    [](const auto& info) { return std::string(info.param.name); });

// The main window shown and active, so that Tab moves the focus as it does on screen.
class DateRangeKeys : public OrderListTest {
protected:
    void SetUp() override {
        OrderListTest::SetUp();
        // Orders dated 01-03, 20-03 and 05-04, so each bound of a range leaves out a different
        // order.
        addOrders({{1, "1", 4, "20100301"}, {2, "2", 4, "20100320"}, {3, "3", 4, "20100405"}});
        showOrders();
        main().show();
        main().activateWindow();
        // An ASSERT in SetUp ends the test before its body if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }
    DateField* from() { return main().findChild<DateField*>("filtrOd"); }
    DateField* to() { return main().findChild<DateField*>("filtrDo"); }
};

// The range 10-03 to 31-03 leaves only order 2. Tab out of the emptied "from" field applies at
// once and brings back order 1. Enter in the emptied "to" field brings back order 3.
TEST_F(DateRangeKeys, ARangeClearedWithTheKeyboardShowsEveryOrderAgain) {
    retypeDate(from(), "10032010");
    QTest::keyClick(from(), Qt::Key_Tab);
    retypeDate(to(), "31032010");
    QTest::keyClick(to(), Qt::Key_Return);
    EXPECT_EQ(numbers(), QStringList{"2"});

    retypeDate(from(), "");
    QTest::keyClick(from(), Qt::Key_Tab);
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
    retypeDate(to(), "");
    QTest::keyClick(to(), Qt::Key_Return);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(state().fragments[1], "AND DATAZLECENIA >= 0 AND DATAZLECENIA <= 99999999");
}

// A valid "from" of 10-03 leaves orders 2 and 3. Typing "0103" then gives one incomplete-date
// message for the field titled "Filtr na datę". The old bounds and the focus both stay.
TEST_F(DateRangeKeys, AHalfTypedDateIsRefusedAndTheRangeStays) {
    retypeDate(from(), "10032010");
    QTest::keyClick(from(), Qt::Key_Return);
    ASSERT_EQ(numbers(), (QStringList{"2", "3"}));

    retypeDate(from(), "0103");
    QTest::keyClick(from(), Qt::Key_Return);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              CalendarDateField::incompleteMessage(QStringLiteral("Filtr na datę")));
    EXPECT_EQ(numbers(), (QStringList{"2", "3"}));
    EXPECT_EQ(state().fragments[1], "AND DATAZLECENIA >= 20100310 AND DATAZLECENIA <= 99999999");
    EXPECT_EQ(QApplication::focusWidget(), from());
}

// The click lands 6 pixels inside the right edge at mid-height, on the arrow. The calendar must be
// exposed before keys reach it.
TEST_F(DateRangeKeys, ADayChosenInTheCalendarWithTheKeysIsApplied) {
    auto* picker = main().findChild<QDateEdit*>("DTPFiltrOd");
    // The drop-down arrow opens the calendar.
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      QPoint(picker->width() - 6, picker->height() / 2));
    QCalendarWidget* calendar = picker->calendarWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    // Today is 10-03-2010: ten days on.
    for (int day = 0; day < 10; ++day) QTest::keyClick(calendar->focusWidget(), Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget(), Qt::Key_Return);
    // Enter writes the day into the "from" field and applies it: 20-03 leaves orders 2 and 3.
    EXPECT_EQ(from()->dateText(), main().utilities().DateToText(QDate(2010, 3, 20)));
    EXPECT_EQ(numbers(), (QStringList{"2", "3"}));
}

TEST_F(DateRangeKeys, ADateTypedInThePickerCountsWhenThePickerIsLeftButPassingThroughDoesNot) {
    auto* picker = main().findChild<QDateEdit*>("DTPFiltrDo");
    // Tab from the "to" field must land on its picker, or every later step would test the wrong
    // widget.
    const auto tabIntoPicker = [this, picker] {
        QTest::mouseClick(to(), Qt::LeftButton);
        QTest::keyClick(to(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), picker);
    };
    tabIntoPicker();
    // Leaving the picker by a click elsewhere, with nothing typed, keeps the field's empty mask
    // and all three orders.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton);
    EXPECT_EQ(to()->dateText(), main().utilities().EmptyDateMask());
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3"}));

    tabIntoPicker();
    // The typed 21 replaces the selected day, giving 21-03-2010; on Enter only orders dated up to
    // then stay.
    QTest::keyClicks(picker, "21");  // the day of 10-03-2010, selected on entering
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(to()->dateText(), main().utilities().DateToText(QDate(2010, 3, 21)));
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
}

TEST_F(OrderListTest, OrdersWithoutADateLeaveTheListOnceARangeIsApplied) {
    // "NULL" leaves order 2 without an order date.
    addOrders({{1, "1", 4, "20100301"}, {2, "2", 4, "NULL"}});
    showOrders();
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
    // Enter in the empty field applies the range.
    QTest::keyClick(main().findChild<DateField*>("filtrOd"), Qt::Key_Return);
    // The applied range 0 to 99999999 compares against a NULL date, and an SQL comparison with
    // NULL is never true, so order 2 leaves.
    EXPECT_EQ(numbers(), QStringList{"1"});
}

TEST_F(OrderListTest, ADatePickedInTheCalendarIsWrittenIntoItsFieldAndApplied) {
    addOrders({{1, "1", 4, "20100301"}, {2, "2", 4, "20100320"}});
    showOrders();
    auto* picker = main().findChild<QDateEdit*>("DTPFiltrOd");
    QCalendarWidget* calendar = picker->calendarWidget();
    // The calendar's own selection is set first, so that the current index of its day view is that
    // day's cell.
    calendar->setSelectedDate(QDate(2010, 3, 10));
    QWidget* days = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    // The cell of the selected day, clicked with the mouse.
    auto* view = static_cast<QAbstractItemView*>(days);
    const QRect cell = view->visualRect(view->currentIndex());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(main().findChild<DateField*>("filtrOd")->dateText(),
              main().utilities().DateToText(QDate(2010, 3, 10)));
    // 10-03 as the lower bound drops the order of 01-03.
    EXPECT_EQ(numbers(), QStringList{"2"});
}

TEST_F(OrderListTest, TheFilterBarNarrowsByKindStatusAndUnpaid) {
    // Orders 1 and 4 are the only rows left under kUnpaidCondition, so neither order 2 nor order 3
    // passes it.
    addOrders({{1, "1", 4, "20100301", 0, "a", "N", 50, 0},
               {2, "2", 5, "20100301", 0, "b", "T", 50, 0},
               {3, "3", 5, "20100301", 0, "c", "N", 0, 0},
               {4, "4", 6, "20100301", 0, "d", "N", 20, 0}});
    showOrders();
    // Status key 5 keeps orders 2 and 3.
    filterBar().status()->setKey(5);
    filterBar().applyFilter();
    EXPECT_EQ(numbers(), (QStringList{"2", "3"}));
    EXPECT_EQ(state().fragments[3], "AND STATU=5");

    // Combined with status 5, the unpaid condition leaves no rows.
    filterBar().unpaidOnly()->click();
    EXPECT_EQ(numbers(), QStringList{});
    // This button empties the status choice, which clears fragment 3 while fragment 4 stays.
    filterBar().findChild<QToolButton*>("SpeedButton21")->click();
    EXPECT_TRUE(filterBar().status()->currentText().isEmpty());
    EXPECT_EQ(numbers(), (QStringList{"1", "4"}));
    EXPECT_EQ(state().fragments[4], OrderFilterBar::kUnpaidCondition);
    EXPECT_TRUE(state().fragments[3].isEmpty());
}

TEST_F(OrderListTest, TheKindLookupListsTheOrderKindsAndFiltersByItsKey) {
    // A dictionary row of kind RDZLE with key 501 becomes the lookup's entry "Druk cyfrowy".
    run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (501, 'RDZLE', 'Druk cyfrowy')"});
    addOrders({{1, "1", 4, "20100301", 0, "a", "N", 0, 501}, {2, "2", 4}});
    showOrders();
    LookupCombo* kind = filterBar().kind();
    const int index = kind->findText(QStringLiteral("Druk cyfrowy"));
    ASSERT_GE(index, 0);
    kind->setCurrentIndex(index);
    // The signal is emitted directly, standing for the user confirming the choice; only order 1
    // has kind 501.
    emit kind->choiceConfirmed();
    EXPECT_EQ(state().fragments[2], "AND RDZLE=501");
    EXPECT_EQ(numbers(), QStringList{"1"});
}

// Search with the find dialog.
class OrderSearch : public OrderListTest {
protected:
    void SetUp() override {
        OrderListTest::SetUp();
        // Statuses 4, 6 and 6, so the status text matches row 0 once and rows 1 and 2 twice.
        addOrders({{1, "1", 4, "20100301", 0, "Ulotki"},
                   {2, "2", 6, "20100301", 0, "Plakaty"},
                   {3, "3", 6, "20100301", 0, "Wizytówki"}});
        showOrders();
        // Opening the finder starts the search from the first row.
        windows->orderList->finder().open();
    }
    ListSearch::Result find(const QString& text) {
        return windows->orderList->finder().findNext(text);
    }
};

TEST_F(OrderSearch, FoldsOnlyAsciiLettersAndFindsAcrossColumns) {
    // Each Found moves on from the current row: first to row 1, then to row 2.
    EXPECT_EQ(find(QStringLiteral("zakończone")), ListSearch::Result::Found);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(find(QStringLiteral("zakończone")), ListSearch::Result::Found);
    EXPECT_EQ(currentRow(), 2);

    windows->orderList->finder().open();
    // Ń is not an ASCII letter, so it is not folded and the uppercase text matches nothing. The
    // search shows the not-found message and returns to row 0.
    EXPECT_EQ(find(QStringLiteral("ZAKOŃCZONE")), ListSearch::Result::NotFound);
    EXPECT_EQ(messages.texts(), QStringList{ListFinder::kNotFoundMessage});
    EXPECT_EQ(currentRow(), 0);

    // "Nazwa" follows "Status" without a separator.
    windows->orderList->finder().open();
    EXPECT_EQ(find(QStringLiteral("w przygotowaniuulot")), ListSearch::Result::Found);
    EXPECT_EQ(currentRow(), 0);
}

TEST_F(OrderSearch, AfterTheEndTheNextRequestStartsFromTheSecondRow) {
    // A NotFound leaves the current row at 0, and the next search starts after it.
    EXPECT_EQ(find(QStringLiteral("nigdzie")), ListSearch::Result::NotFound);
    EXPECT_EQ(currentRow(), 0);
    // Only the first row matches, and the search goes on after it, every time, until the
    // dialog is opened again.
    EXPECT_EQ(find(QStringLiteral("ulotki")), ListSearch::Result::NotFound);
    EXPECT_EQ(find(QStringLiteral("ulotki")), ListSearch::Result::NotFound);
    windows->orderList->finder().open();
    EXPECT_EQ(find(QStringLiteral("ulotki")), ListSearch::Result::Found);
    EXPECT_EQ(currentRow(), 0);
}

TEST_F(OrderSearch, TheBarOpensTheDialogOnTheFirstRow) {
    // Row 2 is selected first, to show that the bar's button moves the list back to row 0.
    grid().selectRow(2);
    main().editingBar().szukaj->click();
    FindDialog* dialog = windows->orderList->finder().dialog();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(currentRow(), 0);
    dialog->textField()->setText(QStringLiteral("plakaty"));
    // The dialog's button moves both the finder's row and the grid's current index to the match.
    dialog->findNextButton()->click();
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(grid().currentIndex().row(), 1);
    dialog->close();
}

// Deleting an order with what hangs on it.
class OrderDeletion : public OrderListTest {
protected:
    void SetUp() override {
        OrderListTest::SetUp();
        // Two orders, each given one position, one deadline and one history row, all keyed by the
        // order's id.
        addOrders({{1, "1"}, {2, "2"}});
        QStringList children;
        for (int order : {1, 2})
            children << QStringLiteral(
                            "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI) "
                            "VALUES (%1, %1, 0)")
                            .arg(order)
                     << QStringLiteral(
                            "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, "
                            "AKT) VALUES (%1, %1, 20100312, 'T')")
                            .arg(order)
                     << QStringLiteral(
                            "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, NAZWA) "
                            "VALUES (%1, %1, 'Telefon')")
                            .arg(order);
        run(children);
    }
    // Rows of each table that belong to order 1, then to order 2.
    QList<qint64> counts() {
        // A separate connection opened through fresh, so the counts show only what was committed.
        TFIBDatabase database;
        fresh.connect(database);
        QList<qint64> result;
        for (const char* table : {"ZLECENIA", "POZYCJE", "TERMINY", "HISTORIA"})
            for (int order : {1, 2})
                result << committedValue(database, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE "
                                                                  "IDZLECENIA=%2")
                                                       .arg(QLatin1String(table))
                                                       .arg(order))
                              .asInteger();
        // Disconnected so the connection is not kept past the count.
        database.setConnected(false);
        return result;
    }
};

TEST_F(OrderDeletion, AsksThenDeletesTheOrderWithItsChildren) {
    showOrders();
    // Declining the question must leave all eight rows.
    messages.answerNext(false);
    main().editingBar().usun->click();
    EXPECT_EQ(messages.texts(), QStringList{"Czy na pewno usunąć zaznaczoną pozycję?"});
    EXPECT_EQ(counts(), (QList<qint64>{1, 1, 1, 1, 1, 1, 1, 1}));

    messages.answerNext(true);
    main().editingBar().usun->click();
    // Order 1 and its three children are gone, while order 2 keeps all of its rows.
    EXPECT_EQ(counts(), (QList<qint64>{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(numbers(), QStringList{"2"});
}

TEST_F(OrderDeletion, WithoutTheQuestionOptionItDeletesAtOnce) {
    // With the question option off, the delete runs without a message.
    storeOptions([](TconfigPP& o) { o.pytajPrzedKasowaniem = false; });
    showOrders();
    main().SBUsunClick();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(counts(), (QList<qint64>{0, 1, 0, 1, 0, 1, 0, 1}));
}

// A failure anywhere leaves the order and all its children.
struct FailureCase {
    const char* name;
    // Table that gets a trigger failing every delete.
    const char* table;
    // Code expected in brackets in the first new line of the error log.
    qint64 code;
};

class OrderDeletionFailure : public OrderDeletion,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OrderDeletionFailure, LeavesEverythingAsItWas) {
    const FailureCase& c = GetParam();
    // Every delete on the chosen table raises NIE_WOLNO before any row is removed.
    run({"CREATE EXCEPTION NIE_WOLNO 'Nie wolno'",
         QStringLiteral("CREATE TRIGGER BLOKADA FOR %1 BEFORE DELETE AS BEGIN EXCEPTION "
                        "NIE_WOLNO; END")
             .arg(QLatin1String(c.table))});
    storeOptions([](TconfigPP& o) { o.pytajPrzedKasowaniem = false; });
    showOrders();
    // The log already holds what the start-up wrote (the upgrade of a new database).
    const qsizetype before = appData.errorLogLines().size();
    // All eight counts staying at 1 shows that no part of the deletion was committed, even when
    // the order row's own delete fails.
    EXPECT_FALSE(deleteCurrentOrder(windows->dataModule, false));
    EXPECT_EQ(counts(), (QList<qint64>{1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    const QStringList log = appData.errorLogLines().mid(before);
    ASSERT_FALSE(log.isEmpty());
    // Only the first new log line must carry the formatted code.
    EXPECT_TRUE(log[0].contains("[" + errorlog::formatCode(c.code) + "]")) << log[0].toStdString();
    // The transaction must not be left open after the failure.
    EXPECT_FALSE(windows->dataModule.DBFTransaction.isActive());
}

// A failure on the order row logs kOrderDeleteErrorCode; a failure on its history logs
// kOrderChildrenDeleteErrorCode.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderDeletionFailure,
    ::testing::Values(FailureCase{"TheOrder", "ZLECENIA", kOrderDeleteErrorCode},
                      FailureCase{"ItsHistory", "HISTORIA", kOrderChildrenDeleteErrorCode}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
