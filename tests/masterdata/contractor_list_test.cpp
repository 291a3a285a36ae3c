/*
 * Tests the contractor list through the ContractorTest fixture. Each test commits FIRMY rows as
 * another workstation would, opens the list with showList, and then drives either the list's
 * commands or ContractorList directly. Scripted actions answer each modal showing of the editor.
 * Results are checked against the committed rows read back by stored(), the model's cells and
 * header roles, the current row's key and the recorded messages and error reports. Two
 * parameterised suites cover name uniqueness under add, copy and edit, and a database failure
 * while adding or editing.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QToolButton>

#include "contractorcolumns.h"
#include "contractortest.h"
#include "contractorwrites.h"
#include "listfinder.h"
#include "typing.h"

namespace {

// Beta fills every column after the kind so each cell can be checked. Alfa is added second but
// shows first because the list opens sorted by NAZWA. The own company is in FIRMY but not among
// the names.
TEST_F(ContractorTest, ListsTheContractorsInNineColumnsWithoutTheOwnCompany) {
    addContractor(10, "Beta", "'00-950', 'Łódź', '123', 'PL123', '42 000', 'www.beta.pl'",
                  "KODPOCZT, MIASTO, NIP, NIPUE, TELEFON, WWW");
    addContractor(11, "Alfa");
    showList();
    EXPECT_EQ(names(), QStringList({"Alfa", "Beta"}));

    const QStringList titles{"!",   "Nazwa firmy", "Rodzaj",  "Kod poczt.", "Miasto",
                             "NIP", "NIPUE",       "Telefon", "WWW"};
    // Asserted rather than expected, because both loops below index titles by model column and
    // would run past the model's columns if the counts differed.
    ASSERT_EQ(model.columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), titles[c]) << c;
    QStringList beta;
    // Row 1 is Beta by name order. Its mark and kind cells are empty because it has no NIEUCZCIWY
    // value and no kind.
    for (int c = 0; c < titles.size(); ++c) beta << model.index(1, c).data().toString();
    EXPECT_EQ(beta, QStringList({"", "Beta", "", "00-950", "Łódź", "123", "PL123", "42 000",
                                 "www.beta.pl"}));
    // Only the horizontal bits are compared, so a vertical alignment the model may add does not
    // matter.
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
    expectNoReport();
}

TEST_F(ContractorTest, ADishonestContractorShowsABoldRedMark) {
    // Only 'T' counts as dishonest. Beta's 'N' and Gamma's missing value both leave the mark
    // empty, as the marks checked below show.
    addContractor(10, "Alfa", "'T'", "NIEUCZCIWY");
    addContractor(11, "Beta", "'N'", "NIEUCZCIWY");
    addContractor(12, "Gamma");
    showList();
    const QStringList marks{model.index(0, 0).data().toString(),
                            model.index(1, 0).data().toString(),
                            model.index(2, 0).data().toString()};
    EXPECT_EQ(marks, QStringList({"!", "", ""}));
    // The red colour comes only from the mark's cell; the name cell has no foreground value at
    // all, so it keeps the grid's colour.
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model.index(0, 1).data(Qt::ForegroundRole).isValid());

    // The delegate of the mark's column draws bold; the other columns keep the grid's font.
    struct Probe : DishonestMarkDelegate {
        using DishonestMarkDelegate::initStyleOption;
    };
    // The delegate is confirmed to be a DishonestMarkDelegate before Probe's public
    // initStyleOption is called on it.
    auto* delegate = grid.itemDelegateForColumn(0);
    ASSERT_NE(qobject_cast<DishonestMarkDelegate*>(delegate), nullptr);
    QStyleOptionViewItem option;
    static_cast<Probe*>(delegate)->initStyleOption(&option, model.index(0, 0));
    EXPECT_TRUE(option.font.bold());
    // Column 1 has no delegate of its own and falls back to the grid's default one.
    EXPECT_EQ(grid.itemDelegateForColumn(1), nullptr);
}

// The list opens ascending by name. A click on the name title, already the sort column, turns the
// direction to descending. A click on Miasto then changes the column but keeps descending:
// ascending by town would be Gdańsk, Kraków, Łódź, so descending gives Alfa, Gamma, Beta.
TEST_F(ContractorTest, ATitleClickSortsAndASecondClickOnItTurnsTheDirection) {
    addContractor(10, "Alfa", "'Łódź'", "MIASTO");
    addContractor(11, "Beta", "'Gdańsk'", "MIASTO");
    addContractor(12, "Gamma", "'Kraków'", "MIASTO");
    showList();
    EXPECT_EQ(model.sortMark(), "NAZWA");
    QHeaderView* header = grid.horizontalHeader();
    const auto click = [header](int column) { clickColumnTitle(header, column); };
    // The stored query parameters of the firms list, read after each click to see the column and
    // direction it wrote.
    TqueryParam& state = dataModule.queryParam(ListId::Firms);

    click(1);
    EXPECT_EQ(model.sortMark(), "NAZWA");
    EXPECT_FALSE(state.ascending);
    EXPECT_EQ(names(), QStringList({"Gamma", "Beta", "Alfa"}));
    click(4);  // Miasto keeps the direction; without a character set "Ł" sorts last
    EXPECT_EQ(state.sortColumn, "MIASTO");
    EXPECT_EQ(model.sortMark(), "MIASTO");
    EXPECT_FALSE(state.ascending);
    EXPECT_EQ(names(), QStringList({"Alfa", "Gamma", "Beta"}));
    // The sorted column's title turns white while the others stay black, which is how the grid
    // marks the sort column.
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::white));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));
}

TEST_F(ContractorTest, SearchFindsTheTextInTheShownColumns) {
    addContractor(10, "Alfa", "'Łódź'", "MIASTO");
    addContractor(11, "Beta", "'Gdańsk'", "MIASTO");
    showList();
    commands.search();
    // Lower-case "gdańsk" finds "Gdańsk", so the case of the text is ignored, and the found row
    // becomes current.
    EXPECT_EQ(list.finder().findNext(QStringLiteral("gdańsk")), ListSearch::Result::Found);
    EXPECT_EQ(currentKey(), 11);
    // A text in no shown cell gives NotFound and exactly one message, the finder's not-found text.
    EXPECT_EQ(list.finder().findNext(QStringLiteral("kraków")), ListSearch::Result::NotFound);
    EXPECT_EQ(messages.texts(), QStringList{ListFinder::kNotFoundMessage});
}

// Adding stores every field as typed under the next key of the generator and makes the
// new contractor the current row.
TEST_F(ContractorTest, AddStoresTheFieldsAsTypedAndMakesTheNewRowCurrent) {
    addKind(101, "Hurtownia");
    addContractor(10, "Zeta");
    showList();
    // The one action answers the single showing of the editor. It picks the kind by its text, sets
    // the flag, types a NIP with blanks and a two-line memo, then saves with a name holding blanks
    // and quotes.
    answerEditor({[this] {
        auto* kind = field<LookupCombo>("fRDKON");
        kind->setCurrentIndex(kind->findText(QStringLiteral("Hurtownia")));
        field<QCheckBox>("fNIEUCZCIWY")->setChecked(true);
        typeText(field("fNIP"), QStringLiteral(" 123-45 "));
        typeText(field("fMIASTO"), QStringLiteral("Łódź"));
        typeText(field<MemoField>("fKONTAKT"), QStringLiteral("ul. Długa 1"));
        // Return inside the memo starts a new line instead of saving, which gives the "\n" in the
        // expected kontakt.
        QTest::keyClick(field<MemoField>("fKONTAKT"), Qt::Key_Return);
        typeText(field<MemoField>("fKONTAKT"), QStringLiteral("skr. 5"));
        // saveWithName only builds the action; the trailing () runs it inside this one.
        saveWithName(QStringLiteral("  Bar \"Pod Dębem\" O'Neill "))();
    }});
    bool added = false;
    runWithEditor([&] { added = list.addContractor(); });
    EXPECT_TRUE(added);
    // The new row gets key 3 from the generator, not one past the existing key 10.
    EXPECT_EQ(list.addedKey(), 3);

    // Fields not set below keep ContractorRecord's defaults, so the comparison also shows no other
    // column was written.
    StoredContractor expected{3, {}};
    expected.record.rdkon = 101;
    expected.record.nazwa = QStringLiteral("  Bar \"Pod Dębem\" O'Neill ");
    expected.record.nip = QStringLiteral(" 123-45 ");
    expected.record.miasto = QStringLiteral("Łódź");
    expected.record.kontakt = QStringLiteral("ul. Długa 1\nskr. 5");
    expected.record.nieuczciwy = true;
    EXPECT_EQ(storedOne(3), expected);
    EXPECT_EQ(storedFlag(3), "T");
    EXPECT_EQ(currentKey(), 3);
    // Column 2 of the new current row shows the kind's description, not its code 101.
    EXPECT_EQ(model.index(dataModule.DBFFirms.recNo(), 2).data().toString(), "Hurtownia");
    expectNoReport();
}

TEST_F(ContractorTest, AContractorSavedWithoutAKindShowsAnEmptyKind) {
    addKind(101, "Hurtownia");
    addContractor(10, "Alfa", "101", "RDKON");
    showList();
    moveTo("Alfa");
    answerEditor({[this] {
        // The editor opened on the stored kind; the button next to it takes it away.
        EXPECT_EQ(field<LookupCombo>("fRDKON")->currentText(), "Hurtownia");
        // SBBrakRodzaju clears the kind; Return in the name field then saves.
        editor.findChild<QToolButton*>(QStringLiteral("SBBrakRodzaju"))->click();
        QTest::keyClick(field("fNAZWA"), Qt::Key_Return);
    }});
    runWithEditor([&] { commands.edit(); });
    // A missing kind is stored as -1 and shown as empty text.
    EXPECT_EQ(storedOne(10).record.rdkon, -1);
    EXPECT_EQ(model.index(dataModule.DBFFirms.recNo(), 2).data().toString(), QString());
}

// The uniqueness of the name. The list holds Alfa (current) and Beta beside the own
// company "Właściciel"; the server compares names exactly, but not their trailing blanks.
enum class Operation { Add, Copy, Edit };

// One name case. name labels the case in test output, and an empty refusal means the save is
// expected to succeed.
struct NameCase {
    const char* name;
    Operation operation;
    QString typed;
    QString refusal;  // empty: saved
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class NameUniqueness : public ContractorTest, public ::testing::WithParamInterface<NameCase> {};

// The list holds Alfa (current, in Łódź) and Beta. A refused save keeps the editor open for the
// refusal, so a cancel action answers its second showing.
TEST_P(NameUniqueness, RefusesATakenNameAndKeepsTheTypedData) {
    const NameCase& c = GetParam();
    addContractor(10, "Alfa", "'Łódź'", "MIASTO");
    addContractor(11, "Beta");
    showList();
    moveTo("Alfa");
    const QList<StoredContractor> before = stored();

    QList<std::function<void()>> actions{saveWithName(c.typed)};
    if (!c.refusal.isEmpty()) actions.append(cancel());
    answerEditor(actions);
    runWithEditor([&] {
        // A true copyFlag turns add into a copy of the current row. The list takes the flag with
        // std::exchange, so it is false afterwards whatever was run.
        copyFlag = c.operation == Operation::Copy;
        if (c.operation == Operation::Edit)
            commands.edit();
        else
            commands.add();
    });
    EXPECT_FALSE(copyFlag);

    if (!c.refusal.isEmpty()) {
        EXPECT_EQ(messages.texts(), QStringList{c.refusal});
        EXPECT_EQ(messages.shown().value(0).title, "Uwaga");
        // Showing 0 is the save with the typed name. Showing 1 comes after the refusal and must
        // still hold the typed name.
        ASSERT_EQ(showings.size(), 2);
        EXPECT_EQ(showings[1].name, c.typed) << "the typed data is kept";
        EXPECT_EQ(stored(), before);
        return;
    }
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    // Edit rewrites Alfa's row 10, while add and copy create key 3.
    const qint64 key = c.operation == Operation::Edit ? 10 : 3;
    const StoredContractor written = storedOne(key);
    EXPECT_EQ(written.record.nazwa, c.typed);
    // A copy takes every other field of the row it was made from.
    EXPECT_EQ(written.record.miasto, c.operation == Operation::Add ? "" : "Łódź");
    EXPECT_EQ(stored().size(), before.size() + (c.operation == Operation::Edit ? 0 : 1));
    EXPECT_EQ(currentKey(), key);
    expectNoReport();
}

const QString kOnAdd = ContractorList::kNameTakenOnAdd;
const QString kOnEdit = ContractorList::kNameTakenOnEdit;

// A trailing blank is ignored by the comparison ("Beta " is taken), but a leading blank or another
// case makes a new name. The own company's name counts as taken even though it is not listed. For
// an edit, only rows other than the edited one are rivals.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameUniqueness,
    ::testing::Values(NameCase{"AddNew", Operation::Add, "Gamma", ""},
                      NameCase{"AddTaken", Operation::Add, "Beta", kOnAdd},
                      NameCase{"AddOtherCase", Operation::Add, "beta", ""},
                      NameCase{"AddPolishOtherCase", Operation::Add, "ŁÓDŹ", ""},
                      NameCase{"AddOwnCompanysName", Operation::Add, "Właściciel", kOnAdd},
                      NameCase{"AddTakenWithTrailingBlank", Operation::Add, "Beta ", kOnAdd},
                      NameCase{"AddLeadingBlank", Operation::Add, " Beta", ""},
                      NameCase{"CopyUnchanged", Operation::Copy, "Alfa", kOnAdd},
                      NameCase{"CopyRenamed", Operation::Copy, "Alfa 2", ""},
                      NameCase{"EditUnchanged", Operation::Edit, "Alfa", ""},
                      NameCase{"EditToAnother", Operation::Edit, "Beta", kOnEdit},
                      NameCase{"EditToOwnCompany", Operation::Edit, "Właściciel", kOnEdit},
                      NameCase{"EditOtherCase", Operation::Edit, "ALFA", ""},
                      // The row being edited is no rival, even where the server holds the
                      // names equal.
                      NameCase{"EditOwnNameWithTrailingBlank", Operation::Edit, "Alfa ", ""},
                      NameCase{"EditToAnotherWithTrailingBlank", Operation::Edit, "Beta  ",
                               kOnEdit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractorTest, EditingWithoutChangingTheNameSkipsTheTest) {
    // Two rows of one name, as an older program or a concurrent add may leave them.
    addContractor(10, "Alfa");
    addContractor(11, "Alfa");
    showList();
    // Picked by key because both rows share the name.
    ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFFirms, "IDFIRMY", 11));
    answerEditor({[this] {
        typeText(field("fMIASTO"), QStringLiteral("Kraków"));
        QTest::keyClick(field("fMIASTO"), Qt::Key_Return);
    }});
    runWithEditor([&] { commands.edit(); });
    // The save succeeds despite the duplicate, since an unchanged name is not tested against the
    // others.
    EXPECT_EQ(storedOne(11).record.miasto, "Kraków");
    EXPECT_EQ(currentKey(), 11);
    expectNoReport();
}

// The existence test that cannot ask the server counts the name as taken, silently: a
// refused name is better than a second contractor of that name.
TEST_F(ContractorTest, AFailedExistenceTestCountsTheNameAsTaken) {
    // With everything closed, nameTaken cannot reach the server and answers true in both forms,
    // with and without the key to exclude, and no report is made.
    dataModule.closeAll();
    ContractorWrites writes(dataModule);
    EXPECT_TRUE(writes.nameTaken(QStringLiteral("Nowa")));
    EXPECT_TRUE(writes.nameTaken(QStringLiteral("Nowa"), 10));
    expectNoReport();
}

// Adding, editing and deleting need right 12; without it the commands do nothing, and
// the copy flag is dropped all the same.
TEST_F(ContractorTest, WithoutTheWriteRightTheCommandsChangeNothing) {
    addContractor(10, "Alfa");
    // Clearing the rights also takes right 12 away.
    rights.clear();
    showList();
    copyFlag = true;
    commands.add();
    commands.edit();
    commands.remove();
    // The copy flag is still taken even though add did nothing.
    EXPECT_FALSE(copyFlag);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(names(), QStringList{"Alfa"});
}

TEST_F(ContractorTest, PreviewShowsTheRowReadOnlyAndSavesNothing) {
    addKind(101, "Hurtownia");
    addContractor(10, "Alfa", "101, 'T', 'Łódź'", "RDKON, NIEUCZCIWY, MIASTO");
    showList();
    const QList<StoredContractor> before = stored();
    // The defaults are the opposite of the expected outcome, so a value the action never records
    // fails its check.
    struct Seen {
        QString name, town, kind, cancelCaption, cancelHint;
        bool nameReadOnly = false, kindEnabled = true, saveVisible = true, dictionaryVisible = true,
             dishonestChecked = false, dishonestEnabled = true;
    } seen;
    answerEditor({[&] {
        seen = {field("fNAZWA")->text(),
                field("fMIASTO")->text(),
                field<LookupCombo>("fRDKON")->currentText(),
                editorButton("SBAnuluj")->text(),
                editorButton("SBAnuluj")->toolTip(),
                field("fNAZWA")->isReadOnly(),
                field<LookupCombo>("fRDKON")->isEnabled(),
                editorButton("SBZapisz")->isVisible(),
                editor.findChild<QToolButton*>("goToSlownik")->isVisible(),
                field<QCheckBox>("fNIEUCZCIWY")->isChecked(),
                field<QCheckBox>("fNIEUCZCIWY")->isEnabled()};
        // Typing into the read-only name and pressing Enter neither changes it nor confirms; it
        // only closes the preview.
        typeText(field("fNAZWA"), QStringLiteral("X"));
        QTest::keyClick(field("fNAZWA"), Qt::Key_Return);
    }});
    runWithEditor([&] { commands.preview(); });
    EXPECT_EQ(seen.name, "Alfa");
    EXPECT_EQ(seen.town, "Łódź");
    EXPECT_EQ(seen.kind, "Hurtownia");
    EXPECT_TRUE(seen.dishonestChecked);
    EXPECT_EQ(seen.cancelCaption, "&OK");
    EXPECT_EQ(seen.cancelHint, "Zamknij");
    EXPECT_TRUE(seen.nameReadOnly);
    EXPECT_FALSE(seen.kindEnabled);
    EXPECT_FALSE(seen.dishonestEnabled);
    EXPECT_FALSE(seen.saveVisible);
    EXPECT_FALSE(seen.dictionaryVisible);
    EXPECT_FALSE(editor.confirmed());
    EXPECT_EQ(stored(), before);

    // Afterwards the editor edits again.
    EXPECT_EQ(editorButton("SBAnuluj")->text(), "&Anuluj");
    EXPECT_EQ(editorButton("SBAnuluj")->toolTip(), "Anuluj zmiany");
    EXPECT_FALSE(field("fNAZWA")->isReadOnly());
    EXPECT_TRUE(field<LookupCombo>("fRDKON")->isEnabled());
    EXPECT_FALSE(editorButton("SBZapisz")->isHidden());
}

TEST_F(ContractorTest, OnAnEmptyListEditPreviewAndDeleteDoNothing) {
    showList();
    ASSERT_TRUE(dataModule.DBFFirms.isEmpty());
    // The watchdog fires only if a modal window stays open, so its not firing shows no editor came
    // up.
    ModalWatchdog watchdog;
    commands.edit();
    commands.preview();
    // deleteContractor reports false when there is no row to delete.
    EXPECT_FALSE(list.deleteContractor());
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A copy made on an empty list is an empty editor.
TEST_F(ContractorTest, CopyOnAnEmptyListOpensAnEmptyEditor) {
    showList();
    answerEditor({[this] {
        EXPECT_TRUE(field("fNAZWA")->text().isEmpty());
        cancel()();
    }});
    // The flag asks for a copy, but with no current row the editor opens once, empty, and the flag
    // is still taken.
    copyFlag = true;
    runWithEditor([&] { commands.add(); });
    EXPECT_FALSE(copyFlag);
    EXPECT_EQ(showings.size(), 1);
}

// A database error while writing: rolled back, reported with the operation's code, the
// list as it was.
struct WriteFailure {
    const char* name;
    Operation operation;
    qint64 code;
};

void PrintTo(const WriteFailure& c, std::ostream* out) {
    *out << c.name;
}

class FailingWrite : public ContractorTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FailingWrite, RollsBackAndReportsWithItsCode) {
    addContractor(10, "Alfa");
    // The trigger raises E_ODMOWA on every insert or update of FIRMY, so both add and edit fail at
    // the server.
    run({"CREATE EXCEPTION E_ODMOWA 'Kartoteka zamknieta'",
         "CREATE TRIGGER FIRMY_ODMOWA FOR FIRMY BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION "
         "E_ODMOWA; END"});
    showList();
    const QList<StoredContractor> before = stored();
    answerEditor({saveWithName(QStringLiteral("Nowa"))});
    bool added = true;
    runWithEditor([&] {
        if (GetParam().operation == Operation::Edit)
            commands.edit();
        else
            added = list.addContractor();
    });
    // One report carrying the operation's code, and the log holds the exception's text.
    expectOneReport(GetParam().code);
    EXPECT_TRUE(logged().value(0).contains("Kartoteka zamknieta"));
    // No transaction is left open after the failure.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(names(), QStringList{"Alfa"});
    if (GetParam().operation == Operation::Add) {
        EXPECT_FALSE(added);
    }
}

// Add is expected to report 231403 and edit 231417.
INSTANTIATE_TEST_SUITE_P(Cases, FailingWrite,
                         ::testing::Values(WriteFailure{"Add", Operation::Add, 231403},
                                           WriteFailure{"Edit", Operation::Edit, 231417}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractorTest, WithoutANewKeyNothingIsAddedAndTheFailureIsReported) {
    // GET_KEY returns -1 for every generator type, which the add treats as no key.
    run(
        {"ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS "
         "BEGIN NEWKEY = -1; SUSPEND; END"});
    showList();
    answerEditor({saveWithName(QStringLiteral("Nowa"))});
    bool added = true;
    runWithEditor([&] { added = list.addContractor(); });
    EXPECT_FALSE(added);
    expectOneReport(231403, ContractorWrites::kNoKeyText);
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    // Only the own company's row remains, so nothing was inserted.
    EXPECT_EQ(stored().size(), 1);
}

// Another workstation deleted the contractor while it was being edited: the changes
// cannot be kept, and the user is told so.
TEST_F(ContractorTest, EditingARowDeletedMeanwhileReportsThatNothingWasSaved) {
    addContractor(10, "Alfa");
    showList();
    answerEditor({[this] {
        // The row is deleted while the editor is open, after it read Alfa and before the save.
        run({"DELETE FROM FIRMY WHERE IDFIRMY=10"});
        saveWithName(QStringLiteral("Alfa 2"))();
    }});
    runWithEditor([&] { commands.edit(); });
    // The edit reports its code together with the row-gone text.
    expectOneReport(231417, ContractorWrites::kRowGoneText);
    EXPECT_EQ(stored().size(), 1);
}

}  // namespace
