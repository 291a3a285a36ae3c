// The notes window and the reminder window, driven as a person does, over the stored
// notes.
#include "notestest.h"

namespace {

// Notes stored under keys 5 and 9 must appear as slots 1 and 2. After OK, the table must hold
// thirty rows, each stored as "number: date|text".
TEST_F(NotesTest, RowsUnderAnyKeysFillTheFirstSlotsAndAreStoredBackAsSlotsOneToThirty) {
    storeNote(5, "12-03-2010", "Zadzwonić");
    storeNote(9, "", "Kupić papier");
    // The callback is registered before editNotes is called, and its clicks drive the window that
    // call opens.
    whenModalShows([this](QWidget*) {
        EXPECT_EQ(shownNumber(), "1");
        EXPECT_EQ(noteText()->toPlainText(), QStringLiteral("Zadzwonić"));
        QTest::mouseClick(notesButton("SBNastepna"), Qt::LeftButton);
        EXPECT_EQ(shownNumber(), "2");
        EXPECT_EQ(noteText()->toPlainText(), QStringLiteral("Kupić papier"));
        QTest::mouseClick(notesButton("SBOk"), Qt::LeftButton);
    });
    notatki->editNotes();
    const QStringList stored = storedNotes();
    ASSERT_EQ(stored.size(), 30);
    EXPECT_EQ(stored[0], QStringLiteral("1: 12-03-2010|Zadzwonić"));
    EXPECT_EQ(stored[1], QStringLiteral("2: |Kupić papier"));
    // Slots without a note are still stored, with an empty date and text.
    EXPECT_EQ(stored[29], QStringLiteral("30: |"));
    // Row 2, which holds the note stored under key 9, is expected to keep r9 in RESERVED.
    EXPECT_EQ(valueOf("SELECT RESERVED FROM NOTATKI WHERE IDNOTATKI=2").asString(), "r9");
}

TEST_F(NotesTest, MovingGoesRoundFromThirtyToOneAndBack) {
    whenModalShows([this](QWidget*) {
        // From slot 1, Previous wraps to 30 and Next wraps back to 1.
        QTest::mouseClick(notesButton("SBPoprzednia"), Qt::LeftButton);
        EXPECT_EQ(shownNumber(), "30");
        QTest::mouseClick(notesButton("SBNastepna"), Qt::LeftButton);
        EXPECT_EQ(shownNumber(), "1");
        // Escape in the date field closes the window, and the check after editNotes confirms it is
        // hidden.
        QTest::keyClick(noteDate(), Qt::Key_Escape);
    });
    notatki->editNotes();
    EXPECT_FALSE(notatki->isVisible());
}

struct StoredCase {
    const char* name;
    const char* typedDate;  // digits, the mask steps over the separators
    const char* typedText;
    const char* stored;
};

class NoteAsTyped : public NotesTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(NoteAsTyped, IsStoredAsTheWindowKeepsIt) {
    const StoredCase& c = GetParam();
    whenModalShows([this, &c](QWidget*) {
        retypeDate(noteDate(), QString::fromLatin1(c.typedDate));
        retypeNote(QString::fromUtf8(c.typedText));
        // Enter in the date field closes the window.
        QTest::keyClick(noteDate(), Qt::Key_Return);
    });
    notatki->editNotes();
    EXPECT_EQ(storedNotes().value(0), QString::fromUtf8(c.stored));
}

// The mask turns "45132010" into 45-13-2010, which is not a date and is dropped. A text of blanks
// only also drops a valid date and stores "1: |".
INSTANTIATE_TEST_SUITE_P(
    Cases, NoteAsTyped,
    ::testing::Values(StoredCase{"WithADate", "12032010", "Oddać klucze",
                                 "1: 12-03-2010|Oddać klucze"},
                      StoredCase{"WithAnInvalidDate", "45132010", "Oddać", "1: |Oddać"},
                      StoredCase{"WithoutADate", "", "Oddać", "1: |Oddać"},
                      StoredCase{"OnlyBlanksDropTheDate", "12032010", "   ", "1: |"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesTest, ClearingAsksFirstAndNoKeepsTheNote) {
    storeNote(1, "12-03-2010", "Zostaje");
    // The next confirmation is answered No, so the note must survive the clear button.
    messages.answerNext(false);
    whenModalShows([this](QWidget*) {
        QTest::mouseClick(notesButton("SBWyczysc"), Qt::LeftButton);
        EXPECT_EQ(noteText()->toPlainText(), QStringLiteral("Zostaje"));
        QTest::mouseClick(notesButton("SBOk"), Qt::LeftButton);
    });
    notatki->editNotes();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Czy usunąć bieżącą notatkę?")});
    EXPECT_EQ(storedNotes().value(0), QStringLiteral("1: 12-03-2010|Zostaje"));
}

TEST_F(NotesTest, ClearingWithoutTheQuestionEmptiesTheSlot) {
    storeNote(1, "12-03-2010", "Znika");
    // With this option off, no question is asked and the slot is emptied at once.
    options.pytajPrzedKasowaniem = false;
    whenModalShows([this](QWidget*) {
        QTest::mouseClick(notesButton("SBWyczysc"), Qt::LeftButton);
        QTest::mouseClick(notesButton("SBOk"), Qt::LeftButton);
    });
    notatki->editNotes();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(storedNotes().value(0), QStringLiteral("1: |"));
}

TEST_F(NotesTest, TheReminderShowsTheNoteAndItsDeleteEmptiesAndSavesIt) {
    storeNote(1, "10-03-2010", "Pierwsza");
    storeNote(2, "11-03-2010", "Druga");
    // The slots are loaded from the table first, so the reminder shows note 2's stored text.
    ASSERT_TRUE(notes.load(dataModule));
    // The next confirmation is answered Yes, so the delete click empties the slot.
    messages.answerNext(true);
    whenModalShows([this](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Notatka"));
        EXPECT_EQ(in<QPlainTextEdit>(window, "notatka")->toPlainText(), QStringLiteral("Druga"));
        QTest::mouseClick(in<QPushButton>(window, "SBUsun"), Qt::LeftButton);
    });
    showNotatka->showNote(2);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Czy usunąć notatkę?")});
    const QStringList stored = storedNotes();
    EXPECT_EQ(stored.value(0), QStringLiteral("1: 10-03-2010|Pierwsza"));
    // Only slot 2 is emptied and saved, while slot 1 keeps its date and text.
    EXPECT_EQ(stored.value(1), QStringLiteral("2: |"));
}

TEST_F(NotesTest, AFailedLoadIsReportedWithItsCodeAndKeepsTheSlots) {
    // Slot 1 is set in memory before the table is dropped, so the check below shows that a failed
    // load leaves it as it was.
    notes.setSlot(1, {QStringLiteral("10-03-2010"), QStringLiteral("Pierwsza"), QString()});
    run({"DROP TABLE NOTATKI"});
    EXPECT_FALSE(notes.load(dataModule));
    // The failed load must produce exactly one report carrying NoteStore::kLoadErrorCode.
    expectOneReport(NoteStore::kLoadErrorCode);
    EXPECT_EQ(notes.slot(1).text, QStringLiteral("Pierwsza"));
}

}  // namespace
