// The history window: the entry filled from the list and read back, the name that saving
// needs, the date that it takes as typed, the employee, the names with their dictionary
// button, and the preview.
#include <QDateEdit>
#include <QLabel>

#include "deadlinestest.h"
#include "memofield.h"

namespace {

// The fixture stores history entry 5 for order 1 and loads that order, so each test starts with
// exactly one HISTORIA row. The edit and add helpers register the step with onEntry before calling
// Edit or Add, because the checks in the step run against the dialog that call opens.
class HistoryWindow : public DeadlinesTest {
protected:
    void SetUp() override {
        DeadlinesTest::SetUp();
        addHistoryEntry(5, 1, "Telefon do klienta");
        loadOrder(1);
    }
    void edit(const std::function<void(QDialog&)>& step) {
        onEntry({step});
        history->Edit();
    }
    void add(const std::function<void(QDialog&)>& step) {
        onEntry({step});
        history->Add();
    }
};

TEST_F(HistoryWindow, ShowsTheStoredEntryAndSavesItBackUnchanged) {
    // A snapshot taken before opening lets the end of the test show that confirming without
    // changes writes back the same record.
    const HistoryRecord before = storedEntry(5);
    edit([this](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Historia zlecenia"));
        EXPECT_TRUE(item<QWidget>("fNAZWA")->hasFocus());
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Telefon do klienta"));
        // The same stored date appears twice: as day-month-year mask text and in the date picker
        // as QDate(2010, 3, 5).
        EXPECT_EQ(itemText("fDATACZYNNOSCI"), QStringLiteral("05-03-2010"));
        EXPECT_EQ(item<QDateEdit>("DTPDATACZYNNOSCI")->date(), QDate(2010, 3, 5));
        EXPECT_EQ(itemText("fWYKONAWCA"), QStringLiteral("Nowak Jan(007)"));
        EXPECT_EQ(itemText("fOPISHISTORII"), QStringLiteral("Opis"));
        // The position names are offered.
        EXPECT_NE(item<QComboBox>("fNAZWA")->findText("Projekt"), -1);
        // Return in the employee field confirms, so the dialog must be closed right after.
        pressIn("fWYKONAWCA", Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    // If the window was not confirmed, the joined message texts show what refused the save.
    EXPECT_TRUE(historia->confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(storedEntry(5), before);
    expectNoReport();
}

TEST_F(HistoryWindow, NewEntryStartsEmptyAndTakesTheChosenEmployee) {
    add([this](QDialog&) {
        EXPECT_EQ(itemText("fNAZWA"), QString());
        // An empty date shows only the mask's spaces and dashes. Saving it untouched stores
        // DATACZYNNOSCI as 0, which the row count below checks.
        EXPECT_EQ(itemText("fDATACZYNNOSCI"), QStringLiteral("  -  -    "));
        EXPECT_EQ(itemText("fWYKONAWCA"), QString());
        EXPECT_EQ(itemText("fOPISHISTORII"), QString());
        pick("fNAZWA", QStringLiteral("Projekt"));
        // The employee is picked by its shown text "Nowak Jan(007)" but stored as '007' in
        // WYKONAWCA.
        pick("fWYKONAWCA", QStringLiteral("Nowak Jan(007)"));
        pressIn("fNAZWA", Qt::Key_Return);
    });
    expectNoReport();
    EXPECT_EQ(rows("HISTORIA",
                   "IDZLECENIA = 1 AND NAZWA = 'Projekt' AND WYKONAWCA = '007' AND "
                   "DATACZYNNOSCI = 0"),
              1);

    // The clear button leaves no employee, stored empty.
    ASSERT_TRUE(dataModule.locateInteger(dataModule.DBFHistoria, "IDHISTORIA", 5));
    // After locating record 5, the clear button empties the employee of that entry only. The count
    // of '007' rows is then 1, the row added above, which shows that the new entry was not
    // touched.
    edit([this](QDialog&) {
        clickIn("SpeedButton1");
        EXPECT_EQ(itemText("fWYKONAWCA"), QString());
        pressIn("fNAZWA", Qt::Key_Return);
    });
    EXPECT_EQ(storedEntry(5).wykonawca, QString());
    EXPECT_EQ(rows("HISTORIA", "WYKONAWCA = '007'"), 1);
}

// Each row describes one attempt to save a new entry with a typed name and date.
struct SavingCase {
    const char* name;
    const char* typedName;
    const char* typedDate;
    // The date is stored as a yyyymmdd integer: "02032010" typed as ddmmyyyy becomes 20100302.
    int stored;           // DATACZYNNOSCI when saved
    // When refusal is set, the window must stay open and show this exact text.
    const char* refusal;  // nullptr: saved
    const char* focus;    // the field the refusal leaves the focus in
};

// Gives gtest the case name to print, instead of a byte dump of the struct.
void PrintTo(const SavingCase& c, std::ostream* os) {
    *os << c.name;
}

class HistorySaving : public HistoryWindow, public ::testing::WithParamInterface<SavingCase> {};

// The name must hold more than blanks. The date may stay empty and is taken as typed,
// without asking whether the month has the day; only a date typed in part is refused,
// as saved it would quietly become no date at all.
TEST_P(HistorySaving, NeedsANameAndTakesTheDateAsTyped) {
    const SavingCase& c = GetParam();
    add([this, &c](QDialog& w) {
        typeInto("fNAZWA", QString::fromUtf8(c.typedName));
        typeInto("fDATACZYNNOSCI", QString::fromLatin1(c.typedDate));
        pressIn("fWYKONAWCA", Qt::Key_Return);
        // A saved case has already closed the dialog. A refused one must leave it open with the
        // focus in the field named by the case, and is then cancelled.
        if (!c.refusal) return;
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(item<QWidget>(c.focus)->hasFocus()) << c.focus;
        clickIn("SBAnuluj");
    });
    if (c.refusal) {
        // Exactly one warning is shown, and the table still holds only entry 5 from SetUp.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
        EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.refusal));
        EXPECT_EQ(rows("HISTORIA"), 1);
    } else {
        expectNoReport();
        // The row is found by the typed name and the expected integer, so a date stored other than
        // as typed gives zero rows.
        EXPECT_EQ(rows("HISTORIA", QStringLiteral("NAZWA = '%1' AND DATACZYNNOSCI = %2")
                                       .arg(QString::fromUtf8(c.typedName))
                                       .arg(c.stored)),
                  1);
    }
}

const char* const kNoName = "Nie podano nazwy zdarzenia. Popraw pole";
const char* const kHalfDate =
    "Niepoprawna data w polu \"Data czynności\". Wpisz całą datę lub wyczyść pole";

// "DayMissingInTheMonth" stores 20100231 without checking the month. "NoNameAndHalfTypedDate" gets
// only the name message, with the focus in fNAZWA, so the name is checked before the date.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistorySaving,
    ::testing::Values(
        SavingCase{"DateOfTheActivity", "Wysyłka", "02032010", 20100302, nullptr, nullptr},
        SavingCase{"NoDate", "Wysyłka", "", 0, nullptr, nullptr},
        SavingCase{"DayMissingInTheMonth", "Wysyłka", "31022010", 20100231, nullptr, nullptr},
        SavingCase{"NoName", "", "02032010", 0, kNoName, "fNAZWA"},
        SavingCase{"BlankName", "   ", "", 0, kNoName, "fNAZWA"},
        SavingCase{"NoNameAndHalfTypedDate", "", "0203", 0, kNoName, "fNAZWA"},
        SavingCase{"HalfTypedDate", "Wysyłka", "0203", 0, kHalfDate, "fDATACZYNNOSCI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryWindow, FieldsCarryTheirHintsLabelsAndLimits) {
    struct Hint {
        const char* control;
        const char* hint;
    };
    const Hint hints[] = {
        {"fNAZWA", "Nazwa zdarzenia"},
        {"goToSlownik", "Edytuj słowniki"},
        {"DTPDATACZYNNOSCI", "Wybierz datę z kalendarza"},
        {"fWYKONAWCA", "Wybierz z kartoteki osobowej pracownika"},
        {"SpeedButton1", "Nie wskazuj żadnego pracownika"},
        {"fOPISHISTORII", "Opis zdarzenia"},
        {"SBZapisz", "Zapisz zmiany"},
        {"SBAnuluj", "Anuluj zmiany"},
    };
    // Controls are looked up in the window without opening it, so the hints must already be set
    // when it is built.
    for (const Hint& h : hints)
        EXPECT_EQ(item<QWidget>(h.control, historia.get())->toolTip(), QString::fromUtf8(h.hint))
            << h.control;
    QStringList labels;
    // Label texts are gathered from every QLabel child, so the check does not depend on which
    // label holds which text.
    for (const QLabel* label : historia->findChildren<QLabel*>()) labels << label->text();
    for (const char* text :
         {"Edytuj zdarzenie historyczne", "Nazwa", "Data czynności", "Odpowiedzialny", "Opis",
          "Jeśli brakuje pracownika dopisz go w kartotece osobowej"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    // The name combo limits its line edit to 254 characters and the description to 2000.
    EXPECT_EQ(item<QComboBox>("fNAZWA", historia.get())->lineEdit()->maxLength(), 254);
    EXPECT_EQ(item<MemoField>("fOPISHISTORII", historia.get())->maxLength(), 2000);
}

TEST_F(HistoryWindow, EscapeCancelsAndEnterInTheDescriptionIsANewLine) {
    // Each control first receives a changed name. Escape there must close the window unconfirmed,
    // so the change is discarded.
    for (const char* control : {"fNAZWA", "fDATACZYNNOSCI", "fOPISHISTORII"}) {
        SCOPED_TRACE(control);
        edit([this, control](QDialog& w) {
            typeInto("fNAZWA", QStringLiteral("Zmieniona"));
            pressIn(control, Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_FALSE(historia->confirmed());
    }
    // Return inside the description inserts a line break at its end and leaves the window open.
    // Return in the date picker then confirms, storing "Opis\n" with the name unchanged.
    edit([this](QDialog& w) {
        auto* description = item<QPlainTextEdit>("fOPISHISTORII");
        description->setFocus();
        description->moveCursor(QTextCursor::End);
        QTest::keyClick(description, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        pressIn("DTPDATACZYNNOSCI", Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(storedEntry(5).opisHistorii, QStringLiteral("Opis\n"));
    EXPECT_EQ(storedEntry(5).nazwa, QStringLiteral("Telefon do klienta"));
}

TEST_F(HistoryWindow, DictionaryButtonFollowsTheRightAndKeepsTheTypedName) {
    QStringList opened;
    historia->setDictionaryEditor([&](const QString& code) {
        run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (102, 'NAZPO', 'Druk')"});
        opened << code;
        return true;
    });
    edit([this](QDialog&) {
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isVisible());
        typeInto("fNAZWA", QStringLiteral("Moja nazwa"));
        clickIn("goToSlownik");
        EXPECT_NE(item<QComboBox>("fNAZWA")->findText("Druk"), -1);
        // Reloading the list keeps the text already typed in the name field.
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Moja nazwa"));
        clickIn("SBAnuluj");
    });
    EXPECT_EQ(opened, QStringList{"NAZPO"});

    UserRights reader;
    // With a default UserRights, the dictionary button is not shown.
    historia->setRights(&reader);
    edit([this](QDialog&) {
        EXPECT_FALSE(item<QWidget>("goToSlownik")->isVisible());
        clickIn("SBAnuluj");
    });
}

TEST_F(HistoryWindow, PreviewShowsWithoutSavingAndLeavesTheWindowEditable) {
    const HistoryRecord before = storedEntry(5);
    // An editor is set, which shows the dictionary button when editing in the earlier test, so
    // here its hiding comes from the preview.
    historia->setDictionaryEditor([](const QString&) { return true; });
    onEntry({[this](QDialog& w) {
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Telefon do klienta"));
        EXPECT_TRUE(item<QWidget>("SBZapisz")->isHidden());
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isHidden());
        EXPECT_TRUE(item<QWidget>("SpeedButton1")->isHidden());
        EXPECT_FALSE(item<QWidget>("fNAZWA")->isEnabled());
        EXPECT_FALSE(item<QWidget>("fWYKONAWCA")->isEnabled());
        EXPECT_TRUE(item<QPlainTextEdit>("fOPISHISTORII")->isReadOnly());
        pressIn("fDATACZYNNOSCI", Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    }});
    // In preview, the save, dictionary and clear buttons are hidden and the fields are locked.
    // Return still closes the window, and nothing is written.
    history->Preview();
    EXPECT_EQ(storedEntry(5), before);
    // After the preview, the controls are enabled again, so a later Edit on the same window is not
    // left read-only.
    EXPECT_TRUE(item<QWidget>("fNAZWA", historia.get())->isEnabled());
    EXPECT_FALSE(item<QPlainTextEdit>("fOPISHISTORII", historia.get())->isReadOnly());
}

}  // namespace
