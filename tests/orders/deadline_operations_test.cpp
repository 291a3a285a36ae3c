// Adding, copying, editing and deleting deadlines and history entries on the order
// editor's tabs: what is written and for which order, the lists after each write, the
// only-active flag, Polish text, and the database's refusals.
#include <QHeaderView>

#include "deadlinestest.h"

namespace {

using Tab = TfZlecenia::ListTab;

// Each test starts with one deadline and one history entry on order 1 (key 5) and one of each on
// order 2 (key 6). Checks can then tell the editor's order from the other one, and the written row
// from its neighbour.
class DeadlineOperationsTest : public DeadlinesTest {
protected:
    void SetUp() override {
        DeadlinesTest::SetUp();
        addDeadline(5, 1, 20100320);
        addDeadline(6, 2, 20100321);
        addHistoryEntry(5, 1, "Telefon");
        addHistoryEntry(6, 2, "Cudze");
    }
    // Lets a parameterized test drive either tab through the shared ListTabOperations interface.
    // Any tab other than Deadlines gets the history operations.
    ListTabOperations& operationsOf(Tab which) {
        return which == Tab::Deadlines ? static_cast<ListTabOperations&>(*deadlines)
                                       : static_cast<ListTabOperations&>(*history);
    }
    // The table and key column of a tab, used to build the SQL conditions for rows(). They must
    // match the tables that addDeadline and addHistoryEntry fill.
    static QString tableOf(Tab which) {
        return which == Tab::Deadlines ? QStringLiteral("TERMINY") : QStringLiteral("HISTORIA");
    }
    static QString keyOf(Tab which) {
        return which == Tab::Deadlines ? QStringLiteral("IDTERMINY") : QStringLiteral("IDHISTORIA");
    }
    // Reads the key of the record that is current in the tab's list after an operation. After an
    // add this is the key the program took, which is above 100 because the fixture sets both
    // generators to 100.
    qint64 currentKey(Tab which) {
        TFIBDataSet& list =
            which == Tab::Deadlines ? dataModule.DBFTerminy : dataModule.DBFHistoria;
        return list.field(keyOf(which)).asInteger();
    }
};

// The order list may leave the editor's order out, so that the list's current row is
// another order: the deadline belongs to the order in the editor all the same.
TEST_F(DeadlineOperationsTest, AddedDeadlineBelongsToTheEditorsOrderIsActiveAndBecomesCurrent) {
    // Deadline 7 on 1 March gives the list an earlier row than the new one. The new row landing in
    // the middle then shows that the list is sorted, not appended to.
    addDeadline(7, 1, 20100301);
    loadOrder(1);
    // From here on the list's current order is 2 while the editor holds 1. The IDZLECENIA checks
    // below tell which of the two was used.
    showOrders(2);
    // Picks kind Spotkanie (202 in the fixture), types 10 March 2010 as ddmmyyyy digits and saves
    // with Return in fINNE. The record below expects 202 and 20100310.
    onDeadline({[this](QDialog&) {
        pick("fRDTER", QStringLiteral("Spotkanie"));
        typeInto("fDATATERMINU", QStringLiteral("10032010"));
        typeInto("fINNE", QStringLiteral("Sala"));
        pressIn("fINNE", Qt::Key_Return);
    }});
    deadlines->Add();
    expectNoReport();
    const qint64 key = currentKey(Tab::Deadlines);
    EXPECT_GT(key, 100);
    EXPECT_EQ(currentDeadline(dataModule.DBFTerminy),
              (DeadlineRecord{202, 20100310, true, QString(), QStringLiteral("Sala")}));
    EXPECT_EQ(
        rows("TERMINY", QStringLiteral("IDTERMINY = %1 AND IDZLECENIA = 1 AND AKT = 'T'").arg(key)),
        1);
    // Order 2 still has only its deadline 6: nothing was written to the list's current order.
    EXPECT_EQ(rows("TERMINY", "IDZLECENIA = 2"), 1);
    // Sorted by date: the new deadline is the middle row, and current.
    EXPECT_EQ(column(Tab::Deadlines, 1), (QStringList{"01-03-2010", "10-03-2010", "20-03-2010"}));
    // Row 1 is the middle of the three rows, where the new deadline sorted.
    EXPECT_EQ(tab(Tab::Deadlines).grid->currentIndex().row(), 1);
}

TEST_F(DeadlineOperationsTest, AddedHistoryEntryBelongsToTheEditorsOrderAndBecomesCurrent) {
    loadOrder(1);
    showOrders(2);
    onEntry({[this](QDialog&) {
        typeInto("fNAZWA", QStringLiteral("Wysyłka"));
        typeInto("fDATACZYNNOSCI", QStringLiteral("01032010"));
        pressIn("fNAZWA", Qt::Key_Return);
    }});
    history->Add();
    expectNoReport();
    const qint64 key = currentKey(Tab::History);
    EXPECT_GT(key, 100);
    EXPECT_EQ(currentHistoryEntry(dataModule.DBFHistoria),
              (HistoryRecord{QStringLiteral("Wysyłka"), 20100301, QString(), QString()}));
    EXPECT_EQ(rows("HISTORIA", QStringLiteral("IDHISTORIA = %1 AND IDZLECENIA = 1").arg(key)), 1);
    // The new entry dated 1 March comes before Telefon, dated 5 March. This list is therefore not
    // ascending by date as the deadline list is, and the new entry is row 0.
    EXPECT_EQ(column(Tab::History, 1), (QStringList{"Wysyłka", "Telefon"}));
    EXPECT_EQ(tab(Tab::History).grid->currentIndex().row(), 0);
}

// Every field of the source is taken, the active flag of an inactive deadline too; the
// next add starts empty and active again.
TEST_F(DeadlineOperationsTest, CopyTakesEveryFieldTheActiveFlagToo) {
    // An inactive deadline of kind 202 with its own description, so that every copied field
    // differs from deadline 5.
    addDeadline(7, 1, 20100401, false, 202, "Nieaktualne");
    loadOrder(1);
    // Besides reading the source, locating 7 makes it the list's current row, and Copy takes the
    // current row as its source.
    const DeadlineRecord source = storedDeadline(7);
    onDeadline({[this](QDialog&) {
        // The window opens filled from deadline 7, inactive and of kind Spotkanie. It is then
        // saved unchanged.
        EXPECT_FALSE(item<QCheckBox>("fAKT")->isChecked());
        EXPECT_EQ(itemText("fRDTER"), QStringLiteral("Spotkanie"));
        pressIn("fINNE", Qt::Key_Return);
    }});
    deadlines->Copy();
    expectNoReport();
    const qint64 copy = currentKey(Tab::Deadlines);
    // The copy has a key of its own, while every stored field equals the source's.
    EXPECT_NE(copy, 7);
    EXPECT_EQ(storedDeadline(copy), source);
    EXPECT_EQ(rows("TERMINY",
                   QStringLiteral("IDTERMINY = %1 AND IDZLECENIA = 1 AND AKT = 'N'").arg(copy)),
              1);

    // A later Add shows the active flag on and an empty description, so the copy's values do not
    // leak into a new deadline. It is cancelled, so no row is written.
    onDeadline({[this](QDialog&) {
        EXPECT_TRUE(item<QCheckBox>("fAKT")->isChecked());
        EXPECT_EQ(itemText("fOPISTERMINU"), QString());
        clickIn("SBAnuluj");
    }});
    deadlines->Add();
}

TEST_F(DeadlineOperationsTest, CopyOfAHistoryEntryTakesEveryField) {
    loadOrder(1);
    const HistoryRecord source = storedEntry(5);
    // Entry 5 was made current by storedEntry, so Copy copies it; the window is saved unchanged.
    onEntry({[this](QDialog&) { pressIn("fNAZWA", Qt::Key_Return); }});
    history->Copy();
    const qint64 copy = currentKey(Tab::History);
    EXPECT_NE(copy, 5);
    EXPECT_EQ(storedEntry(copy), source);
    // Order 1 now has entry 5 and its copy.
    EXPECT_EQ(rows("HISTORIA", "IDZLECENIA = 1"), 2);
}

// One case of the description test: name labels the test, and stored is the UTF-8 text expected in
// the description column afterwards.
struct DescriptionCase {
    const char* name;
    Tab tab;
    const char* stored;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const DescriptionCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedDescription : public DeadlineOperationsTest,
                         public ::testing::WithParamInterface<DescriptionCase> {};

// Typed with leading blanks and a final line break: a deadline keeps only the words, a
// history entry everything as typed.
TEST_P(TypedDescription, IsStoredAsItsListWritesIt) {
    const DescriptionCase& c = GetParam();
    // Order 1 has only record 5 on each tab, so Edit opens record 5.
    loadOrder(1);
    const bool deadline = c.tab == Tab::Deadlines;
    // The two windows are different types, so the deadline window is cast to QDialog* for the
    // conditional to have one type.
    onWindow(deadline ? static_cast<QDialog*>(terminy.get()) : historia.get(),
             {[this, deadline](QDialog&) {
                 const char* field = deadline ? "fOPISTERMINU" : "fOPISHISTORII";
                 typeInto(field, QStringLiteral("  Oddać projekt"));
                 // Return is sent to the description field itself, so it goes into the text as a
                 // line break instead of saving.
                 QTest::keyClick(item<QWidget>(field), Qt::Key_Return);
                 // Saving is done with Return in a one-line field.
                 pressIn(deadline ? "fINNE" : "fNAZWA", Qt::Key_Return);
             }});
    operationsOf(c.tab).Edit();
    expectNoReport();
    const QString stored = deadline ? storedDeadline(5).opisTerminu : storedEntry(5).opisHistorii;
    EXPECT_EQ(stored, QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDescription,
    ::testing::Values(DescriptionCase{"DeadlineTrimmed", Tab::Deadlines, "Oddać projekt"},
                      DescriptionCase{"HistoryAsTyped", Tab::History, "  Oddać projekt\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// field is the control name in the window, column the database column it is stored in.
struct PolishCase {
    const char* name;
    Tab tab;
    const char* field;
    const char* column;
};

void PrintTo(const PolishCase& c, std::ostream* os) {
    *os << c.name;
}

class PolishText : public DeadlineOperationsTest,
                   public ::testing::WithParamInterface<PolishCase> {};

// Typed, saved, read back from the database and shown again: the same letters, stored
// as the Windows-1250 text that a query with the same letters finds.
TEST_P(PolishText, ComesBackAsTyped) {
    const PolishCase& c = GetParam();
    // Every Polish diacritic, in lower and upper case.
    const QString text = QStringLiteral("Zażółć gęślą jaźń ŻÓŁĆ");
    const bool deadline = c.tab == Tab::Deadlines;
    QDialog* window = deadline ? static_cast<QDialog*>(terminy.get()) : historia.get();
    loadOrder(1);
    onWindow(window, {[this, &c, &text](QDialog&) {
                 typeInto(c.field, text);
                 EXPECT_EQ(itemText(c.field), text);
                 pressIn(c.tab == Tab::Deadlines ? "fINNE" : "fNAZWA", Qt::Key_Return);
             }});
    operationsOf(c.tab).Edit();
    expectNoReport();
    // A row is found only if the stored text compares equal to the same letters in the query.
    EXPECT_EQ(rows(tableOf(c.tab), QStringLiteral("%1 = 5 AND %2 = '%3'")
                                       .arg(keyOf(c.tab), QLatin1String(c.column), text)),
              1);

    // The order is read again and record 5 made current, so that the preview is filled from what
    // the database returns, not from the fields left in the window.
    loadOrder(1);
    ASSERT_TRUE(dataModule.locateInteger(deadline ? dataModule.DBFTerminy : dataModule.DBFHistoria,
                                         keyOf(c.tab), 5));
    onWindow(window, {[this, &c, &text](QDialog&) {
                 EXPECT_EQ(itemText(c.field), text);
                 clickIn("SBAnuluj");
             }});
    operationsOf(c.tab).Preview();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolishText,
    ::testing::Values(
        PolishCase{"DeadlineDescription", Tab::Deadlines, "fOPISTERMINU", "OPISTERMINU"},
        PolishCase{"DeadlineOther", Tab::Deadlines, "fINNE", "INNE"},
        PolishCase{"HistoryName", Tab::History, "fNAZWA", "NAZWA"},
        PolishCase{"HistoryDescription", Tab::History, "fOPISHISTORII", "OPISHISTORII"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the main window's only-active flag on, the tab leaves inactive deadlines out at
// its next refresh; with the flag off again, reopening the order shows them.
TEST_F(DeadlineOperationsTest, OnlyActiveFlagHidesInactiveDeadlinesAtTheNextRefresh) {
    // An inactive deadline on 1 March sorts before deadline 5 on 20 March, so column 0 reads N
    // then T.
    addDeadline(7, 1, 20100301, false);
    loadOrder(1);
    EXPECT_EQ(column(Tab::Deadlines, 0), (QStringList{"N", "T"}));
    // Setting the flag alone leaves the loaded list as it was.
    dataModule.setOnlyActive(true);
    EXPECT_EQ(column(Tab::Deadlines, 0), (QStringList{"N", "T"}));
    // Loading the order again applies the flag, and only the active deadline 5 is left.
    loadOrder(1);
    EXPECT_EQ(column(Tab::Deadlines, 0), QStringList{"T"});
    dataModule.setOnlyActive(false);
    loadOrder(1);
    EXPECT_EQ(column(Tab::Deadlines, 0), (QStringList{"N", "T"}));
}

// yes is the answer given to the question when it is asked; deleted is the outcome expected.
struct DeleteCase {
    const char* name;
    Tab tab;
    bool ask;  // pytajPrzedKasowaniem
    bool yes;
    bool deleted;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class Deleted : public DeadlineOperationsTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Deleted, GoesAfterTheQuestionAndOnlyItself) {
    const DeleteCase& c = GetParam();
    options.pytajPrzedKasowaniem = c.ask;
    // The answer is queued before Delete, because the question is shown during Delete.
    if (c.ask) messages.answerNext(c.yes);
    loadOrder(1);
    // Record 5 is the only row of order 1 on the tab, so it is the one deleted.
    operationsOf(c.tab).Delete();
    if (c.ask) {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Pytanie"));
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"));
    } else {
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    const QString table = tableOf(c.tab);
    // On No the row stays; on Yes, or with no question, it is gone.
    EXPECT_EQ(rows(table, keyOf(c.tab) + " = 5"), c.deleted ? 0 : 1);
    // The tab's list follows the database: empty after a deletion, one row otherwise.
    EXPECT_EQ(tab(c.tab).model->rowCount(), c.deleted ? 0 : 1);
    // Record 6 of order 2 is never touched.
    EXPECT_EQ(rows(table, keyOf(c.tab) + " = 6"), 1);
    EXPECT_TRUE(logged().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Deleted,
    ::testing::Values(DeleteCase{"DeadlineAnsweredYes", Tab::Deadlines, true, true, true},
                      DeleteCase{"DeadlineAnsweredNo", Tab::Deadlines, true, false, false},
                      DeleteCase{"DeadlineNotAsked", Tab::Deadlines, false, false, true},
                      DeleteCase{"HistoryAnsweredYes", Tab::History, true, true, true},
                      DeleteCase{"HistoryAnsweredNo", Tab::History, true, false, false},
                      DeleteCase{"HistoryNotAsked", Tab::History, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadlineOperationsTest, EmptyListsHaveNothingToEditDeleteOrShow) {
    // Order 1 loads with both tabs empty.
    run({"DELETE FROM TERMINY WHERE IDZLECENIA = 1", "DELETE FROM HISTORIA WHERE IDZLECENIA = 1"});
    loadOrder(1);
    ShowCounter deadlineShows(terminy.get());
    ShowCounter entryShows(historia.get());
    // Edit, Preview and Delete on an empty list must show neither window nor any message.
    for (Tab which : {Tab::Deadlines, Tab::History}) {
        operationsOf(which).Edit();
        operationsOf(which).Preview();
        operationsOf(which).Delete();
    }
    EXPECT_EQ(deadlineShows.shown, 0);
    EXPECT_EQ(entryShows.shown, 0);
    EXPECT_TRUE(messages.shown().isEmpty());

    // "Kopiuj" has nothing to copy and adds an empty deadline.
    onDeadline({[this](QDialog&) {
        EXPECT_EQ(itemText("fINNE"), QString());
        EXPECT_TRUE(item<QCheckBox>("fAKT")->isChecked());
        clickIn("SBAnuluj");
    }});
    // Copy on an empty list still opens the window once, as a new deadline with the active flag
    // on.
    deadlines->Copy();
    EXPECT_EQ(deadlineShows.shown, 1);
}

TEST_F(DeadlineOperationsTest, ListsShowTheirColumns) {
    loadOrder(1);
    // The header titles of every column of a tab.
    const auto titles = [this](Tab which) {
        QStringList shown;
        for (int c = 0; c < tab(which).model->columnCount(); ++c)
            shown << tab(which).model->headerData(c, Qt::Horizontal).toString();
        return shown;
    };
    // The texts of row 0 in every column; on each tab that row is record 5, the only one of order
    // 1.
    const auto row = [this](Tab which) {
        QStringList texts;
        for (int c = 0; c < tab(which).model->columnCount(); ++c) texts << shown(which, 0, c);
        return texts;
    };
    // Only the horizontal part of the alignment role is compared; the vertical bits are masked
    // off.
    const auto alignment = [this](Tab which, int column) {
        return Qt::Alignment(
                   tab(which).model->index(0, column).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(titles(Tab::Deadlines),
              (QStringList{"Akt?", "Data", "Rodzaj terminu", "Opis", "Inne"}));
    EXPECT_EQ(row(Tab::Deadlines),
              (QStringList{"T", "20-03-2010", "Telefon", "Zadzwonić", "Pokój 2"}));
    EXPECT_EQ(alignment(Tab::Deadlines, 0), Qt::AlignHCenter);
    EXPECT_EQ(alignment(Tab::Deadlines, 1), Qt::AlignHCenter);
    EXPECT_EQ(alignment(Tab::Deadlines, 2), Qt::AlignLeft);
    EXPECT_EQ(titles(Tab::History), (QStringList{"Data", "Nazwa", "Odpowiedzialny", "Opis"}));
    // The responsible person is shown as surname, first name and the evidence number in brackets,
    // taken from the OSOBOWA row '007'.
    EXPECT_EQ(row(Tab::History), (QStringList{"05-03-2010", "Telefon", "Nowak Jan (007)", "Opis"}));
    EXPECT_EQ(alignment(Tab::History, 0), Qt::AlignHCenter);
    EXPECT_EQ(alignment(Tab::History, 1), Qt::AlignLeft);
}

// operation is the write that is refused, with NoKey for a key generator that returns -1. code and
// textStart are what the single report must carry.
struct RefusalCase {
    const char* name;
    Tab tab;
    enum { Insert, NoKey, Update, Delete } operation;
    qint64 code;
    const char* textStart;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DatabaseRefusal : public DeadlineOperationsTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// The database refuses every write; GET_KEY that hands out -1 gives no key.
TEST_P(DatabaseRefusal, RollsBackAndIsReportedWithItsCode) {
    const RefusalCase& c = GetParam();
    // With no question, Delete goes straight to the database.
    options.pytajPrzedKasowaniem = false;
    const QString table = tableOf(c.tab);
    if (c.operation == RefusalCase::NoKey) {
        // GET_KEY is replaced so that every key request returns -1.
        run(
            {"ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS BEGIN "
             "NEWKEY = -1; SUSPEND; END"});
    } else {
        // A database exception with the text Zapis odmówiony, and a trigger raising it before any
        // insert, update or delete on the tab's table.
        run({"CREATE EXCEPTION ODMOWA 'Zapis odmówiony'",
             QStringLiteral("CREATE TRIGGER ODMOWA_ZAPISU FOR %1 BEFORE INSERT OR UPDATE OR "
                            "DELETE AS BEGIN EXCEPTION ODMOWA; END")
                 .arg(table)});
    }
    loadOrder(1);
    const bool deadline = c.tab == Tab::Deadlines;
    // Both records are read before the write, so the checks at the end cover both tables, not only
    // the tab's.
    const DeadlineRecord deadlineBefore = storedDeadline(5);
    const HistoryRecord entryBefore = storedEntry(5);
    QDialog* window = deadline ? static_cast<QDialog*>(terminy.get()) : historia.get();
    ShowCounter shows(window);
    // Changes one field and saves: the date for a deadline, the name for a history entry.
    const auto typeAndSave = [this, deadline](QDialog&) {
        typeInto(deadline ? "fDATATERMINU" : "fNAZWA",
                 deadline ? QStringLiteral("01042010") : QStringLiteral("Druk"));
        pressIn(deadline ? "fINNE" : "fNAZWA", Qt::Key_Return);
    };
    switch (c.operation) {
        case RefusalCase::Insert:
        case RefusalCase::NoKey:
            onWindow(window, {typeAndSave});
            operationsOf(c.tab).Add();
            break;
        case RefusalCase::Update:
            onWindow(window, {typeAndSave});
            operationsOf(c.tab).Edit();
            break;
        case RefusalCase::Delete:
            operationsOf(c.tab).Delete();
            break;
    }
    // Delete opens no window; the other operations open theirs once.
    EXPECT_EQ(shows.shown, c.operation == RefusalCase::Delete ? 0 : 1);
    expectOneReport(c.code, QString::fromUtf8(c.textStart));
    // Without a key no row is written, so the trigger's text cannot appear in the message.
    if (c.operation != RefusalCase::NoKey) {
        EXPECT_TRUE(messages.shown().value(0).text.contains("Zapis odmówiony"));
    }
    // After the refusal the transaction must have been rolled back and closed.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    // The table still holds just records 5 and 6.
    EXPECT_EQ(rows(table), 2);
    EXPECT_EQ(storedDeadline(5), deadlineBefore);
    EXPECT_EQ(storedEntry(5), entryBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseRefusal,
    ::testing::Values(
        RefusalCase{"DeadlineInsert", Tab::Deadlines, RefusalCase::Insert, 181335, "SQLCODE: "},
        RefusalCase{"DeadlineNoKey", Tab::Deadlines, RefusalCase::NoKey, 181335,
                    "Nie udało się pobrać nowego klucza dla tabeli TERMINY"},
        RefusalCase{"DeadlineUpdate", Tab::Deadlines, RefusalCase::Update, 181337, "SQLCODE: "},
        RefusalCase{"DeadlineDelete", Tab::Deadlines, RefusalCase::Delete, 181315, "SQLCODE: "},
        RefusalCase{"HistoryInsert", Tab::History, RefusalCase::Insert, 181921, "SQLCODE: "},
        RefusalCase{"HistoryNoKey", Tab::History, RefusalCase::NoKey, 181921,
                    "Nie udało się pobrać nowego klucza dla tabeli HISTORIA"},
        RefusalCase{"HistoryUpdate", Tab::History, RefusalCase::Update, 181922, "SQLCODE: "},
        RefusalCase{"HistoryDelete", Tab::History, RefusalCase::Delete, 181916, "SQLCODE: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
