/*
 * Drives the dictionary window through its add, edit, copy and delete commands. It checks three
 * things afterwards: the SLOWNIK rows read on a separate transaction, the texts the grid on screen
 * shows, and the current row. Each command is started in every way it offers, and the entry editor
 * is answered by an action queued before the command runs. Keys come from a generator that stands
 * at 100 in these tests, so the first new entry gets 101 and the fixture's entries 51 to 53 never
 * move it. Database failures are forced with triggers or a replaced procedure.
 */
#include <gtest/gtest.h>

#include "dictionaryoperations.h"
#include "dictionarywindowtest.h"

namespace {

// The ways a person runs one command on the grid on screen.
enum class Trigger { Button, Key, PopupEntry, Enter, DoubleClick };

// One way of starting a command, named so that gtest prints the case by its name.
struct CommandWay {
    const char* name;
    Trigger trigger;
};

void PrintTo(const CommandWay& way, std::ostream* out) {
    *out << way.name;
}

// Entries of contractor kinds and order kinds that the tests change, with keys below
// those the generator hands out.
class EntriesTest : public DictionaryWindowTest {
protected:
    // Two entries of RDZLE and one of RDKON are enough to test ordering, moving and deleting.
    // Entry 51 carries both `uzup` values, so edit and copy can show which of them they keep.
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        insertEntry(51, QStringLiteral("RDZLE"), QStringLiteral("Pilne"), QStringLiteral("u1"),
                    QStringLiteral("u2"));
        insertEntry(52, QStringLiteral("RDZLE"), QStringLiteral("Zwykłe"));
        insertEntry(53, QStringLiteral("RDKON"), QStringLiteral("Hurt"));
    }

    // Runs the command by the way given. Shortcuts need the window active.
    void runCommand(const char* button, const QKeySequence& key, const char* popup,
                    Trigger trigger) {
        // The grid is looked up before the switch because it belongs to the dictionary currently
        // shown.
        QTableView* view = currentGrid();
        switch (trigger) {
            case Trigger::Button:
                QTest::mouseClick(this->button(button), Qt::LeftButton);
                break;
            case Trigger::Key:
                // Only the `Key` trigger activates the window first; the other triggers reach the
                // widget directly and work on an inactive window.
                activate();
                QTest::keySequence(view, key);
                break;
            case Trigger::PopupEntry:
                popupEntry(popup)->trigger();
                break;
            // `Enter` and `DoubleClick` act on the current row, so only edit is run through them.
            case Trigger::Enter:
                QTest::keyClick(view, Qt::Key_Return);
                break;
            case Trigger::DoubleClick:
                doubleClickCurrentRow();
                break;
        }
    }
};

class AddEntry : public EntriesTest, public ::testing::WithParamInterface<CommandWay> {};

// Add opens the editor empty, with the caption and label of the shown dictionary. The new entry
// takes the next generator key, 101, and becomes the grid's current row, with focus back on the
// grid.
TEST_P(AddEntry, TheNewEntryGetsAKeyAboveAHundredAndBecomesCurrent) {
    showOn(QStringLiteral("RDKON"));
    answerEditorWith(QStringLiteral("Sklep"));
    runWithEditor([&] {
        runCommand("SBDodaj", QKeySequence(Qt::Key_Insert), "popupDodaj", GetParam().trigger);
    });
    EXPECT_TRUE(editorSeen().shown);
    EXPECT_EQ(editorSeen().caption, QStringLiteral("Rodzaje kontrahentów"));
    EXPECT_EQ(editorSeen().label, QStringLiteral("Rodzaj kontrahenta"));
    EXPECT_EQ(editorSeen().text, QString());

    EXPECT_EQ(entries(QStringLiteral("RDKON")),
              QList<Entry>({{53, "RDKON", "Hurt", "", ""}, {101, "RDKON", "Sklep", "", ""}}));
    // The grid lists texts in alphabetical order, not by key, so `Sklep` lands after `Hurt`.
    EXPECT_EQ(shownTexts(), QStringList({"Hurt", "Sklep"}));
    EXPECT_EQ(currentText(), QStringLiteral("Sklep"));
    EXPECT_EQ(currentKod(), 101);
    EXPECT_EQ(window.focusWidget(), currentGrid());
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(Ways, AddEntry,
                         ::testing::Values(CommandWay{"Button", Trigger::Button},
                                           CommandWay{"InsertKey", Trigger::Key},
                                           CommandWay{"PopupEntry", Trigger::PopupEntry}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two adds in a row take 101 and then 102; the blanks around the first text are stored as typed.
TEST_F(EntriesTest, TheTextIsStoredAsTypedAndEntriesFollowOneAnother) {
    showOn(QStringLiteral("NAZPO"));
    // Blanks around the text are the user's; only a text of blanks alone is refused.
    answerEditorWith(QStringLiteral(" Wymiana oleju "));
    runWithEditor([&] { window.addEntry(); });
    answerEditorWith(QStringLiteral("Żółć"));
    runWithEditor([&] { window.addEntry(); });
    EXPECT_EQ(
        entries(QStringLiteral("NAZPO")),
        QList<Entry>({{101, "NAZPO", " Wymiana oleju ", "", ""}, {102, "NAZPO", "Żółć", "", ""}}));
    EXPECT_EQ(currentText(), QStringLiteral("Żółć"));
    expectNoReport();
}

TEST_F(EntriesTest, CancellingTheEditorAddsNothingAndTakesNoKey) {
    showOn(QStringLiteral("RDKON"));
    // Two ways of cancelling the typed text: Escape in the field and the `SBAnuluj` button. Each
    // runs on its own opening of the editor.
    for (const auto& cancel : std::initializer_list<std::function<void(QWidget*, QLineEdit*)>>{
             [](QWidget*, QLineEdit*field) {
                 type(field, QStringLiteral("Detal"));
                 QTest::keyClick(field, Qt::Key_Escape);
             },
             [](QWidget*editor, QLineEdit*field) {
                 type(field, QStringLiteral("Detal"));
                 QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("SBAnuluj")),
                                   Qt::LeftButton);
             }}) {
        whenEditorShows(cancel);
        runWithEditor([&] { window.addEntry(); });
        EXPECT_TRUE(editorSeen().shown);
    }
    // The generator still at 100 shows that cancelling takes no key, not only that no row was
    // written.
    EXPECT_EQ(entries(QStringLiteral("RDKON")), QList<Entry>({{53, "RDKON", "Hurt", "", ""}}));
    EXPECT_EQ(dictionaryGenerator(), 100);
    expectNoReport();
}

TEST_F(EntriesTest, AnEmptyTextIsRefusedAndTheEditorStaysOpen) {
    showOn(QStringLiteral("RDKON"));
    // Both a null text and a text of three blanks count as empty.
    for (const QString& empty : {QString(), QStringLiteral("   ")}) {
        // Messages are cleared each round so that the single-message check counts only this
        // round's refusal.
        messages.clear();
        bool stayedOpen = false;
        bool focusKept = false;
        // The state is read right after the refused Enter, before the second try with `Detal`
        // closes the editor.
        whenEditorShows([&](QWidget* editor, QLineEdit* field) {
            type(field, empty);
            QTest::keyClick(field, Qt::Key_Return);
            stayedOpen = editor->isVisible();
            focusKept = editor->focusWidget() == field;
            field->clear();
            type(field, QStringLiteral("Detal"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        runWithEditor([&] { window.addEntry(); });
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(focusKept);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, ShownMessage::Kind::Information);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Nie wypełniono pola"));
    }
    // Both second tries were saved.
    EXPECT_EQ(entries(QStringLiteral("RDKON")).size(), 3);
}

class EditEntry : public EntriesTest, public ::testing::WithParamInterface<CommandWay> {};

// Edit opens with the old text both shown and selected, so typing replaces it. The row keeps its
// key 51 and `uzup1`, while `uzup2` becomes empty. Since `Entry` also compares `uzup2IsNull`, left
// false in these literals, UZUP2 must read back as a non-null empty string.
TEST_P(EditEntry, ChangesTheTextKeepsUzup1AndEmptiesUzup2) {
    showOn(QStringLiteral("RDZLE"));
    moveTo(QStringLiteral("Pilne"));
    answerEditorWith(QStringLiteral("Ekspres"));
    runWithEditor([&] {
        runCommand("SBEdytuj", QKeySequence(Qt::Key_F2), "popupEdytuj", GetParam().trigger);
    });
    EXPECT_TRUE(editorSeen().shown);
    EXPECT_EQ(editorSeen().caption, QStringLiteral("Rodzaje zleceń"));
    EXPECT_EQ(editorSeen().label, QStringLiteral("Rodzaj zlecenia"));
    EXPECT_EQ(editorSeen().text, QStringLiteral("Pilne"));
    EXPECT_EQ(editorSeen().selected, QStringLiteral("Pilne"));

    EXPECT_EQ(entries(QStringLiteral("RDZLE")),
              QList<Entry>({{51, "RDZLE", "Ekspres", "u1", ""}, {52, "RDZLE", "Zwykłe", "", ""}}));
    EXPECT_EQ(shownTexts(), QStringList({"Ekspres", "Zwykłe"}));
    EXPECT_EQ(currentKod(), 51);
    EXPECT_EQ(currentText(), QStringLiteral("Ekspres"));
    // An edit writes over the existing row and takes no key from the generator.
    EXPECT_EQ(dictionaryGenerator(), 100);
    expectNoReport();
}

// Edit is the only command tried through Enter and a double click on the grid, besides the button,
// F2 and the popup.
INSTANTIATE_TEST_SUITE_P(
    Ways, EditEntry,
    ::testing::Values(CommandWay{"Button", Trigger::Button}, CommandWay{"F2Key", Trigger::Key},
                      CommandWay{"PopupEntry", Trigger::PopupEntry},
                      CommandWay{"EnterOnTheGrid", Trigger::Enter},
                      CommandWay{"DoubleClickOnTheGrid", Trigger::DoubleClick}),
    [](const auto& info) { return std::string(info.param.name); });

// After an edit the grid re-sorts, so `Żądanie` moves after `Zwykłe`, and the current row follows
// the edited key 51 rather than staying at the old position.
TEST_F(EntriesTest, AnEditedEntryMovesIntoPlaceAndStaysCurrent) {
    showOn(QStringLiteral("RDZLE"));
    moveTo(QStringLiteral("Pilne"));
    answerEditorWith(QStringLiteral("Żądanie"));
    runWithEditor([&] { window.editEntry(); });
    EXPECT_EQ(shownTexts(), QStringList({"Zwykłe", "Żądanie"}));
    EXPECT_EQ(currentKod(), 51);
    EXPECT_EQ(currentText(), QStringLiteral("Żądanie"));
}

TEST_F(EntriesTest, CancellingAnEditChangesNothing) {
    showOn(QStringLiteral("RDZLE"));
    moveTo(QStringLiteral("Pilne"));
    // The snapshot includes `uzup1` and `uzup2`, so a cancelled edit must not touch them either.
    const QList<Entry> before = entries(QStringLiteral("RDZLE"));
    whenEditorShows([](QWidget*, QLineEdit* field) {
        type(field, QStringLiteral("Ekspres"));
        QTest::keyClick(field, Qt::Key_Escape);
    });
    runWithEditor([&] { window.editEntry(); });
    EXPECT_TRUE(editorSeen().shown);
    EXPECT_EQ(entries(QStringLiteral("RDZLE")), before);
    expectNoReport();
}

class CopyEntry : public EntriesTest, public ::testing::WithParamInterface<CommandWay> {};

// Texts need not be unique: a copy saved unchanged is a second entry with a code of
// its own.
TEST_P(CopyEntry, MakesAnEntryOfItsOwnWithTheSameTextAndUzup1) {
    // The editor opens on the copied entry's text, and Enter saves it unchanged.
    showOn(QStringLiteral("RDZLE"));
    moveTo(QStringLiteral("Pilne"));
    whenEditorShows([](QWidget*, QLineEdit* field) { QTest::keyClick(field, Qt::Key_Return); });
    runWithEditor([&] {
        runCommand("SBKopiuj", QKeySequence(Qt::CTRL | Qt::Key_C), "popupKopiuj",
                   GetParam().trigger);
    });
    EXPECT_EQ(editorSeen().caption, QStringLiteral("Rodzaje zleceń"));
    EXPECT_EQ(editorSeen().label, QStringLiteral("Rodzaj zlecenia"));
    EXPECT_EQ(editorSeen().text, QStringLiteral("Pilne"));

    // The copy takes key 101 and keeps `uzup1`, but its `uzup2` is empty, as after an edit. The
    // original 51 is left as it was.
    EXPECT_EQ(entries(QStringLiteral("RDZLE")), QList<Entry>({{51, "RDZLE", "Pilne", "u1", "u2"},
                                                              {52, "RDZLE", "Zwykłe", "", ""},
                                                              {101, "RDZLE", "Pilne", "u1", ""}}));
    // Equal texts sort next to each other, and the current row is the copy, not the original.
    EXPECT_EQ(shownTexts(), QStringList({"Pilne", "Pilne", "Zwykłe"}));
    EXPECT_EQ(currentKod(), 101);
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(Ways, CopyEntry,
                         ::testing::Values(CommandWay{"Button", Trigger::Button},
                                           CommandWay{"CtrlC", Trigger::Key},
                                           CommandWay{"PopupEntry", Trigger::PopupEntry}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntriesTest, OnAnEmptyDictionaryOnlyAddDoesAnything) {
    // RDTER has no entries in the fixture, so copy, edit and delete have no row to act on.
    showOn(QStringLiteral("RDTER"));
    ASSERT_TRUE(shownTexts().isEmpty());
    // Activating once here serves both the shortcuts below and the Insert key used later.
    activate();
    QTableView* view = currentGrid();
    {
        // Any editor or question the commands opened would be closed and counted here, so the test
        // cannot hang on it.
        ModalRefuser modals;
        QTest::mouseClick(button("SBKopiuj"), Qt::LeftButton);
        QTest::mouseClick(button("SBEdytuj"), Qt::LeftButton);
        QTest::mouseClick(button("SBUsun"), Qt::LeftButton);
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClick(view, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(modals.refused(), 0) << "the editor was opened";
    }
    // No message may appear either, and the generator must still be at 100.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(dictionaryGenerator(), 100);

    answerEditorWith(QStringLiteral("Odbiór"));
    // Once the dictionary is empty, Insert still adds, and the first entry takes key 101.
    runWithEditor([&] { QTest::keyClick(view, Qt::Key_Insert); });
    EXPECT_EQ(entries(QStringLiteral("RDTER")), QList<Entry>({{101, "RDTER", "Odbiór", "", ""}}));
}

// `askOption` sets `pytajPrzedKasowaniem`. `answer` is queued only when `askOption` is set, and
// `deleted` tells whether entry 52 is gone afterwards.
struct DeleteCase {
    const char* name;
    Trigger trigger;
    bool askOption;
    bool answer;  // to the question, when asked
    bool deleted;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class DeleteEntry : public EntriesTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteEntry, AsksWhenTheOptionSaysSoAndDeletesTheCurrentEntry) {
    const DeleteCase& c = GetParam();
    options.pytajPrzedKasowaniem = c.askOption;
    showOn(QStringLiteral("RDZLE"));
    moveTo(QStringLiteral("Zwykłe"));
    // A queued answer that is never asked for would be left over, so one is queued only when the
    // question is expected.
    if (c.askOption) messages.answerNext(c.answer);
    runCommand("SBUsun", QKeySequence(Qt::Key_Delete), "popupUsun", c.trigger);

    if (c.askOption) {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, ShownMessage::Kind::Question);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Pytanie"));
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Czy na pewno usunąć zaznaczoną pozycję?"));
    } else {
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    const Entry pilne{51, "RDZLE", "Pilne", "u1", "u2"};
    const Entry zwykle{52, "RDZLE", "Zwykłe", "", ""};
    // Once 52 is deleted the only row left, 51, becomes current; when the deletion is refused, 52
    // stays current.
    if (c.deleted) {
        EXPECT_EQ(entries(QStringLiteral("RDZLE")), QList<Entry>{pilne});
        EXPECT_EQ(shownTexts(), QStringList{"Pilne"});
        EXPECT_EQ(currentKod(), 51);
    } else {
        EXPECT_EQ(entries(QStringLiteral("RDZLE")), QList<Entry>({pilne, zwykle}));
        EXPECT_EQ(currentKod(), 52);
    }
    EXPECT_TRUE(logged().isEmpty());
}

// `NotAskedWhenTheOptionIsOff` and `PopupEntry` delete with no question at all; the false answers
// in those cases are never used.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteEntry,
    ::testing::Values(DeleteCase{"AskedAndConfirmed", Trigger::Button, true, true, true},
                      DeleteCase{"AskedAndRefused", Trigger::Button, true, false, false},
                      DeleteCase{"NotAskedWhenTheOptionIsOff", Trigger::Button, false, false, true},
                      DeleteCase{"DeleteKey", Trigger::Key, true, true, true},
                      DeleteCase{"PopupEntry", Trigger::PopupEntry, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing refuses to delete an entry that records use: they keep its code, and the
// lists then show an empty text for it.
TEST_F(EntriesTest, DeletingAContractorKindInUseLeavesTheContractorsKindEmpty) {
    // Firm 3 refers to entry 53 by its key. Refreshing the list first shows that `O_RDKON` reads
    // `Hurt` while the entry exists.
    run({QStringLiteral("INSERT INTO FIRMY (IDFIRMY, RDKON, NAZWA) VALUES (3, 53, 'Kowalski')")});
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    ASSERT_EQ(dataModule.DBFFirms.field(QStringLiteral("O_RDKON")).asString(), "Hurt");

    options.pytajPrzedKasowaniem = false;
    showOn(QStringLiteral("RDKON"));
    // With the option off and only entry 53 in RDKON, the delete runs at once on that current row.
    window.deleteEntry();
    EXPECT_TRUE(entries(QStringLiteral("RDKON")).isEmpty());
    // The firm still holds key 53 after the delete. Only the looked-up text in the refreshed firm
    // list becomes empty.
    EXPECT_EQ(valueOf(QStringLiteral("SELECT RDKON FROM FIRMY WHERE IDFIRMY=3")).asInteger(), 53);
    ASSERT_TRUE(dataModule.refreshList(ListId::Firms));
    ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFFirms, QStringLiteral("IDFIRMY"), 3));
    EXPECT_EQ(dataModule.DBFFirms.field(QStringLiteral("O_RDKON")).asString(), QString());
    expectNoReport();
}

// A database error in any of the four commands: rolled back, reported with the
// command's code, and the list on screen left as it was.
enum class Command { Add, Edit, Copy, Delete };

struct FailureCase {
    const char* name;
    Command command;
    qint64 code;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingCommand : public EntriesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingCommand, RollsBackAndReportsWithItsCode) {
    // The trigger raises the exception on every insert, update and delete on SLOWNIK, so each of
    // the four commands fails at the server.
    run({QStringLiteral("CREATE EXCEPTION E_ODMOWA 'Slownik zamkniety'"),
         QStringLiteral("CREATE TRIGGER SLOWNIK_ODMOWA FOR SLOWNIK BEFORE INSERT OR UPDATE OR "
                        "DELETE AS BEGIN EXCEPTION E_ODMOWA; END")});
    options.pytajPrzedKasowaniem = false;
    showOn(QStringLiteral("RDZLE"));
    moveTo(QStringLiteral("Zwykłe"));
    const QList<Entry> before = entries(QStringLiteral("RDZLE"));

    switch (GetParam().command) {
        case Command::Add:
            answerEditorWith(QStringLiteral("Nowe"));
            runWithEditor([&] { window.addEntry(); });
            break;
        case Command::Edit:
            answerEditorWith(QStringLiteral("Inne"));
            runWithEditor([&] { window.editEntry(); });
            break;
        case Command::Copy:
            // Copy is saved with the editor's text left as it opened, so the command reaches its
            // write.
            answerEditorWith(QString());
            runWithEditor([&] { window.copyEntry(); });
            break;
        case Command::Delete:
            window.deleteEntry();
            break;
    }
    // The report must carry the command's code, and the logged text must include the server's
    // exception message.
    expectOneReport(GetParam().code);
    EXPECT_TRUE(logged().value(0).contains("Slownik zamkniety")) << logged().value(0).toStdString();
    // A transaction left active after the failure would hold the aborted write.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(entries(QStringLiteral("RDZLE")), before);
    // The grid keeps the same rows and the same current entry, and the window stays open.
    EXPECT_EQ(shownTexts(), QStringList({"Pilne", "Zwykłe"}));
    EXPECT_EQ(currentKod(), 52);
    EXPECT_TRUE(window.isVisible());
}

// Add, edit and copy share the write error code; delete has a code of its own.
INSTANTIATE_TEST_SUITE_P(
    FourCommands, FailingCommand,
    ::testing::Values(FailureCase{"Add", Command::Add, DictionaryOperations::kWriteErrorCode},
                      FailureCase{"Edit", Command::Edit, DictionaryOperations::kWriteErrorCode},
                      FailureCase{"Copy", Command::Copy, DictionaryOperations::kWriteErrorCode},
                      FailureCase{"Delete", Command::Delete,
                                  DictionaryOperations::kDeleteErrorCode}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntriesTest, WithoutANewKeyNothingIsAddedAndTheFailureIsReported) {
    // The replaced procedure returns -1 in place of a new key, which the window must treat as a
    // failure before writing anything.
    run(
        {QStringLiteral("ALTER PROCEDURE GET_KEY (GENTYPE INTEGER) RETURNS (NEWKEY INTEGER) AS "
                        "BEGIN NEWKEY = -1; SUSPEND; END")});
    showOn(QStringLiteral("RDKON"));
    answerEditorWith(QStringLiteral("Detal"));
    runWithEditor([&] { window.addEntry(); });
    // The failure is reported with code 50 and its own text, and the transaction is closed.
    expectOneReport(50, QStringLiteral("Nie udało się pobrać nowego klucza dla słowników"));
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(entries(QStringLiteral("RDKON")), QList<Entry>({{53, "RDKON", "Hurt", "", ""}}));
    EXPECT_EQ(shownTexts(), QStringList{"Hurt"});
}

}  // namespace
