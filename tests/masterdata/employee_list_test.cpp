/*
 * Tests the employee list against the test's own database: captions and sorting, adding, refused
 * input, taken numbers, changing a number, and deleting. The EmployeeTest fixture provides the
 * data module, model, grid, editor and list commands. script.run starts a command such as
 * commands.add() or commands.edit(), which shows the editor modally. Each step in the list then
 * answers one showing of the editor, in order. The `messages` recorder captures warnings and
 * questions and can queue answers, and a report check ends most tests.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <atomic>
#include <thread>

#include "employeecolumns.h"
#include "employeedeletion.h"
#include "employeetest.h"
#include "employeewrites.h"
#include "tfibquery.h"
#include "tfibtransaction.h"

namespace {

// The employees are inserted out of order, with Zając before Adamski, so the row order can only
// come from sorting. Column 1 shows surname and first name joined.
TEST_F(EmployeeTest, TheListShowsItsCaptionsAndSortsBySurname) {
    addEmployee("2", "Zając", "Ewa");
    addEmployee("1", "Adamski", "Jan");
    showList();
    const QStringList captions = {"Nr ewid.", "Nazwisko", "NIP", "Telefon", "Email", "Kontakt"};
    ASSERT_EQ(model.columnCount(), captions.size());
    for (int column = 0; column < captions.size(); ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  captions[column]);
    // Row 0 is Adamski, so row 1 must be Zając, whose number is "2".
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), "Adamski Jan");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), "2");
}

// The "Nazwisko" column shows surname and first name joined, and sorts by them: a click
// on its title sorts ascending, a second one descending.
TEST_F(EmployeeTest, AClickOnTheSurnameTitleSortsByTheJoinedName) {
    addEmployee("1", "Nowak", "Zenon");
    addEmployee("2", "Nowak", "Adam");
    addEmployee("3", "Kowal", "Ewa");
    showList();
    // The grid must be shown and exposed before a real mouse click can land on its header.
    grid.setModel(&model);
    grid.resize(700, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* header = grid.horizontalHeader();
    const auto clickTitle = [&] {
        // The click lands 10 pixels into the visible start of section 1 and halfway down the
        // header, which is on the "Nazwisko" title.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    };
    const auto numbers = [&] {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row, 0), Qt::DisplayRole).toString();
        return shown;
    };
    // Ascending by joined name gives "Kowal Ewa" (3), "Nowak Adam" (2), "Nowak Zenon" (1). The
    // first names break the tie between the two Nowaks.
    clickTitle();
    EXPECT_EQ(numbers(), QStringList({"3", "2", "1"}));
    clickTitle();
    EXPECT_EQ(numbers(), QStringList({"1", "2", "3"}));
    expectNoReport();
}

TEST_F(EmployeeTest, AnAddedEmployeeIsStoredWithTheNumberTrimmedAndBecomesCurrent) {
    // With an existing row present, the currentNumber check proves that the cursor moved to the
    // new employee rather than simply staying on the only row.
    addEmployee("1", "Adamski");
    showList();
    script.run({typing({{"fNREWID", "  A-7 "}, {"fNAZWISKO", "Łęcka"}, {"fTELEFON", "601"}})},
               [this] { commands.add(); });
    // The expected text shows the untyped first name stored as empty text between the two
    // separators.
    EXPECT_EQ(valueOf("SELECT NAZWISKO || '|' || IMIE || '|' || TELEFON FROM OSOBOWA WHERE "
                      "NREWID='A-7'")
                  .asString(),
              "Łęcka||601");
    EXPECT_EQ(currentNumber(), "A-7");
    expectNoReport();
}

// Each Refusal is one invalid input. `name` labels the instance and `focus` is the object name of
// the field expected to hold focus afterwards.
struct Refusal {
    const char* name;
    QString number;
    QString surname;
    QString message;
    const char* focus;
};
// Makes gtest print only the case name instead of the raw bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class EmployeeEditorRefusal : public EmployeeTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EmployeeEditorRefusal, TheEditorStaysOpenWithTheFocusOnTheField) {
    const Refusal& r = GetParam();
    QString focused;
    script.run({[&] {
                   typeInto("fNREWID", r.number);
                   typeInto("fNAZWISKO", r.surname);
                   QTest::keyClick(field("fNAZWISKO"), Qt::Key_Return);
                   // Focus is read after Return, once the warning has been recorded and the editor
                   // has stayed open. Escape then cancels, so commands.add() can return.
                   focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                         : QString();
                   EXPECT_TRUE(editor.isVisible());
                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
               }},
               [this] { commands.add(); });
    // Exactly one warning is expected, and the empty OSOBOWA table proves that nothing was stored.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, "Uwaga");
    EXPECT_EQ(messages.shown()[0].text, r.message);
    EXPECT_EQ(focused, r.focus);
    EXPECT_EQ(count("OSOBOWA"), 0);
}

// The last argument names each instance after Refusal::name, for example ".../BlankNumber".
INSTANTIATE_TEST_SUITE_P(
    Cases, EmployeeEditorRefusal,
    ::testing::Values(
        Refusal{"QuoteInNumber", "A\"1", "Nowak",
                "Numer ewidencyjny nie może zawierać znaku cudzysłowia: \". Popraw pole",
                "fNREWID"},
        Refusal{"BlankNumber", "   ", "Nowak", TfOsobowa::kNoNumberMessage, "fNREWID"},
        Refusal{"BlankSurname", "7", "  ", TfOsobowa::kNoSurnameMessage, "fNAZWISKO"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy starts with the copied number, which is taken: the editor comes back with what
// was typed, and a changed number then goes in.
TEST_F(EmployeeTest, ATakenNumberBringsTheEditorBackWithTheEnteredData) {
    addEmployee("7", "Nowak", "Jan");
    showList();
    // The copy callback hands this flag out once, because std::exchange resets it to false. That
    // lets add() start from the current record, number "7".
    copyFlag = true;
    QString shownAgain;
    // The first step confirms with the taken number 7, so the warning appears and the editor shows
    // again. The second step reads what it shows, then types "8" and confirms.
    script.run({[this] { QTest::keyClick(field("fNAZWISKO"), Qt::Key_Return); },
                [&, this] {
                    shownAgain = field("fNREWID")->text() + "/" + field("fNAZWISKO")->text();
                    typing({{"fNREWID", "8"}})();
                }},
               [this] { commands.add(); });
    EXPECT_EQ(shownAgain, "7/Nowak");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, EmployeeList::kNumberTaken);
    // "Jan" came from the copy even though only the number was retyped.
    EXPECT_EQ(valueOf("SELECT NAZWISKO || IMIE FROM OSOBOWA WHERE NREWID='8'").asString(),
              "NowakJan");
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(EmployeeTest, TheNumberOfAnEmployeeChangesOnlyWhereTheOptionAllows) {
    addEmployee("7", "Nowak");
    showList();
    for (const bool allowed : {false, true}) {
        options.cbAllowChangeOsobowaNREW = allowed;
        // `enabled` starts opposite to the expected value, so a step that never runs fails the
        // check.
        bool enabled = !allowed;
        QString focused;
        script.run({[&, this] {
                       enabled = field("fNREWID")->isEnabled();
                       focused = QApplication::focusWidget()->objectName();
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                   }},
                   [this] { commands.edit(); });
        EXPECT_EQ(enabled, allowed);
        // When the number is locked, focus starts at fNIP instead.
        EXPECT_EQ(focused, allowed ? "fNREWID" : "fNIP");
    }
}

// Employees A and C are each referenced once from orders, positions and history. Number changes
// are allowed and the cursor stands on A.
class EmployeeNumberChange : public EmployeeTest {
protected:
    void SetUp() override {
        EmployeeTest::SetUp();
        addEmployee("A", "Nowak");
        addEmployee("C", "Kowal");
        run(
            {"INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, CZYZAPLACONO) "
             "VALUES (1, 1, 1, 'A', 'N')",
             "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, CZYZAPLACONO) "
             "VALUES (2, 2, 1, 'C', 'N')",
             "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, WYKONAWCA) VALUES (1, 1, 0, "
             "'A')",
             "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, WYKONAWCA) VALUES (2, 2, 0, "
             "'C')",
             "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, WYKONAWCA, NAZWA) VALUES (1, 1, 'A', "
             "'x')",
             "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, WYKONAWCA, NAZWA) VALUES (2, 2, 'C', "
             "'y')"});
        options.cbAllowChangeOsobowaNREW = true;
        showList();
        moveTo("A");
    }
    // Where each table's references stand: "A,C" for orders, positions, history.
    QString references() {
        // Firebird's LIST aggregates each table's references in key order, and the cast makes the
        // result readable as text. The three results are joined by blanks.
        QStringList all;
        for (const char* sql :
             {"SELECT CAST(LIST(OPIEKUN) AS VARCHAR(99)) FROM (SELECT OPIEKUN FROM ZLECENIA ORDER "
              "BY IDZLECENIA)",
              "SELECT CAST(LIST(WYKONAWCA) AS VARCHAR(99)) FROM (SELECT WYKONAWCA FROM POZYCJE "
              "ORDER BY IDPOZYCJE)",
              "SELECT CAST(LIST(WYKONAWCA) AS VARCHAR(99)) FROM (SELECT WYKONAWCA FROM HISTORIA "
              "ORDER BY IDHISTORIA)"})
            all << valueOf(QString::fromLatin1(sql)).asString();
        return all.join(" ");
    }
};

TEST_F(EmployeeNumberChange, CarriesTheNewNumberToOrdersPositionsAndHistory) {
    script.run({typing({{"fNREWID", "B"}})}, [this] { commands.edit(); });
    // Only A's references become B; C's rows are untouched.
    EXPECT_EQ(references(), "B,C B,C B,C");
    EXPECT_EQ(count("OSOBOWA WHERE NREWID='B' AND NAZWISKO='Nowak'"), 1);
    EXPECT_EQ(count("OSOBOWA WHERE NREWID='A'"), 0);
    EXPECT_EQ(currentNumber(), "B");
    expectNoReport();
}

TEST_F(EmployeeNumberChange, ANumberAnotherEmployeeHasIsRefused) {
    // After the refusal the editor shows again, and escape() closes it.
    script.run({typing({{"fNREWID", "C"}}), escape()}, [this] { commands.edit(); });
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, EmployeeList::kNumberTaken);
    EXPECT_EQ(references(), "A,C A,C A,C");
    EXPECT_EQ(count("OSOBOWA"), 2);
}

// Another workstation holds the first history entry; once it commits, the change of the
// number meets a conflict on the last of its four statements and none of them stays.
TEST_F(EmployeeNumberChange, AFailureInTheMiddleLeavesEveryReferenceAsItWas) {
    // `holding` tells the test that the row lock is taken. `go` releases the holder once the edit
    // begins, and the 800 ms delay keeps the lock held while the edit's history update waits on
    // it.
    std::atomic<bool> holding = false;
    std::atomic<bool> go = false;
    std::thread holder([&] {
        TFIBDatabase database;
        // A separate connection and transaction stand for the other workstation.
        fresh.connect(database);
        TFIBTransaction transaction(&database);
        transaction.start();
        TFIBQuery update(&database, &transaction);
        update.setSql({"UPDATE HISTORIA SET NAZWA='z' WHERE IDHISTORIA=1"});
        update.execute();
        holding = true;
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        transaction.commit();
    });
    // The test waits up to 10 s for the lock; otherwise the edit could finish before the row is
    // held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return holding.load(); }, 10000));
    script.run({[&, this] {
                   go = true;
                   typing({{"fNREWID", "B"}})();
               }},
               [this] { commands.edit(); });
    // Joining first ensures the commit happened before the checks. A std::thread must also be
    // joined before it is destroyed.
    holder.join();
    expectOneReport(EmployeeWrites::kUpdateErrorCode);
    EXPECT_EQ(references(), "A,C A,C A,C");
    EXPECT_EQ(count("OSOBOWA WHERE NREWID='A'"), 1);
    EXPECT_EQ(count("OSOBOWA WHERE NREWID='B'"), 0);
    // After the rollback no transaction may be left active.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
}

// Each case gives the row counts referencing A, the ask-before-delete option, the answer to give,
// and whether A is expected to be gone.
struct DeleteCase {
    const char* name;
    int orders, positions, history;
    bool askOption;
    QString question;  // empty: none asked
    bool answer;
    bool deleted;
};
void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class EmployeeDeletion : public EmployeeTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EmployeeDeletion, AsksAsTheReferencesRequireAndKeepsThem) {
    const DeleteCase& c = GetParam();
    addEmployee("A", "Nowak");
    addEmployee("B", "Kowal");
    // One key runs across all three loops so every inserted row gets a distinct id. For
    // "AllThreeYes" the orders get 0–2, the position 3, and the history entries 4–5.
    int key = 0;
    for (int n = 0; n < c.orders; ++n, ++key)
        run({QStringLiteral("INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, "
                            "CZYZAPLACONO) VALUES (%1, %1, 1, 'A', 'N')")
                 .arg(key)});
    for (int n = 0; n < c.positions; ++n, ++key)
        run({QStringLiteral("INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, WYKONAWCA) "
                            "VALUES (%1, 1, 0, 'A')")
                 .arg(key)});
    for (int n = 0; n < c.history; ++n, ++key)
        run({QStringLiteral("INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, WYKONAWCA, NAZWA) "
                            "VALUES (%1, 1, 'A', 'x')")
                 .arg(key)});
    options.pytajPrzedKasowaniem = c.askOption;
    showList();
    moveTo("A");
    // An answer is queued only when a question is expected. Any unexpected message then fails the
    // check below, which prints the message texts.
    if (!c.question.isEmpty()) messages.answerNext(c.answer);

    commands.remove();

    if (c.question.isEmpty()) {
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    } else {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, "Pytanie");
        EXPECT_EQ(messages.shown()[0].text, c.question);
    }
    EXPECT_EQ(count("OSOBOWA WHERE NREWID='A'"), c.deleted ? 0 : 1);
    // The references always remain, deleted or not, so their total equals the inserted counts.
    EXPECT_EQ(count("ZLECENIA WHERE OPIEKUN='A'") + count("POZYCJE WHERE WYKONAWCA='A'") +
                  count("HISTORIA WHERE WYKONAWCA='A'"),
              c.orders + c.positions + c.history);
    EXPECT_TRUE(logged().isEmpty());
}

// This text follows every question that names references. Such a question is asked even with the
// option off ("OneOrderNo"), and it replaces the plain question when the option is on
// ("HistoryOnlyYes").
const QString kFollowUp = QStringLiteral(
    ". Po jego usunięciu wpisy te zachowają jego numer ewidencyjny i przejmie je pracownik, "
    "który otrzyma ten numer w przyszłości. Czy na pewno usunąć zaznaczoną pozycję?");

INSTANTIATE_TEST_SUITE_P(
    Cases, EmployeeDeletion,
    ::testing::Values(
        DeleteCase{"NoneAskedYes", 0, 0, 0, true, kEmployeeDeleteQuestion, true, true},
        DeleteCase{"NoneAskedNo", 0, 0, 0, true, kEmployeeDeleteQuestion, false, false},
        DeleteCase{"NoneOptionOff", 0, 0, 0, false, "", false, true},
        DeleteCase{"OneOrderNo", 1, 0, 0, false,
                   "Pracownik występuje w 1 zleceniu jako opiekun" + kFollowUp, false, false},
        DeleteCase{"AllThreeYes", 3, 1, 2, false,
                   "Pracownik występuje w 3 zleceniach jako opiekun, 1 pozycji zlecenia jako "
                   "wykonawca oraz 2 wpisach historii jako wykonawca" +
                       kFollowUp,
                   true, true},
        DeleteCase{"HistoryOnlyYes", 0, 0, 5, true,
                   "Pracownik występuje w 5 wpisach historii jako wykonawca" + kFollowUp, true,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
