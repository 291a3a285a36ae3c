// The main window's list of all deadlines as the program wires it: which deadlines the
// only-active box and the date range leave, the look at a deadline's order also when the
// order list's filters leave the order out, editing and deleting from the list with the
// rights they need, and the deadlines of a deleted order.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "datefield.h"
#include "editingbar.h"
#include "listfinder.h"
#include "lookupcombo.h"
#include "ordereditortest.h"
#include "orderlisttest.h"
#include "orderoperations.h"
#include "typing.h"
#include "unbuiltcommands.h"

namespace {

// Two orders and four deadlines of type 201: 11 and 12 belong to order 1, and 13 and 14 to order
// 2, with only 12 inactive. By date the list reads 11, 13, 12, 14.
class DeadlineListTest : public OrderListTest {
protected:
    void SetUp() override {
        OrderListTest::SetUp();
        addOrders(
            {{1, "A/2010", 4, "20100301", 0, "Druk"}, {2, "B/2010", 4, "20100215", 0, "Skan"}});
        run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (201, 'RDTER', 'Telefon')"});
        addDeadline(11, 1, 20100305, true, "Zadzwonić");
        addDeadline(12, 1, 20100320, false, "Odebrać");
        addDeadline(13, 2, 20100310, true, "Wysłać");
        addDeadline(14, 2, 20100401, true, "Zapłacić");
    }
    // Each deadline gets type 201 and "Pokój" in INNE. The date is passed as a yyyymmdd integer,
    // and active is stored in AKT as 'T' or 'N'.
    void addDeadline(int id, int order, int date, bool active, const QString& description) {
        run({QStringLiteral("INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, RDTER, "
                            "OPISTERMINU, INNE, AKT) VALUES (%1, %2, %3, 201, '%4', 'Pokój', "
                            "'%5')")
                 .arg(id)
                 .arg(order)
                 .arg(date)
                 .arg(description, active ? QStringLiteral("T") : QStringLiteral("N"))});
    }
    // Logs in, remembers how many log lines start-up wrote, then opens the deadline page from the
    // main window.
    void showDeadlines(const QString& user = QStringLiteral("admin"),
                       const QString& password = QStringLiteral("tulip")) {
        ASSERT_TRUE(startAs(user, password));
        // What the start-up itself logged is not the list's.
        logAtStart = int(appData.errorLogLines().size());
        main().SBTerminarzClick();
    }
    // Log lines written after start-up, so each test sees only the errors of its own steps.
    QStringList loggedSinceStart() { return appData.errorLogLines().mid(logAtStart); }

    TFIBDataSet& deadlines() { return windows->dataModule.DBFTerminarzGlobalny; }
    DataSetTableModel& listModel() { return *main().model(MainList::Deadlines); }
    QTableView& listGrid() { return *main().grid(MainList::Deadlines); }
    // The keys of the list's rows, in order.
    QList<int> keys() {
        // Fetches every row first, so recordCount covers the whole list and not only the rows
        // already fetched.
        deadlines().fetchAll();
        QList<int> shown;
        for (int row = 0; row < deadlines().recordCount(); ++row)
            shown << int(deadlines().value(row, deadlines().fieldIndex("IDTERMINY")).asInteger());
        return shown;
    }
    // Moves the list's dataset to the given deadline; a key that is not found fails the test at
    // once.
    void makeCurrent(int idterminy) {
        ASSERT_TRUE(windows->dataModule.locateInteger(deadlines(), "IDTERMINY", idterminy));
    }
    // The date range as the user leaves its fields.
    void applyRange(const QString& from, const QString& to) {
        // Keeps only the digits, since typing fills the date field's mask. "06-03-2010" becomes
        // "06032010", and the blank "  -  -    " becomes nothing, which leaves the field empty.
        const auto digits = [](const QString& date) {
            QString typed;
            for (const QChar c : date)
                if (c.isDigit()) typed += c;
            return typed;
        };
        retypeDate(main().findChild<DateField*>("filtrOd"), digits(from));
        auto* last = main().findChild<DateField*>("filtrDo");
        retypeDate(last, digits(to));
        // Return in the second date field applies the range.
        QTest::keyClick(last, Qt::Key_Return);
    }
    QCheckBox* onlyActive() { return main().findChild<QCheckBox*>("CBTylkoAktywne"); }
    // Counts through a separate connection and committed reads, so it sees only what the program
    // has committed.
    int stored(const QString& condition) {
        TFIBDatabase database;
        fresh.connect(database);
        const int n =
            int(committedValue(database, "SELECT COUNT(*) FROM TERMINY WHERE " + condition)
                    .asInteger());
        database.setConnected(false);
        return n;
    }
    void expectNothingReported() {
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(loggedSinceStart().isEmpty()) << loggedSinceStart().join("\n").toStdString();
    }
    template <typename Control>
    Control* in(QWidget* window, const char* name) {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Set by showDeadlines; loggedSinceStart cuts the log at this line.
    int logAtStart = 0;
};

// One range and the keys it must leave, with the box unticked and ticked. A date of "  -  -    "
// is a field left blank.
struct FilterCase {
    const char* name;
    const char* from;  // nullptr: the range is never applied
    const char* to;
    QList<int> all;     // the box unticked
    QList<int> active;  // the box ticked
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class ActiveAndRange : public DeadlineListTest, public ::testing::WithParamInterface<FilterCase> {};

// Deadlines 11 (5 March), 12 (20 March, inactive), 13 (10 March) and 14 (1 April), listed
// by date; the box is ticked, unticked and ticked again within the range.
TEST_P(ActiveAndRange, LeaveTheDeadlinesThatPassBoth) {
    const FilterCase& c = GetParam();
    showDeadlines();
    // The range is applied before the box is first ticked.
    if (c.from) applyRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    EXPECT_EQ(keys(), c.all);
    onlyActive()->click();
    // The data module's own flag follows the box.
    EXPECT_TRUE(windows->dataModule.onlyActive());
    EXPECT_EQ(keys(), c.active);
    onlyActive()->click();
    EXPECT_EQ(keys(), c.all);
    // Ticked once more, so that the range below is applied while the box is ticked.
    onlyActive()->click();
    // A range applied while the box is ticked keeps it.
    if (c.from) applyRange(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    EXPECT_EQ(keys(), c.active);
    expectNothingReported();
}

// BothEnds (6 to 31 March) leaves 13 and 12, and the box drops 12 because it is inactive.
// EndsAreIncluded keeps deadlines dated exactly 10 and 20 March. DayMissingInTheMonth starts from
// 31 February yet still leaves 11 of 5 March, while its 9 March end drops 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActiveAndRange,
    ::testing::Values(FilterCase{"NoRange", nullptr, nullptr, {11, 13, 12, 14}, {11, 13, 14}},
                      FilterCase{
                          "EmptyRange", "  -  -    ", "  -  -    ", {11, 13, 12, 14}, {11, 13, 14}},
                      FilterCase{"BothEnds", "06-03-2010", "31-03-2010", {13, 12}, {13}},
                      FilterCase{"EndsAreIncluded", "10-03-2010", "20-03-2010", {13, 12}, {13}},
                      FilterCase{"FromOnly", "15-03-2010", "  -  -    ", {12, 14}, {14}},
                      FilterCase{"ToOnly", "  -  -    ", "10-03-2010", {11, 13}, {11, 13}},
                      FilterCase{"OnlyTheInactiveInRange", "20-03-2010", "31-03-2010", {12}, {}},
                      FilterCase{"DayMissingInTheMonth", "31-02-2010", "09-03-2010", {11}, {11}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HiddenOrderCase {
    const char* name;
    bool byDate;  // else by status
};

void PrintTo(const HiddenOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class PreviewOfADeadline : public DeadlineListTest,
                           public ::testing::WithParamInterface<HiddenOrderCase> {};

// The order list's filters leave both orders out; the deadline's own order is read by
// its key and shown read-only with its own deadlines.
TEST_P(PreviewOfADeadline, ShowsItsOrderWhenTheOrderListLeavesItOut) {
    // The order list is filtered so that numbers() comes back empty, meaning both orders are left
    // out of that list.
    showDeadlines();
    main().SBZleceniaClick();
    if (GetParam().byDate) {
        applyRange(QStringLiteral("06-03-2010"), QStringLiteral("31-03-2010"));
    } else {
        filterBar().status()->setKey(5);
        filterBar().applyFilter();
    }
    EXPECT_EQ(numbers(), QStringList{});
    main().SBTerminarzClick();
    // Deadline 12 belongs to order 1, which the order list no longer holds.
    makeCurrent(12);
    const QList<int> listed = keys();
    bool shown = false;
    // The preview must open the order editor read-only on order 1 (A/2010), with both of its
    // deadlines, 11 and 12, and is then cancelled.
    whenModalShows([&](QWidget* window) {
        ASSERT_EQ(window, &windows->zlecenia) << window->metaObject()->className();
        shown = true;
        EXPECT_EQ(in<QLineEdit>(window, "fNRZLECENIA")->text(), QStringLiteral("A/2010"));
        EXPECT_TRUE(in<QWidget>(window, "SBZapisz")->isHidden());
        EXPECT_EQ(windows->zlecenia.orderKey(), 1);
        EXPECT_EQ(windows->zlecenia.listTab(TfZlecenia::ListTab::Deadlines).model->rowCount(), 2);
        in<QAbstractButton>(window, "SBAnuluj")->click();
    });
    main().editingBar().podglad->click();
    EXPECT_TRUE(shown);
    expectNothingReported();
    // Looking at the order changes neither the list nor the table: all four deadlines remain
    // stored.
    EXPECT_EQ(keys(), listed);
    EXPECT_EQ(stored("1=1"), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewOfADeadline,
                         ::testing::Values(HiddenOrderCase{"ByTheDateRange", true},
                                           HiddenOrderCase{"ByTheStatus", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A deadline whose order was deleted elsewhere: nothing to show, and the user is told.
TEST_F(DeadlineListTest, PreviewOfADeadlineWithoutItsOrderSaysSo) {
    // Order 9 is not among the orders SetUp adds, so this deadline has no order to show.
    addDeadline(15, 9, 20100302, true, "Sierota");
    showDeadlines();
    makeCurrent(15);
    ShowCounter editorShows(&windows->zlecenia);
    main().SBPodgladClick();
    EXPECT_EQ(editorShows.shown, 0);
    EXPECT_EQ(messages.texts(), QStringList{OrderOperations::kOrderGoneMessage});
}

TEST_F(DeadlineListTest, DeletingAnOrderTakesItsDeadlinesOffTheList) {
    showDeadlines();
    EXPECT_EQ(keys(), (QList<int>{11, 13, 12, 14}));
    main().SBZleceniaClick();
    ASSERT_TRUE(
        windows->dataModule.locateInteger(windows->dataModule.DBFZlecenia, "IDZLECENIA", 1));
    // Yes to the deletion question, so order 1 is deleted from the order list.
    messages.answerNext(true);
    main().editingBar().usun->click();
    EXPECT_EQ(numbers(), QStringList{"B/2010"});
    main().SBTerminarzClick();
    // Deadlines 11 and 12 of order 1 leave both the list and the table.
    EXPECT_EQ(keys(), (QList<int>{13, 14}));
    EXPECT_EQ(stored("IDZLECENIA = 1"), 0);
}

// Enter in the list edits the current deadline; it is written under its key, stays with
// its order and stays current.
TEST_F(DeadlineListTest, EditingFromTheListWritesTheDeadlineAndKeepsItCurrent) {
    showDeadlines();
    // Deadline 12 (20 March) is third in date order, at row 2.
    makeCurrent(12);
    bool shown = false;
    whenModalShows([&](QWidget* window) {
        ASSERT_EQ(window, &windows->terminy) << window->metaObject()->className();
        shown = true;
        EXPECT_EQ(in<QComboBox>(window, "fRDTER")->currentText(), QStringLiteral("Telefon"));
        EXPECT_EQ(in<QLineEdit>(window, "fDATATERMINU")->text(), QStringLiteral("20-03-2010"));
        EXPECT_EQ(in<QPlainTextEdit>(window, "fOPISTERMINU")->toPlainText(),
                  QStringLiteral("Odebrać"));
        auto* active = in<QCheckBox>(window, "fAKT");
        EXPECT_FALSE(active->isChecked());
        // Ticks the active box and replaces INNE with "Sala"; Return in the field saves.
        active->click();
        auto* other = in<QLineEdit>(window, "fINNE");
        other->setFocus();
        other->selectAll();
        QTest::keyClicks(other, "Sala");
        QTest::keyClick(other, Qt::Key_Return);
    });
    listGrid().setFocus();
    QTest::keyClick(&listGrid(), Qt::Key_Return);
    EXPECT_TRUE(shown);
    expectNothingReported();
    // Only AKT and INNE changed; the key, order, date and description are stored as they were.
    EXPECT_EQ(stored("IDTERMINY = 12 AND IDZLECENIA = 1 AND AKT = 'T' AND INNE = 'Sala' AND "
                     "DATATERMINU = 20100320 AND OPISTERMINU = 'Odebrać'"),
              1);
    EXPECT_EQ(deadlines().field("IDTERMINY").asInteger(), 12);
    // The date is unchanged, so the row keeps its place at row 2, and its first column now shows
    // T.
    EXPECT_EQ(listGrid().currentIndex().row(), 2);
    EXPECT_EQ(listModel().index(2, 0).data().toString(), QStringLiteral("T"));
}

TEST_F(DeadlineListTest, DeletingFromTheListAsksAndTakesOnlyTheCurrentDeadline) {
    showDeadlines();
    makeCurrent(13);
    // No to the first question leaves all four rows; yes to the second deletes 13 alone.
    messages.answerNext(false);
    main().editingBar().usun->click();
    EXPECT_EQ(stored("1=1"), 4);
    messages.answerNext(true);
    main().editingBar().usun->click();
    EXPECT_EQ(messages.texts(), (QStringList{"Czy na pewno usunąć zaznaczoną pozycję?",
                                             "Czy na pewno usunąć zaznaczoną pozycję?"}));
    EXPECT_EQ(keys(), (QList<int>{11, 12, 14}));
    EXPECT_EQ(stored("IDTERMINY = 13"), 0);
}

struct ListRefusalCase {
    const char* name;
    bool edit;  // else delete
    qint64 code;
};

void PrintTo(const ListRefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ListRefusal : public DeadlineListTest,
                    public ::testing::WithParamInterface<ListRefusalCase> {};

TEST_P(ListRefusal, RollsBackAndIsReportedWithTheListsCode) {
    const ListRefusalCase& c = GetParam();
    // A trigger raises an exception on any update or delete of TERMINY, so both writes fail in the
    // database.
    run({"CREATE EXCEPTION ODMOWA 'Zapis odmówiony'",
         "CREATE TRIGGER ODMOWA_ZAPISU FOR TERMINY BEFORE UPDATE OR DELETE AS BEGIN EXCEPTION "
         "ODMOWA; END"});
    // With no deletion question, the error is the only message the user sees.
    storeOptions([](TconfigPP& o) { o.pytajPrzedKasowaniem = false; });
    showDeadlines();
    makeCurrent(13);
    if (c.edit) {
        whenModalShows([this](QWidget* window) {
            in<QCheckBox>(window, "fAKT")->click();
            QTest::keyClick(in<QLineEdit>(window, "fINNE"), Qt::Key_Return);
        });
        main().SBEdytujClick();
    } else {
        main().SBUsunClick();
    }
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_TRUE(messages.shown()[0].text.contains("Zapis odmówiony"));
    const QStringList log = loggedSinceStart();
    ASSERT_FALSE(log.isEmpty());
    // The first new log line carries the case's code, formatted by errorlog::formatCode and in
    // brackets; edit and delete report different codes.
    EXPECT_TRUE(log[0].contains("[" + errorlog::formatCode(c.code) + "]")) << log[0].toStdString();
    // The failed write was rolled back: no transaction is active, 13 stays active, and the list is
    // unchanged.
    EXPECT_FALSE(windows->dataModule.DBFTransaction.isActive());
    EXPECT_EQ(stored("IDTERMINY = 13 AND AKT = 'T'"), 1);
    EXPECT_EQ(keys(), (QList<int>{11, 13, 12, 14}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ListRefusal,
                         ::testing::Values(ListRefusalCase{"Edit", true, 191054},
                                           ListRefusalCase{"Delete", false, 81900}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deadlines are added only inside an order: "Dodaj" and "Kopiuj" stay off for a user
// with every right, and calling them does nothing.
TEST_F(DeadlineListTest, AddAndCopyStayDisabledEvenWithEveryRight) {
    // Even once "Drukuj" is built, which the table of commands not built turns off now.
    UnbuiltCommandsOverride everythingBuilt;
    showDeadlines();
    const EditingBar& bar = main().editingBar();
    // Add and copy are off both on the bar and in the popup, while edit, delete, preview and print
    // are on.
    for (QWidget* off : {static_cast<QWidget*>(bar.dodaj), static_cast<QWidget*>(bar.kopiuj)})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_FALSE(bar.popupDodaj->isEnabled());
    EXPECT_FALSE(bar.popupKopiuj->isEnabled());
    for (QWidget* on : {static_cast<QWidget*>(bar.edytuj), static_cast<QWidget*>(bar.usun),
                        static_cast<QWidget*>(bar.podglad), static_cast<QWidget*>(bar.drukuj)})
        EXPECT_TRUE(on->isEnabled());
    ShowCounter deadlineShows(&windows->terminy);
    ShowCounter editorShows(&windows->zlecenia);
    // Calling the handlers directly must still open nothing; the short wait lets a wrongly opened
    // window be counted.
    main().SBDodajClick();
    main().SBKopiujClick();
    QTest::qWait(20);
    EXPECT_EQ(deadlineShows.shown + editorShows.shown, 0);
    EXPECT_EQ(stored("1=1"), 4);
}

// Without the right to change deadlines the list can be looked at: Enter and a double
// click show the deadline's order, editing and deleting do nothing.
TEST_F(DeadlineListTest, WithoutTheWriteRightEnterShowsTheOrder) {
    // addUser gives ewa only the rights listed; with these, edit and delete stay disabled.
    addUser(QStringLiteral("ewa"), {5});
    showDeadlines(QStringLiteral("ewa"), QStringLiteral("abc"));
    EXPECT_FALSE(main().editingBar().edytuj->isEnabled());
    EXPECT_FALSE(main().editingBar().usun->isEnabled());
    ShowCounter deadlineShows(&windows->terminy);
    makeCurrent(13);
    QString number;
    whenModalShows([&](QWidget* window) {
        ASSERT_EQ(window, &windows->zlecenia) << window->metaObject()->className();
        number = in<QLineEdit>(window, "fNRZLECENIA")->text();
        in<QAbstractButton>(window, "SBAnuluj")->click();
    });
    listGrid().setFocus();
    // Enter falls back to showing the order of deadline 13, which is B/2010.
    QTest::keyClick(&listGrid(), Qt::Key_Return);
    EXPECT_EQ(number, QStringLiteral("B/2010"));
    // Called past the disabled buttons, the commands still refuse.
    main().services().lists[int(MainList::Deadlines)].edit();
    main().services().lists[int(MainList::Deadlines)].remove();
    EXPECT_EQ(deadlineShows.shown, 0);
    EXPECT_EQ(stored("1=1"), 4);
    expectNothingReported();
}

TEST_F(DeadlineListTest, ShowsItsColumnsSortsByTitleAndSearches) {
    showDeadlines();
    QStringList titles;
    QStringList first;
    // Collects every column title together with the first row's text.
    for (int column = 0; column < listModel().columnCount(); ++column) {
        titles << listModel().headerData(column, Qt::Horizontal).toString();
        first << listModel().index(0, column).data().toString();
    }
    EXPECT_EQ(titles, (QStringList{"Akt?", "Data", "Nr zlecenia", "Rodzaj terminu", "Opis",
                                   "Nazwa zlecenia", "Inne"}));
    EXPECT_EQ(first,
              (QStringList{"T", "05-03-2010", "A/2010", "Telefon", "Zadzwonić", "Druk", "Pokój"}));
    const auto alignment = [this](int column) {
        return Qt::Alignment(listModel().index(0, column).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    // Only the horizontal part of the alignment is compared: centred for the active and date
    // columns, left for the description.
    EXPECT_EQ(alignment(0), Qt::AlignHCenter);
    EXPECT_EQ(alignment(1), Qt::AlignHCenter);
    EXPECT_EQ(alignment(4), Qt::AlignLeft);

    QHeaderView* header = listGrid().horizontalHeader();
    // Ascending by description gives Odebrać (12), Wysłać (13), Zadzwonić (11), Zapłacić (14). A
    // second click reverses this. The date title then keeps descending: 1 April, 20, 10, 5 March.
    clickColumnTitle(header, 4);
    EXPECT_EQ(keys(), (QList<int>{12, 13, 11, 14}));
    EXPECT_EQ(listModel().sortMark(), QStringLiteral("OPISTERMINU"));
    clickColumnTitle(header, 4);
    EXPECT_EQ(keys(), (QList<int>{14, 11, 13, 12}));
    clickColumnTitle(header, 1);
    EXPECT_EQ(keys(), (QList<int>{14, 12, 13, 11}));

    // "skan" matches the order name "Skan" whatever the case, so the finder lands on 14 and then
    // 13, both of order 2, in the order the list now shows.
    ListFinder& finder = windows->deadlineList->finder();
    main().SBSzukajClick();
    EXPECT_TRUE(finder.dialog()->isVisible());
    EXPECT_EQ(finder.findNext(QStringLiteral("skan")), ListSearch::Result::Found);
    EXPECT_EQ(deadlines().field("IDTERMINY").asInteger(), 14);
    EXPECT_EQ(finder.findNext(QStringLiteral("skan")), ListSearch::Result::Found);
    EXPECT_EQ(deadlines().field("IDTERMINY").asInteger(), 13);
    finder.dialog()->hide();
}

// The box on the deadline page also narrows the order editor's deadlines at their next
// refresh; unticked, the order shows them all again.
TEST_F(DeadlineListTest, TheOnlyActiveBoxAlsoNarrowsTheOrdersOwnDeadlines) {
    showDeadlines();
    // Opens the order list, previews order 1, reads how many deadlines its tab holds, cancels, and
    // returns to the deadline page.
    const auto deadlinesOfOrder1 = [this] {
        main().SBZleceniaClick();
        EXPECT_TRUE(
            windows->dataModule.locateInteger(windows->dataModule.DBFZlecenia, "IDZLECENIA", 1));
        int rows = -1;
        whenModalShows([&](QWidget* window) {
            rows = windows->zlecenia.listTab(TfZlecenia::ListTab::Deadlines).model->rowCount();
            in<QAbstractButton>(window, "SBAnuluj")->click();
        });
        main().SBPodgladClick();
        main().SBTerminarzClick();
        return rows;
    };
    // Ticked, the box leaves only 11 of order 1's two deadlines; unticked, both 11 and 12 show
    // again.
    onlyActive()->click();
    EXPECT_EQ(deadlinesOfOrder1(), 1);
    onlyActive()->click();
    EXPECT_EQ(deadlinesOfOrder1(), 2);
}

}  // namespace
