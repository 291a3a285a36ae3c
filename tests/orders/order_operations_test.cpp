// Adding, copying and editing orders: numbers, keys, the copy of positions, the lock
// on finished orders, the reopening after an insert, and the database's refusals.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableView>

#include "lookupcombo.h"
#include "ordereditortest.h"

namespace {

// Fixture for every test in this file: orders always start from NUMER 4 and OSTMR 201003, and
// tests that expect no number to be taken compare NUMER with this 4 afterwards.
class OrderOperationsTest : public OrderEditorTest {
protected:
    // Base setup comes first so the database exists. The stored values and generators are written
    // before showOrders, so the list shown starts from them.
    void SetUp() override {
        OrderEditorTest::SetUp();
        // NUMER 4 is why the tests expect 5 as the number part of the automatic number they see.
        setStored(QStringLiteral("NUMER"), QStringLiteral("4"));
        setStored(QStringLiteral("OSTMR"), QStringLiteral("201003"));
        // The rows the test writes itself keep clear of the keys the program takes.
        run({"SET GENERATOR G_ZLECENIA TO 100", "SET GENERATOR G_POZYCJE TO 100"});
        // Called with no argument here. Tests that add their own orders call showOrders(1) again
        // so the list holds them.
        showOrders();
    }
    // The numbers of all orders by key, as another workstation reads them.
    QStringList numbers() {
        // Runs in its own transaction on the shared connection. The commit at the end leaves
        // nothing open behind the test.
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBQuery query(&dataModule.FBDataBase, &transaction);
        // Ordering by key makes the list's order predictable: test rows (key 1, 2, 50) come before
        // rows the program adds (101 on). An order without a number appears as an empty string.
        query.setSql({"SELECT NRZLECENIA FROM ZLECENIA ORDER BY IDZLECENIA"});
        query.execute();
        QStringList stored;
        for (; !query.eof(); query.next()) stored << query.field(0).asString();
        query.close();
        transaction.commit();
        return stored;
    }
    // The reopened editor of a new order, closed again.
    void closeReopened(TfZlecenia& e) {
        // Every successful save of a new order is expected to reopen on the positions tab.
        // Cancelling here closes that reopened editor, which ends AddOrder.
        EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Positions);
        click("SBAnuluj");
    }
};

// One case of automatic numbering: saved is the number expected in the written row, and counter is
// the NUMER value expected after the save.
struct NumberingCase {
    const char* name;
    // When true, a row numbered 5/03/2010 and NUMER 5 are written while the editor is open, after
    // the preview was shown.
    bool otherWorkstationFirst;
    const char* saved;
    const char* counter;
};

// Prints only the case name, so gtest names the case in its output instead of dumping the struct's
// bytes.
void PrintTo(const NumberingCase& c, std::ostream* os) {
    *os << c.name;
}

class AutomaticNumber : public OrderOperationsTest,
                        public ::testing::WithParamInterface<NumberingCase> {};

// Counter 4 in March 2010: 5/03/2010 is shown; the number is produced again at saving.
TEST_P(AutomaticNumber, IsShownAndTakenWhenSaved) {
    const NumberingCase& c = GetParam();
    // The callbacks run one per showing of the editor, in order. Here the first fills and saves
    // the new order, and the second handles the editor reopened after the insert.
    onEditor({[this, &c](TfZlecenia& e) {
                  EXPECT_EQ(text("fNRZLECENIA"), QStringLiteral("5/03/2010"));
                  EXPECT_TRUE(e.numberLocked());
                  EXPECT_TRUE(control<QCheckBox>("fAUTONUMER")->isVisible());
                  EXPECT_TRUE(control<QCheckBox>("fAUTONUMER")->isChecked());
                  // The list tabs stay hidden for the unsaved order.
                  // AddedOrderReopensOnItsPositionsAndCancelKeepsIt checks that they appear on the
                  // reopening.
                  EXPECT_FALSE(e.listTabsVisible());
                  chooseContractor(3);
                  if (c.otherWorkstationFirst) {
                      // Key 50 stays clear of the generators' 100. With NUMER now 5, the save must
                      // produce 6/03/2010 rather than the 5/03/2010 still shown.
                      addOrder(50, "5/03/2010");
                      setStored(QStringLiteral("NUMER"), QStringLiteral("5"));
                  }
                  // Enter in the number field is the save.
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) { closeReopened(e); }});
    operations->AddOrder();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    // With no filter on the list, its current row after the add is the new order.
    EXPECT_EQ(dataModule.DBFZlecenia.field("NRZLECENIA").asString(), QString::fromUtf8(c.saved));
    EXPECT_EQ(stored("NUMER"), QString::fromLatin1(c.counter));
    EXPECT_EQ(stored("OSTMR"), QStringLiteral("201003"));
}

// The name generator uses each case's name, so the cases appear as ShownNumberSaved and
// AnotherWorkstationSavedFirst.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutomaticNumber,
    ::testing::Values(NumberingCase{"ShownNumberSaved", false, "5/03/2010", "5"},
                      NumberingCase{"AnotherWorkstationSavedFirst", true, "6/03/2010", "6"}),
    [](const ::testing::TestParamInfo<NumberingCase>& info) { return info.param.name; });

TEST_F(OrderOperationsTest, UntickedBoxTakesATypedNumberAndLeavesTheCounter) {
    onEditor({[this](TfZlecenia& e) {
                  // Unticking clears and unlocks the field, and ticking restores the preview. The
                  // third click leaves the box unticked, so the typed R/1 is saved as it is.
                  control<QCheckBox>("fAUTONUMER")->click();
                  EXPECT_EQ(text("fNRZLECENIA"), QString());
                  EXPECT_FALSE(e.numberLocked());
                  control<QCheckBox>("fAUTONUMER")->click();
                  EXPECT_EQ(text("fNRZLECENIA"), QStringLiteral("5/03/2010"));
                  control<QCheckBox>("fAUTONUMER")->click();
                  type("fNRZLECENIA", "R/1");
                  chooseContractor(3);
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) { closeReopened(e); }});
    operations->AddOrder();
    EXPECT_EQ(numbers(), QStringList{"R/1"});
    // A typed number takes nothing from NUMER, so it stays at 4.
    EXPECT_EQ(stored("NUMER"), QStringLiteral("4"));
}

TEST_F(OrderOperationsTest, WithNumberingOffEmptyNumbersAreSavedOnce) {
    // From here the box is hidden and the number starts empty and editable, so a save with nothing
    // typed writes an empty number.
    numberingOff();
    onEditor({[this](TfZlecenia& e) {
                  EXPECT_FALSE(control<QCheckBox>("fAUTONUMER")->isVisible());
                  EXPECT_FALSE(e.numberLocked());
                  EXPECT_EQ(text("fNRZLECENIA"), QString());
                  chooseContractor(3);
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) { closeReopened(e); }});
    operations->AddOrder();
    // The first order is saved with the empty number.
    EXPECT_EQ(numbers(), QStringList{QString()});

    // The second one is refused by the number test and shown again with its values.
    onEditor({[this](TfZlecenia&) {
                  chooseContractor(3);
                  // This is the value the second callback checks is still there after the refusal.
                  type("fNRDOKUMENTU", "FV 7");
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia&) {
                  EXPECT_EQ(text("fNRDOKUMENTU"), QStringLiteral("FV 7"));
                  click("SBAnuluj");
              }});
    operations->AddOrder();
    EXPECT_FALSE(watchdog.fired);
    // The number in the message is empty, so the text reads "numerze: ." with nothing between the
    // colon and the full stop.
    EXPECT_EQ(messages.texts(),
              QStringList{"Istnieje już zlecenie o wygenerowanym/podanym numerze: . Sprawdź "
                          "konfigurację autonumeracji w opcjach programu lub zmień numer "
                          "zlecenia ręcznie (niezalecane)."});
    EXPECT_EQ(messages.shown().value(0).title, QStringLiteral("Uwaga"));
    // Still only the first order's row.
    EXPECT_EQ(numbers(), QStringList{QString()});
    EXPECT_EQ(stored("NUMER"), QStringLiteral("4"));
}

TEST_F(OrderOperationsTest, NewOrderWithoutContractorIsRefused) {
    onEditor({[this](TfZlecenia& e) {
        // A new order starts with contractor 0. Nothing is chosen in this test before Enter.
        EXPECT_EQ(text("fZLECENIODAWCA"), QStringLiteral("0"));
        EXPECT_EQ(control<QComboBox>("fSTATU")->currentText(), QStringLiteral("W przygotowaniu"));
        EXPECT_EQ(text("fNETTO"), QStringLiteral("0,00"));
        // A new order has no positions to add up; its rates are offered all the same.
        EXPECT_TRUE(control<QWidget>("SBSumaPozycji")->isHidden());
        EXPECT_EQ(control<QComboBox>("stawkaVAT")->count(), 5);
        // Enter is pressed from the financial tab. The editor stays open and is switched to the
        // details tab, so only SBAnuluj ends the add.
        e.showTab(TfZlecenia::Tab::Financial);
        press("fNETTO", Qt::Key_Return);
        EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Details);
        EXPECT_TRUE(e.isVisible());
        click("SBAnuluj");
    }});
    operations->AddOrder();
    EXPECT_EQ(messages.texts(), QStringList{"Nie wskazano zleceniodawcy. Popraw pole"});
    // A refused order writes no row and takes no number.
    EXPECT_TRUE(numbers().isEmpty());
    EXPECT_EQ(stored("NUMER"), QStringLiteral("4"));
}

TEST_F(OrderOperationsTest, AddedOrderReopensOnItsPositionsAndCancelKeepsIt) {
    // Adding order 1 and then calling showOrders(1) gives the list a current row before the add.
    addOrder(1, "1/03/2010");
    showOrders(1);
    onEditor({[this](TfZlecenia&) {
                  chooseContractor(3);
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) {
                  // The reopened editor is on the positions tab with the grid focused. The list
                  // tabs and the sum button are shown, the box is hidden, and the number, now
                  // saved, is unlocked.
                  EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Positions);
                  EXPECT_TRUE(control<QWidget>("pozycjeGrid")->hasFocus());
                  EXPECT_TRUE(e.listTabsVisible());
                  EXPECT_FALSE(control<QWidget>("SBSumaPozycji")->isHidden());
                  EXPECT_FALSE(control<QWidget>("fAUTONUMER")->isVisible());
                  EXPECT_FALSE(e.numberLocked());
                  EXPECT_EQ(text("fNRZLECENIA"), QStringLiteral("5/03/2010"));
                  // The flag is already cleared while the reopened editor is showing, not only
                  // after AddOrder returns.
                  EXPECT_FALSE(e.justAdded());
                  click("SBAnuluj");
              }});
    operations->AddOrder();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(editor->justAdded());
    // Order 1 comes first, then the new order with key 101.
    EXPECT_EQ(numbers(), (QStringList{"1/03/2010", "5/03/2010"}));
    EXPECT_EQ(dataModule.DBFZlecenia.field("NRZLECENIA").asString(), QStringLiteral("5/03/2010"));
    // The positions list's first filter fragment is tied to the new order's key, so the reopened
    // grid reads that order's positions.
    EXPECT_EQ(dataModule.queryParam(ListId::Pozycje).fragments.value(0),
              "AND IDZLECENIA=" + dataModule.DBFZlecenia.field("IDZLECENIA").asString());
}

// The order list shows orders in progress only: the new order, in preparation, is not
// in it. It still opens again, read by its key, and its lists belong to it, not to the
// row the list has current.
TEST_F(OrderOperationsTest, AddedOrderOutsideTheListsFilterReopensByItsKey) {
    // Status 5 matches the filter set next, so order 1 stays in the list.
    addOrder(1, "1/03/2010", 5);
    // Fragment 3 of the list's filter, set before showOrders(1) refreshes the list with it.
    dataModule.queryParam(ListId::Zlecenia).fragments[3] = QStringLiteral("AND STATU=5");
    showOrders(1);
    onEditor({[this](TfZlecenia&) {
                  chooseContractor(3);
                  type("fNAZWA", "Ulotki A5");
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) {
                  EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Positions);
                  EXPECT_EQ(text("fNRZLECENIA"), QStringLiteral("5/03/2010"));
                  EXPECT_EQ(control<QComboBox>("fNAZWA")->currentText(), "Ulotki A5");
                  // 101 is the first key the generator gives after being set to 100 in SetUp.
                  EXPECT_EQ(e.orderKey(), 101);
                  click("SBAnuluj");
              }});
    operations->AddOrder();
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(numbers(), (QStringList{"1/03/2010", "5/03/2010"}));
    // The positions list follows the reopened order 101.
    EXPECT_EQ(dataModule.queryParam(ListId::Pozycje).fragments.value(0), "AND IDZLECENIA=101");
    // The list's current row is still order 1, the only row the filter lets through.
    EXPECT_EQ(dataModule.DBFZlecenia.field("IDZLECENIA").asInteger(), 1);
}

// A pattern that gives more than the column's 30 characters: the whole number is named,
// nothing is written and the counter stays; the user can type a number instead.
TEST_F(OrderOperationsTest, AGeneratedNumberLongerThanTheColumnIsRefused) {
    setStored(QStringLiteral("FORMA"),
              QStringLiteral("ZLECENIE-WARSZTAT-POLNOC/[NR]/[MM]/[RRRR]"));
    // This is the pattern filled in with 5, 03 and 2010: 34 characters, 4 more than the column's
    // 30.
    const QString tooLong = QStringLiteral("ZLECENIE-WARSZTAT-POLNOC/5/03/2010");
    onEditor({[this](TfZlecenia&) {
                  chooseContractor(3);
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia&) {
                  click("fAUTONUMER");
                  type("fNRZLECENIA", "R/1");
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) { closeReopened(e); }});
    operations->AddOrder();
    EXPECT_FALSE(watchdog.fired);
    // The message's arguments in order are the number, its length (34) and the column width (30).
    EXPECT_EQ(messages.texts(), QStringList{OrderOperations::kNumberTooLongMessage.arg(tooLong)
                                                .arg(tooLong.size())
                                                .arg(30)});
    EXPECT_EQ(numbers(), QStringList{"R/1"});
    EXPECT_EQ(stored("NUMER"), QStringLiteral("4"));
}

struct CopyCase {
    const char* name;
    // Number of positions the copy is expected to have, in the grid and in POZYCJE.
    bool copyPositions;  // kopiujPozycje
    int positions;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CopiedOrder : public OrderOperationsTest, public ::testing::WithParamInterface<CopyCase> {};

// Order 1 has two positions, a deadline and a history entry; the copy is made with
// numbering off.
TEST_P(CopiedOrder, TakesTheFieldsAndPositionsButNoDeadlinesOrHistory) {
    const CopyCase& c = GetParam();
    // Options are set before numberingOff and the rows, so they are in force when AddOrder runs.
    options.kopiujPozycje = c.copyPositions;
    // With numbering off, the copy starts with an empty number and the test types its own.
    numberingOff();
    addOrder(1, "1/03/2010", 5, "Ulotki");
    run(
        {"INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, NAZWA, STATP, ILOSC, NETTO, "
         "VAT, BRUTTO) VALUES (1, 1, 0, 1, 'Projekt', 9, 2, 10, 2.3, 12.3)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, NAZWA, STATP, ILOSC, NETTO, "
         "VAT, BRUTTO) VALUES (2, 1, 0, 2, 'Druk', 11, 5, 50, 0, 50)",
         "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) VALUES (1, 1, 20100320, "
         "'T')",
         "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, NAZWA) VALUES (1, 1, 'Przyjęto')"});
    showOrders(1);
    // Set before AddOrder. The check after it expects the add to have cleared it.
    copyMode = true;
    onEditor({[this](TfZlecenia& e) {
                  EXPECT_EQ(text("fNRZLECENIA"), QString());
                  EXPECT_FALSE(e.listTabsVisible());
                  // The name and contractor come from order 1, while the number does not.
                  EXPECT_EQ(control<QComboBox>("fNAZWA")->currentText(), QStringLiteral("Ulotki"));
                  EXPECT_EQ(text("fZLECENIODAWCA"), QStringLiteral("3"));
                  type("fNRZLECENIA", "2/03/2010");
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this, &c](TfZlecenia& e) {
                  EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Positions);
                  EXPECT_EQ(control<QTableView>("pozycjeGrid")->model()->rowCount(), c.positions);
                  click("SBAnuluj");
              }});
    operations->AddOrder();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(copyMode);

    const qint64 copy = dataModule.DBFZlecenia.field("IDZLECENIA").asInteger();
    // Stops here if the current row were still order 1, since every check below would then compare
    // order 1 with itself.
    ASSERT_NE(copy, 1);
    // The copy must equal order 1 in every stored field except the typed number.
    OrderRecord expected = storedOrder(1);
    expected.nrZlecenia = QStringLiteral("2/03/2010");
    EXPECT_EQ(storedOrder(copy), expected);
    const QString ofCopy = QStringLiteral(" WHERE IDZLECENIA = %1").arg(copy);
    EXPECT_EQ(count("SELECT COUNT(*) FROM POZYCJE" + ofCopy), c.positions);
    // Counts the copy's positions that pair with a row of order 1 equal in LP, name, status,
    // quantity and amounts but with another key. Equal to positions means each copied row matches
    // an original.
    EXPECT_EQ(count("SELECT COUNT(*) FROM POZYCJE P JOIN POZYCJE S ON S.IDZLECENIA = 1 AND "
                    "S.LP = P.LP AND S.NAZWA = P.NAZWA AND S.STATP = P.STATP AND S.ILOSC = "
                    "P.ILOSC AND S.NETTO = P.NETTO AND S.VAT = P.VAT AND S.BRUTTO = P.BRUTTO AND "
                    "S.IDPOZYCJE <> P.IDPOZYCJE WHERE P.IDZLECENIA = " +
                    QString::number(copy)),
              c.positions);
    // The original keeps both its positions.
    EXPECT_EQ(count("SELECT COUNT(*) FROM POZYCJE WHERE IDZLECENIA = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TERMINY" + ofCopy), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HISTORIA" + ofCopy), 0);
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(Cases, CopiedOrder,
                         ::testing::Values(CopyCase{"WithPositions", true, 2},
                                           CopyCase{"WithoutPositions", false, 0}),
                         [](const ::testing::TestParamInfo<CopyCase>& info) {
                             return info.param.name;
                         });

struct LockCase {
    const char* name;
    // The order's status. The case names read 6 as finished, 7 as cancelled and 5 as in progress.
    int statu;
    bool lockOn;  // zablokujZleceniaZamkniete
    bool opens;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishedOrderLock : public OrderOperationsTest,
                          public ::testing::WithParamInterface<LockCase> {};

TEST_P(FinishedOrderLock, KeepsFinishedOrdersClosedWhileTheOptionIsOn) {
    const LockCase& c = GetParam();
    options.zablokujZleceniaZamkniete = c.lockOn;
    addOrder(1, "1/03/2010", c.statu);
    showOrders(1);
    ShowCounter shows(editor.get());
    // Only a case that opens scripts a showing. A refused edit must not show the editor at all.
    if (c.opens) onEditor({[this](TfZlecenia& e) { cancel(e); }});
    operations->EditOrder();
    EXPECT_EQ(shows.shown, c.opens ? 1 : 0);
    if (c.opens) {
        EXPECT_TRUE(messages.shown().isEmpty());
    } else {
        EXPECT_EQ(messages.texts(),
                  QStringList{"Edycja zleceń zakończonych niemożliwa. Jeśli chcesz uzyskać "
                              "dostęp do edycji zmień stosowne ustawienie w opcjach programu."});
        EXPECT_EQ(messages.shown().value(0).title, QStringLiteral("Uwaga"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishedOrderLock,
                         ::testing::Values(LockCase{"FinishedLocked", 6, true, false},
                                           LockCase{"FinishedWithLockOff", 6, false, true},
                                           LockCase{"CancelledNotLocked", 7, true, true},
                                           LockCase{"InProgress", 5, true, true}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return info.param.name;
                         });

TEST_F(OrderOperationsTest, FinishedOrderJustAddedStillReopens) {
    ShowCounter shows(editor.get());
    onEditor({[this](TfZlecenia&) {
                  chooseContractor(3);
                  // The status is set through its key, so the order is saved as finished.
                  control<LookupCombo>("fSTATU")->setKey(OrderRecord::kFinished);
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia& e) { closeReopened(e); }});
    operations->AddOrder();
    // Two showings are expected: the entry, and the reopening after the insert, with no lock
    // message in between.
    EXPECT_EQ(shows.shown, 2);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(dataModule.DBFZlecenia.field("STATU").asInteger(), OrderRecord::kFinished);

    // Afterwards the lock holds for it as for any finished order.
    operations->EditOrder();
    // EditOrder adds no showing and exactly one message.
    EXPECT_EQ(shows.shown, 2);
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(OrderOperationsTest, EditRefusesANumberAnotherOrderHas) {
    addOrder(1, "1/2010");
    addOrder(2, "2/2010");
    showOrders(1);
    onEditor({[this](TfZlecenia&) {
                  // 2/2010 already belongs to order 2, so this save is refused.
                  type("fNRZLECENIA", "2/2010");
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this](TfZlecenia&) {
                  // The editor shown again keeps the refused number so the user can change it.
                  EXPECT_EQ(text("fNRZLECENIA"), QStringLiteral("2/2010"));
                  type("fNRZLECENIA", "3/2010");
                  press("fNRZLECENIA", Qt::Key_Return);
              }});
    operations->EditOrder();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(messages.texts(), QStringList{"Istnieje już zlecenie o podanym numerze"});
    // Order 1 now carries 3/2010, and order 2 is untouched.
    EXPECT_EQ(numbers(), (QStringList{"3/2010", "2/2010"}));
    EXPECT_EQ(dataModule.DBFZlecenia.field("IDZLECENIA").asInteger(), 1);
}

// The database refuses the order's name "Odmowa"; GET_KEY that hands out -1 gives no key.
struct RefusalCase {
    const char* name;
    // True runs EditOrder on order 1, false runs AddOrder.
    bool edit;
    // True makes GET_KEY hand out -1 before the add.
    bool noKey;
    qint64 code;
    const char* textStart;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseRefusal : public OrderOperationsTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// What the user typed survives the refusal: the editor opens again with it, and a new
// order with the number a save would take at that moment (here another workstation has
// taken numbers meanwhile).
TEST_P(DatabaseRefusal, RollsBackEverythingAndIsReportedWithItsCode) {
    const RefusalCase& c = GetParam();
    addOrder(1, "1/03/2010");
    run({"ALTER TABLE ZLECENIA ADD CONSTRAINT ODMOWA CHECK (NAZWA <> 'Odmowa')"});
    if (c.noKey)
        run(
            {"ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS BEGIN "
             "NEWKEY = -1; SUSPEND; END"});
    showOrders(1);
    const OrderRecord before = storedOrder(1);
    // With noKey the name passes the check, so the only failure is the missing key.
    const QString name = QString::fromUtf8(c.noKey ? "Ulotki" : "Odmowa");
    onEditor({[this, &name](TfZlecenia&) {
                  chooseContractor(3);
                  type("fNAZWA", name);
                  type("fUWAGI", "Pilne, klient czeka");
                  // Written while the editor is open. A new order's editor, shown again, then
                  // offers 7+1, giving 8/03/2010, while an edited order keeps 1/03/2010.
                  setStored(QStringLiteral("NUMER"), QStringLiteral("7"));
                  press("fNRZLECENIA", Qt::Key_Return);
              },
              [this, &c, &name](TfZlecenia&) {
                  EXPECT_EQ(control<QComboBox>("fNAZWA")->currentText(), name);
                  EXPECT_EQ(text("fKONTRAHENT").left(8), QStringLiteral("Kowalski"));
                  EXPECT_EQ(control<QPlainTextEdit>("fUWAGI")->toPlainText(),
                            QStringLiteral("Pilne, klient czeka"));
                  EXPECT_EQ(text("fNRZLECENIA"), QString::fromUtf8(c.edit ? "1/03/2010"
                                                                          : "8/03/2010"));
                  click("SBAnuluj");
              }});
    if (c.edit)
        operations->EditOrder();
    else
        operations->AddOrder();
    EXPECT_FALSE(watchdog.fired);
    expectOneReport(c.code, QString::fromUtf8(c.textStart));
    EXPECT_EQ(numbers(), QStringList{"1/03/2010"});
    EXPECT_EQ(storedOrder(1), before);
    // NUMER keeps the 7 written during editing, so the refused save took no number.
    EXPECT_EQ(stored("NUMER"), QStringLiteral("7"));
    // The refusal leaves no transaction open on the data module.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

// The insert cases and the update case expect different report codes, and the NoKey case reports
// the program's own text instead of the server's.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseRefusal,
    ::testing::Values(RefusalCase{"Insert", false, false, 141615, "SQLCODE: "},
                      RefusalCase{"NoKey", false, true, 141615,
                                  "Nie udało się pobrać nowego klucza dla tabeli ZLECENIA"},
                      RefusalCase{"Update", true, false, 141618, "SQLCODE: "}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
