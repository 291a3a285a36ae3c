// Adding, copying, editing and deleting positions: what is written and for which order,
// the list after each write, and the database's refusals.
#include <QHeaderView>

#include "positionstest.h"

namespace {

// Fixture for the add, copy, edit and delete tests. On top of the base setup it adds position 5
// (ordinal 3, "Projekt") to order 1 and position 6 to order 2. Each test therefore starts with one
// position in each order, and position 6 shows whether a write reached the wrong order.
class PositionOperationsTest : public PositionsTest {
protected:
    void SetUp() override {
        PositionsTest::SetUp();
        addPosition(5, 1, 3, "Projekt");
        addPosition(6, 2, 1, "Cudze");
    }
    // Key of the current record of DBFPozycje. The tests use it to see which position a write left
    // current: the same key after an edit, a new key after an add or a copy.
    qint64 currentPositionKey() { return dataModule.DBFPozycje.field("IDPOZYCJE").asInteger(); }
};

// The order list's filter may leave the order just added out, so that the list's current
// row is another order: the positions belong to the order in the editor all the same.
TEST_F(PositionOperationsTest, AddedPositionBelongsToTheEditorsOrderAndBecomesCurrent) {
    loadOrder(1);
    // The editor keeps order 1 while the list is moved to order 2. The counts below then show that
    // the add went to the editor's order and not to the list's current row.
    showOrders(2);
    // The step runs once the position window is shown. It types the fields and saves with Return
    // in netto, before AddPosition returns.
    onPosition({[this](TfPozycje&) {
        typeInto("fNAZWA", "Druk");
        typeInto("fLP", "4");
        typeInto("fNETTO", "100");
        pressIn("fNETTO", Qt::Key_Return);
    }});
    positions->AddPosition();
    expectNoReport();
    // Order 1 had only position 5, so 2 means the new position joined it. The check below shows
    // that order 2 kept only position 6.
    EXPECT_EQ(positionCount("IDZLECENIA = 1"), 2);
    EXPECT_EQ(positionCount("IDZLECENIA = 2"), 1);
    const qint64 key = currentPositionKey();
    // The fixture uses keys 5 and 6, so a key above 100 marks a newly given key rather than a
    // reused fixture key.
    EXPECT_GT(key, 100);
    PositionRecord expected;
    expected.nazwa = QStringLiteral("Druk");
    expected.lp = 4;
    expected.netto = 100;
    // No VAT was typed, so brutto equals netto: 100 + 0 = 100.
    expected.brutto = 100;
    EXPECT_EQ(currentPosition(dataModule.DBFPozycje), expected);
    // The grid's selected row must follow the dataset's record number, so the new position is both
    // current and highlighted.
    EXPECT_EQ(grid()->currentIndex().row(), dataModule.DBFPozycje.recNo());
    EXPECT_EQ(gridModel()->rowCount(), 2);
}

// Return in fLP with an empty name is refused. The window stays open with the focus on the name,
// and the test then cancels.
TEST_F(PositionOperationsTest, PositionWithoutANameIsNotWritten) {
    loadOrder(1);
    onPosition({[this](TfPozycje& w) {
        pressIn("fLP", Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(item<QWidget>("fNAZWA")->hasFocus());
        clickIn("SBAnuluj");
    }});
    positions->AddPosition();
    EXPECT_EQ(messages.texts(), QStringList{"Niepodano nazwy pozycji. Popraw pole"});
    // After the refusal and the cancel, order 1 still holds only position 5.
    EXPECT_EQ(positionCount("IDZLECENIA = 1"), 1);
}

// A cancelled position stays in the list and in the database; the order's sum of
// positions leaves it out.
TEST_F(PositionOperationsTest, EditWritesUnderTheSameKeyAndCancelledPositionsStay) {
    // Position 7 is a second position in order 1. Once position 5 is cancelled, the sum below can
    // only come from position 7's amounts.
    addPosition(7, 1, 4, "Druk", 9, "1, 100, 23, 123");
    loadOrder(1);
    // Makes position 5 the current row so that EditPosition opens it and not position 7.
    ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFPozycje, "IDPOZYCJE", 5));
    onPosition({[this](TfPozycje&) {
        typeInto("fNAZWA", "Projekt okładki");
        pick("fSTATP", item<QComboBox>("fSTATP")->findText("Anulowane"));
        pressIn("fLP", Qt::Key_Return);
    }});
    positions->EditPosition();
    expectNoReport();
    // The key is unchanged: the edit updated position 5 in place instead of inserting a new row.
    EXPECT_EQ(currentPositionKey(), 5);
    // O_STATP is the status shown as text, while the stored STATP is checked as 11 below.
    EXPECT_EQ(dataModule.DBFPozycje.field("O_STATP").asString(), QStringLiteral("Anulowane"));
    EXPECT_EQ(gridModel()->rowCount(), 2);
    EXPECT_EQ(positionCount("IDPOZYCJE = 5 AND STATP = 11 AND NAZWA = 'Projekt okładki'"), 1);
    // Positions 5, 6 and 7: the cancel deleted nothing.
    EXPECT_EQ(positionCount(), 3);

    // Queues a yes for the question that the sum button asks before it overwrites the order's
    // amounts.
    messages.answerNext(true);
    control<QAbstractButton>("SBSumaPozycji")->click();
    // Only position 7 is summed (netto 100,00, brutto 123,00); the cancelled position 5 is left
    // out.
    EXPECT_EQ(text("fNETTO"), QStringLiteral("100,00"));
    EXPECT_EQ(text("fBRUTTO"), QStringLiteral("123,00"));
}

TEST_F(PositionOperationsTest, CopyTakesEveryFieldItsOrdinalToo) {
    loadOrder(1);
    // Snapshot of position 5, to be compared with the stored copy field by field.
    const PositionRecord source = storedPosition(5);
    onPosition({[this](TfPozycje&) {
        // The copy window opens already filled from the current position 5, ordinal included.
        EXPECT_EQ(itemText("fLP"), QStringLiteral("3"));
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Projekt"));
        pressIn("fLP", Qt::Key_Return);
    }});
    positions->CopyPosition();
    expectNoReport();
    const qint64 copy = currentPositionKey();
    EXPECT_NE(copy, 5);
    // The copy's stored fields equal the source's, under a different key.
    EXPECT_EQ(storedPosition(copy), source);
    // Two positions of order 1 now carry ordinal 3: copying does not renumber.
    EXPECT_EQ(positionCount("IDZLECENIA = 1 AND LP = 3"), 2);

    // The copy flag is gone: the next add starts empty.
    onPosition({[this](TfPozycje&) {
        EXPECT_EQ(itemText("fNAZWA"), QString());
        clickIn("SBAnuluj");
    }});
    positions->AddPosition();
}

// One delete scenario: whether the question is asked, the answer queued for it, and whether
// position 5 must be gone afterwards.
struct DeleteCase {
    const char* name;
    bool ask;  // pytajPrzedKasowaniem
    bool yes;
    bool deleted;
};

// Gives googletest the case's name in failure output instead of a dump of the struct's bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class DeletedPosition : public PositionOperationsTest,
                        public ::testing::WithParamInterface<DeleteCase> {};

// The order's own amounts (100 + 23 = 123) stay as they are.
TEST_P(DeletedPosition, GoesAfterTheQuestionAndLeavesTheOrdersAmounts) {
    const DeleteCase& c = GetParam();
    // An answer is queued only when a question is expected. Otherwise messages.shown() must stay
    // empty.
    options.pytajPrzedKasowaniem = c.ask;
    if (c.ask) messages.answerNext(c.yes);
    // The order's stored record is taken before the delete, so the check below proves the delete
    // leaves it unchanged.
    const OrderRecord order = storedOrder(1);
    loadOrder(1);
    positions->DeletePosition();
    if (c.ask) {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Pytanie"));
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"));
    } else {
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    EXPECT_EQ(positionCount("IDPOZYCJE = 5"), c.deleted ? 0 : 1);
    // Order 1 had only position 5, so after a delete the grid is empty.
    EXPECT_EQ(gridModel()->rowCount(), c.deleted ? 0 : 1);
    // Position 6 belongs to order 2 and must survive every case.
    EXPECT_EQ(positionCount("IDPOZYCJE = 6"), 1);
    EXPECT_EQ(storedOrder(1), order);
    // No case may log anything, not even the refused one.
    EXPECT_TRUE(logged().isEmpty());
}

// The name generator turns each case's name into the test name's suffix. NotAsked deletes with no
// question at all.
INSTANTIATE_TEST_SUITE_P(Cases, DeletedPosition,
                         ::testing::Values(DeleteCase{"AnsweredYes", true, true, true},
                                           DeleteCase{"AnsweredNo", true, false, false},
                                           DeleteCase{"NotAsked", false, false, true}),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) {
                             return info.param.name;
                         });

TEST_F(PositionOperationsTest, SumOfNoPositionsIsZero) {
    // The question is turned off, so the delete goes through at once and leaves order 1 with no
    // positions.
    options.pytajPrzedKasowaniem = false;
    loadOrder(1);
    positions->DeletePosition();
    // Queues a yes for the sum's own question before the button is clicked.
    messages.answerNext(true);
    control<QAbstractButton>("SBSumaPozycji")->click();
    for (const char* amount : {"fNETTO", "fVAT", "fBRUTTO"})
        EXPECT_EQ(text(amount), QStringLiteral("0,00")) << amount;
}

TEST_F(PositionOperationsTest, EmptyListHasNothingToEditDeleteOrShow) {
    // Removes order 1's positions straight in the database, so the list loads empty.
    run({"DELETE FROM POZYCJE WHERE IDZLECENIA = 1"});
    loadOrder(1);
    // Counts how often the position window is shown. Edit, preview and delete must show none, and
    // must ask nothing.
    ShowCounter shows(window.get());
    positions->EditPosition();
    positions->PreviewPosition();
    positions->DeletePosition();
    EXPECT_EQ(shows.shown, 0);
    EXPECT_TRUE(messages.shown().isEmpty());

    // "Kopiuj" has nothing to copy and adds an empty position.
    onPosition({[this](TfPozycje&) {
        EXPECT_EQ(itemText("fNAZWA"), QString());
        EXPECT_EQ(itemText("fLP"), QStringLiteral("0"));
        clickIn("SBAnuluj");
    }});
    positions->CopyPosition();
    // Copy on an empty list still opens the window, once, as an add would.
    EXPECT_EQ(shows.shown, 1);
}

TEST_F(PositionOperationsTest, ListShowsItsElevenColumns) {
    loadOrder(1);
    QStringList titles;
    for (int column = 0; column < gridModel()->columnCount(); ++column)
        titles << gridModel()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Lp", "Data poz.", "Nazwa", "Status", "Termin", "Nazwa usługi",
                                   "Odpowiedzialny", "Netto", "VAT", "Brutto", "Ilość"}));
    QStringList row;
    // shown(row, column) gives a cell's displayed text, so dates and amounts are checked in their
    // formatted form.
    for (int column = 0; column < gridModel()->columnCount(); ++column) row << shown(0, column);
    EXPECT_EQ(row, (QStringList{"3", "01-03-2010", "Projekt", "W realizacji", "20-03-2010", "Skan",
                                "Nowak Jan (007)", "10,00", "2,30", "12,30", "2,00"}));
    // Masking keeps only the horizontal bits, so any vertical alignment a column carries does not
    // break the comparison.
    const auto alignment = [this](int column) {
        return Qt::Alignment(gridModel()->index(0, column).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0), Qt::AlignRight);
    EXPECT_EQ(alignment(1), Qt::AlignHCenter);
    EXPECT_EQ(alignment(2), Qt::AlignLeft);
    EXPECT_EQ(alignment(10), Qt::AlignRight);
    // A column dragged elsewhere would be put back: the positions above are fixed.
    EXPECT_FALSE(grid()->horizontalHeader()->sectionsMovable());
}

// Which write the database refuses, the code the report must carry, and how the report's text must
// begin.
struct RefusalCase {
    const char* name;
    enum { Insert, NoKey, Update, Delete } operation;
    qint64 code;
    const char* textStart;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseRefusal : public PositionOperationsTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// The database refuses every write of a position; GET_KEY that hands out -1 gives no key.
TEST_P(DatabaseRefusal, RollsBackAndIsReportedWithItsCode) {
    const RefusalCase& c = GetParam();
    options.pytajPrzedKasowaniem = false;
    // NoKey makes GET_KEY return -1, so the add fails before any insert. The other cases add a
    // trigger that raises an exception on every insert, update or delete of POZYCJE.
    if (c.operation == RefusalCase::NoKey) {
        run(
            {"ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS BEGIN "
             "NEWKEY = -1; SUSPEND; END"});
    } else {
        run({"CREATE EXCEPTION POZYCJA_ODMOWA 'Pozycja odmówiona'",
             "CREATE TRIGGER POZYCJE_ODMOWA FOR POZYCJE BEFORE INSERT OR UPDATE OR DELETE AS "
             "BEGIN EXCEPTION POZYCJA_ODMOWA; END"});
    }
    loadOrder(1);
    const PositionRecord before = storedPosition(5);
    ShowCounter shows(window.get());
    // Insert and NoKey both go through AddPosition, Update through EditPosition, and Delete
    // through DeletePosition with no window.
    switch (c.operation) {
        case RefusalCase::Insert:
        case RefusalCase::NoKey:
            onPosition({[this](TfPozycje&) {
                typeInto("fNAZWA", "Druk");
                pressIn("fLP", Qt::Key_Return);
            }});
            positions->AddPosition();
            break;
        case RefusalCase::Update:
            onPosition({[this](TfPozycje&) {
                typeInto("fNAZWA", "Druk");
                pressIn("fLP", Qt::Key_Return);
            }});
            positions->EditPosition();
            break;
        case RefusalCase::Delete:
            positions->DeletePosition();
            break;
    }
    // Only the delete shows no window; the other three fail after the window is confirmed.
    EXPECT_EQ(shows.shown, c.operation == RefusalCase::Delete ? 0 : 1);
    expectOneReport(c.code, QString::fromUtf8(c.textStart));
    // NoKey never reaches the trigger, so its message cannot contain the exception's text.
    if (c.operation != RefusalCase::NoKey) {
        EXPECT_TRUE(messages.shown().value(0).text.contains("Pozycja odmówiona"));
    }
    // The transaction must have been ended by the failure, not left open.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    // Positions 5 and 6 remain, and the check below shows position 5 unchanged.
    EXPECT_EQ(positionCount(), 2);
    EXPECT_EQ(storedPosition(5), before);
}

// Insert and NoKey report the same code. Update and Delete each report their own code.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseRefusal,
    ::testing::Values(RefusalCase{"Insert", RefusalCase::Insert, 181055, "SQLCODE: "},
                      RefusalCase{"NoKey", RefusalCase::NoKey, 181055,
                                  "Nie udało się pobrać nowego klucza dla tabeli POZYCJE"},
                      RefusalCase{"Update", RefusalCase::Update, 181057, "SQLCODE: "},
                      RefusalCase{"Delete", RefusalCase::Delete, 171755, "SQLCODE: "}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
