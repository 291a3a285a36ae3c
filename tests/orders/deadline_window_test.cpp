// The deadline window: the deadline filled from the list and read back, its keys, the
// date check of saving, the kinds with their dictionary button, and the preview.
#include <QDateEdit>
#include <QLabel>

#include "deadlinestest.h"
#include "memofield.h"

namespace {

// Deadline 5 on order 1, loaded into the editor. Each test opens the window through edit or add.
class DeadlineWindow : public DeadlinesTest {
protected:
    void SetUp() override {
        DeadlinesTest::SetUp();
        addDeadline(5, 1, 20100320);
        loadOrder(1);
    }
    // The window on deadline 5, as "Edytuj" shows it.
    void edit(const std::function<void(QDialog&)>& step) {
        onDeadline({step});
        deadlines->Edit();
    }
    // The window of a new deadline, as "Dodaj" shows it.
    void add(const std::function<void(QDialog&)>& step) {
        onDeadline({step});
        deadlines->Add();
    }
};

TEST_F(DeadlineWindow, ShowsTheStoredDeadlineAndSavesItBackUnchanged) {
    const DeadlineRecord before = storedDeadline(5);
    edit([this](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Edytuj termin"));
        // The focus starts on the kind.
        EXPECT_TRUE(item<QWidget>("fRDTER")->hasFocus());
        EXPECT_EQ(itemText("fRDTER"), QStringLiteral("Telefon"));
        // The stored 20100320 is shown as dd-mm-yyyy.
        EXPECT_EQ(itemText("fDATATERMINU"), QStringLiteral("20-03-2010"));
        EXPECT_EQ(item<QDateEdit>("DTPDATATERMINU")->date(), QDate(2010, 3, 20));
        EXPECT_TRUE(item<QCheckBox>("fAKT")->isChecked());
        EXPECT_EQ(itemText("fOPISTERMINU"), QStringLiteral("Zadzwonić"));
        EXPECT_EQ(itemText("fINNE"), QStringLiteral("Pokój 2"));
        pressIn("fINNE", Qt::Key_Return);
        // Return in fINNE saves and closes the window.
        EXPECT_FALSE(w.isVisible());
    });
    // On failure the messages shown are printed, to tell why the window was not confirmed.
    EXPECT_TRUE(terminy->confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(storedDeadline(5), before);
    expectNoReport();
}

TEST_F(DeadlineWindow, ChangedFieldsAreWritten) {
    edit([this](QDialog&) {
        pick("fRDTER", QStringLiteral("Spotkanie"));
        // Setting the calendar date rewrites the text field in dd-mm-yyyy.
        item<QDateEdit>("DTPDATATERMINU")->setDate(QDate(2010, 4, 2));
        EXPECT_EQ(itemText("fDATATERMINU"), QStringLiteral("02-04-2010"));
        // Clicking turns the active flag off, since deadline 5 was active.
        item<QCheckBox>("fAKT")->click();
        typeInto("fOPISTERMINU", QStringLiteral("Spotkanie z klientem"));
        typeInto("fINNE", QStringLiteral("Sala B"));
        // Enter from the keypad saves as Return does.
        pressIn("fINNE", Qt::Key_Enter);
    });
    EXPECT_EQ(storedDeadline(5),
              (DeadlineRecord{202, 20100402, false, QStringLiteral("Spotkanie z klientem"),
                              QStringLiteral("Sala B")}));

    // The clear button leaves no kind, stored as 0.
    edit([this](QDialog&) {
        // SpeedButton1 clears the chosen kind.
        clickIn("SpeedButton1");
        EXPECT_EQ(itemText("fRDTER"), QString());
        pressIn("fINNE", Qt::Key_Return);
    });
    EXPECT_EQ(storedDeadline(5).rdter, 0);
    EXPECT_EQ(rows("TERMINY", "IDTERMINY = 5 AND RDTER = 0"), 1);
}

TEST_F(DeadlineWindow, NewDeadlineStartsActiveWithoutKindDateOrText) {
    add([this](QDialog&) {
        // The list holds only the two RDTER kinds from the fixture, with no blank item, yet none
        // of them is chosen.
        EXPECT_EQ(item<QComboBox>("fRDTER")->count(), 2);
        EXPECT_EQ(itemText("fRDTER"), QString());
        EXPECT_TRUE(item<QCheckBox>("fAKT")->isChecked());
        // A date of 0 in the record means no date is set.
        EXPECT_EQ(terminy->record().dataTerminu, 0);
        EXPECT_EQ(itemText("fOPISTERMINU"), QString());
        EXPECT_EQ(itemText("fINNE"), QString());
        // No date yet: the calendar offers today.
        EXPECT_EQ(item<QDateEdit>("DTPDATATERMINU")->date(), QDate::currentDate());
        clickIn("SBAnuluj");
    });
    EXPECT_FALSE(terminy->confirmed());
    // Cancelling writes nothing: only deadline 5 is in the table.
    EXPECT_EQ(rows("TERMINY"), 1);
}

// typed is the ddmmyyyy digits; stored is the yyyymmdd number expected in DATATERMINU.
struct DateCase {
    const char* name;
    const char* typed;
    int stored;  // 0: refused
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class DeadlineDate : public DeadlineWindow, public ::testing::WithParamInterface<DateCase> {};

// The digits are read as day, month and year without asking whether the month has that
// day; anything else keeps the window open on the date with the message.
TEST_P(DeadlineDate, IsCheckedOnSaving) {
    const DateCase& c = GetParam();
    add([this, &c](QDialog& w) {
        typeInto("fDATATERMINU", QString::fromLatin1(c.typed));
        pressIn("fINNE", Qt::Key_Return);
        // An accepted date has already closed the window, so only refused cases go on.
        if (c.stored != 0) return;
        EXPECT_TRUE(w.isVisible());
        // A refused date leaves the focus on the date field.
        EXPECT_TRUE(item<QWidget>("fDATATERMINU")->hasFocus());
        clickIn("SBAnuluj");
    });
    if (c.stored == 0) {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Niepoprawny format daty terminu. Popraw pole"));
        EXPECT_EQ(rows("TERMINY"), 1);
    } else {
        expectNoReport();
        EXPECT_EQ(
            rows("TERMINY", QStringLiteral("IDZLECENIA = 1 AND DATATERMINU = %1").arg(c.stored)),
            1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeadlineDate,
                         ::testing::Values(DateCase{"Whole", "01032010", 20100301},
                                           DateCase{"DayMissingInTheMonth", "31022010", 20100231},
                                           DateCase{"Empty", "", 0},
                                           DateCase{"HalfTyped", "120320", 0},
                                           DateCase{"DayZero", "00032010", 0},
                                           DateCase{"DayAbove31", "32012010", 0},
                                           DateCase{"MonthAbove12", "01132010", 0},
                                           DateCase{"YearBelow1000", "01010999", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadlineWindow, FieldsCarryTheirHintsLabelsAndLimits) {
    struct Hint {
        const char* control;
        const char* hint;
    };
    const Hint hints[] = {
        {"fRDTER", "Rodzaj terminu ze słownika"},
        {"SpeedButton1", "Nie wskazuj żadnego rodzaju"},
        {"goToSlownik", "Edytuj słowniki"},
        {"DTPDATATERMINU", "Wybierz datę z kalendarza"},
        {"fAKT", "Zaznacz to pole jeśli termin jest aktywny"},
        {"fOPISTERMINU", "Opis terminu"},
        {"fINNE", "Inne informacje"},
        {"SBZapisz", "Zapisz zmiany"},
        {"SBAnuluj", "Anuluj zmiany"},
    };
    // Each failure names its control.
    for (const Hint& h : hints)
        EXPECT_EQ(item<QWidget>(h.control, terminy.get())->toolTip(), QString::fromUtf8(h.hint))
            << h.control;
    QStringList labels;
    for (const QLabel* label : terminy->findChildren<QLabel*>()) labels << label->text();
    for (const char* text : {"Termin", "Rodzaj terminu", "Data terminu", "Opis", "Inne"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(item<QCheckBox>("fAKT", terminy.get())->text(), QStringLiteral("Termin aktywny?"));
    // The description takes up to 2000 characters and the other field 254.
    EXPECT_EQ(item<MemoField>("fOPISTERMINU", terminy.get())->maxLength(), 2000);
    EXPECT_EQ(item<QLineEdit>("fINNE", terminy.get())->maxLength(), 254);
}

// Each key in its field, the window shown afresh for each.
TEST_F(DeadlineWindow, EnterSavesAndEscapeCancelsButEnterInTheDescriptionIsANewLine) {
    struct KeyCase {
        const char* control;
        Qt::Key key;
        bool saved;
    };
    // Every save key is tried in a different field. Escape cancels even in the multi-line
    // description.
    const KeyCase cases[] = {
        {"fRDTER", Qt::Key_Return, true},         {"fDATATERMINU", Qt::Key_Enter, true},
        {"DTPDATATERMINU", Qt::Key_Return, true}, {"fAKT", Qt::Key_Return, true},
        {"fINNE", Qt::Key_Return, true},          {"fRDTER", Qt::Key_Escape, false},
        {"fOPISTERMINU", Qt::Key_Escape, false},
    };
    for (const KeyCase& c : cases) {
        // Labels each failure with the control and key.
        SCOPED_TRACE(std::string(c.control) + (c.key == Qt::Key_Escape ? " Escape" : " Enter"));
        edit([this, &c](QDialog& w) {
            pressIn(c.control, c.key);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(terminy->confirmed(), c.saved);
    }
    // Return at the end of the description adds a line break after Zadzwonić and leaves the window
    // open.
    edit([this](QDialog& w) {
        auto* description = item<QPlainTextEdit>("fOPISTERMINU");
        description->setFocus();
        description->moveCursor(QTextCursor::End);
        QTest::keyClick(description, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(description->toPlainText(), QStringLiteral("Zadzwonić\n"));
        clickIn("SBAnuluj");
    });
    expectNoReport();
}

TEST_F(DeadlineWindow, DictionaryButtonFollowsTheRightAndReadsTheKindsAgain) {
    QStringList opened;
    // The dictionary editor adds kind 203 and records the code it was opened with.
    terminy->setDictionaryEditor([&](const QString& code) {
        run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (203, 'RDTER', 'Wizyta')"});
        opened << code;
        return true;
    });
    edit([this](QDialog&) {
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isVisible());
        clickIn("goToSlownik");
        // After the kinds are read again, the chosen kind is still Telefon, and the new Wizyta can
        // be picked.
        EXPECT_EQ(itemText("fRDTER"), QStringLiteral("Telefon"));
        pick("fRDTER", QStringLiteral("Wizyta"));
        pressIn("fINNE", Qt::Key_Return);
    });
    EXPECT_EQ(opened, QStringList{"RDTER"});
    EXPECT_EQ(storedDeadline(5).rdter, 203);

    UserRights reader;
    // With a default UserRights the dictionary button is not shown.
    terminy->setRights(&reader);
    edit([this](QDialog&) {
        EXPECT_FALSE(item<QWidget>("goToSlownik")->isVisible());
        clickIn("SBAnuluj");
    });
}

TEST_F(DeadlineWindow, PreviewShowsWithoutSavingAndLeavesTheWindowEditable) {
    const DeadlineRecord before = storedDeadline(5);
    terminy->setDictionaryEditor([](const QString&) { return true; });
    onDeadline({[this](QDialog& w) {
        EXPECT_EQ(itemText("fOPISTERMINU"), QStringLiteral("Zadzwonić"));
        EXPECT_TRUE(item<QWidget>("SBZapisz")->isHidden());
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isHidden());
        EXPECT_TRUE(item<QWidget>("SpeedButton1")->isHidden());
        EXPECT_EQ(item<QAbstractButton>("SBAnuluj")->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(item<QLineEdit>("fINNE")->isReadOnly());
        EXPECT_TRUE(item<QLineEdit>("fDATATERMINU")->isReadOnly());
        EXPECT_TRUE(item<QPlainTextEdit>("fOPISTERMINU")->isReadOnly());
        EXPECT_FALSE(item<QWidget>("fRDTER")->isEnabled());
        EXPECT_FALSE(item<QWidget>("fAKT")->isEnabled());
        // Enter still checks and closes; nothing is written.
        pressIn("fINNE", Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    }});
    deadlines->Preview();
    EXPECT_EQ(storedDeadline(5), before);
    // After the preview the window is editable again for the next showing.
    EXPECT_FALSE(item<QLineEdit>("fINNE", terminy.get())->isReadOnly());
    EXPECT_TRUE(item<QWidget>("fAKT", terminy.get())->isEnabled());

    // Edit shows the save, dictionary and clear buttons again.
    edit([this](QDialog&) {
        EXPECT_TRUE(item<QWidget>("SBZapisz")->isVisible());
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isVisible());
        EXPECT_TRUE(item<QWidget>("SpeedButton1")->isVisible());
        clickIn("SBAnuluj");
    });
}

}  // namespace
