// The position window: its fields filled from the list and read back, its keys, the
// fields that rewrite themselves when left, the refusals of saving, the service's price,
// the dictionary button and the preview.
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>

#include "calendardatefield.h"
#include "memofield.h"
#include "positionstest.h"

namespace {

// Fixture for the position window. It puts "Projekt" into the NAZPO dictionary, adds position 5
// (ordinal 3) to order 1 and loads order 1, so each test opens the window from an order with one
// position.
class PositionWindow : public PositionsTest {
protected:
    void SetUp() override {
        PositionsTest::SetUp();
        run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (101, 'NAZPO', 'Projekt')"});
        addPosition(5, 1, 3, "Projekt");
        loadOrder(1);
    }
    // The position window on position 5, as "Edytuj" shows it.
    void edit(const std::function<void(TfPozycje&)>& step) {
        onPosition({step});
        positions->EditPosition();
    }
    // The window of a new position, as "Dodaj" shows it.
    void add(const std::function<void(TfPozycje&)>& step) {
        onPosition({step});
        positions->AddPosition();
    }
};

TEST_F(PositionWindow, ShowsTheStoredPositionAndSavesItBackUnchanged) {
    // Snapshot taken before the window opens. Saving with no change must write the same values
    // back.
    const PositionRecord before = storedPosition(5);
    edit([this](TfPozycje& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Pozycja zlecenia"));
        EXPECT_TRUE(item<QWidget>("fNAZWA")->hasFocus());
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Projekt"));
        EXPECT_EQ(itemText("fLP"), QStringLiteral("3"));
        EXPECT_EQ(itemText("fSTATP"), QStringLiteral("W realizacji"));
        // Dates are shown as day-month-year with dashes, and the calendar picker below holds the
        // same termin.
        EXPECT_EQ(itemText("fDATAOD"), QStringLiteral("01-03-2010"));
        EXPECT_EQ(itemText("fTERMIN"), QStringLiteral("20-03-2010"));
        EXPECT_EQ(item<QDateEdit>("DTPTERMIN")->date(), QDate(2010, 3, 20));
        // The window shows the person without the space that the list puts before the parenthesis
        // ("Nowak Jan (007)").
        EXPECT_EQ(itemText("fWYKONAWCA"), QStringLiteral("Nowak Jan(007)"));
        EXPECT_EQ(itemText("fIDUSLUGI"), QStringLiteral("Skan"));
        EXPECT_EQ(item<QPlainTextEdit>("fOPISPOZYCJI")->toPlainText(), QStringLiteral("Opis"));
        EXPECT_EQ(itemText("fNETTO"), QStringLiteral("10,00"));
        EXPECT_EQ(itemText("fVAT"), QStringLiteral("2,30"));
        EXPECT_EQ(itemText("fBRUTTO"), QStringLiteral("12,30"));
        EXPECT_EQ(itemText("fILOSC"), QStringLiteral("2,00"));
        // The VAT rate combo starts with no rate chosen when an existing position is edited.
        EXPECT_EQ(itemText("stawkaVAT"), QString());
        pressIn("fLP", Qt::Key_Return);
        // Return in fLP saves and closes the window before onPosition's step returns.
        EXPECT_FALSE(w.isVisible());
    });
    // On failure, the messages shown so far are printed so that the reason a save was refused can
    // be seen.
    EXPECT_TRUE(window->confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(storedPosition(5), before);
    expectNoReport();
}

TEST_F(PositionWindow, ChangedFieldsAreWritten) {
    edit([this](TfPozycje&) {
        typeInto("fNAZWA", "Skład");
        typeInto("fLP", "12");
        pick("fSTATP", item<QComboBox>("fSTATP")->findText("Zakończone"));
        // Setting the picker's date rewrites the date's text field at once.
        item<QDateEdit>("DTPDATAOD")->setDate(QDate(2010, 3, 2));
        EXPECT_EQ(itemText("fDATAOD"), QStringLiteral("02-03-2010"));
        // An emptied termin is stored as 0, as checked below.
        typeInto("fTERMIN", "");
        // SpeedButton1 and SpeedButton3 clear the person and the service, giving an empty
        // wykonawca and idUslugi 0.
        clickIn("SpeedButton1");
        clickIn("SpeedButton3");
        auto* description = item<QPlainTextEdit>("fOPISPOZYCJI");
        description->setFocus();
        description->moveCursor(QTextCursor::End);
        QTest::keyClick(description, Qt::Key_Return);
        QTest::keyClicks(description, "Kolor");
        // A typed period is shown as a comma. Brutto is recalculated at once: 20,5 + 2,30 = 22,80.
        typeInto("fNETTO", "20.5");
        EXPECT_EQ(itemText("fNETTO"), QStringLiteral("20,5"));
        EXPECT_EQ(itemText("fBRUTTO"), QStringLiteral("22,80"));
        typeInto("fILOSC", "1.25");
        // Enter (the keypad key) in the quantity also saves.
        pressIn("fILOSC", Qt::Key_Enter);
    });
    ASSERT_TRUE(window->confirmed()) << messages.texts().join(" | ").toStdString();
    PositionRecord expected;
    expected.nazwa = QStringLiteral("Skład");
    expected.lp = 12;
    expected.statp = 10;
    // dataOd is stored as a year-month-day number: 2 March 2010 becomes 20100302.
    expected.dataOd = 20100302;
    expected.termin = 0;
    expected.wykonawca = QString();
    expected.idUslugi = 0;
    expected.opisPozycji = QStringLiteral("Opis\nKolor");
    const PositionRecord saved = storedPosition(5);
    EXPECT_EQ(saved.nazwa, expected.nazwa);
    EXPECT_EQ(saved.lp, expected.lp);
    EXPECT_EQ(saved.statp, expected.statp);
    EXPECT_EQ(saved.dataOd, expected.dataOd);
    EXPECT_EQ(saved.termin, expected.termin);
    EXPECT_EQ(saved.wykonawca, expected.wykonawca);
    EXPECT_EQ(saved.idUslugi, expected.idUslugi);
    EXPECT_EQ(saved.opisPozycji, expected.opisPozycji);
    // Amounts are compared as floats, since the stored values need not be exact decimals.
    EXPECT_FLOAT_EQ(saved.netto, 20.5);
    EXPECT_FLOAT_EQ(saved.vat, 2.3);
    EXPECT_FLOAT_EQ(saved.brutto, 22.8);
    EXPECT_FLOAT_EQ(saved.ilosc, 1.25);
}

TEST_F(PositionWindow, NewPositionStartsEmptyInPreparation) {
    // A new position opens with an empty name, ordinal 0, status "W przygotowaniu" and zero
    // amounts, with no person and no service chosen.
    add([this](TfPozycje& w) {
        EXPECT_EQ(itemText("fNAZWA"), QString());
        EXPECT_EQ(itemText("fLP"), QStringLiteral("0"));
        EXPECT_EQ(itemText("fSTATP"), QStringLiteral("W przygotowaniu"));
        EXPECT_EQ(itemText("fWYKONAWCA"), QString());
        EXPECT_EQ(itemText("fIDUSLUGI"), QString());
        for (const char* amount : {"fNETTO", "fVAT", "fBRUTTO", "fILOSC"})
            EXPECT_EQ(itemText(amount), QStringLiteral("0,00")) << amount;
        // record() reads the window's fields back. Dates left empty are read as 0.
        const PositionRecord shown = w.record();
        EXPECT_EQ(shown.dataOd, 0);
        EXPECT_EQ(shown.termin, 0);
        // The names of the dictionary are offered.
        EXPECT_NE(item<QComboBox>("fNAZWA")->findText("Projekt"), -1);
        // The VAT rate combo offers five entries.
        EXPECT_EQ(item<QComboBox>("stawkaVAT")->count(), 5);
        clickIn("SBAnuluj");
    });
    EXPECT_FALSE(window->confirmed());
    // Cancel writes nothing: only position 5 is stored.
    EXPECT_EQ(positionCount(), 1);
}

TEST_F(PositionWindow, FieldsCarryTheirHintsAndLimits) {
    struct Hint {
        const char* control;
        const char* hint;
    };
    const Hint hints[] = {
        {"fNAZWA", "Nazwa pozycji zlecenia"},
        {"goToSlownik", "Edytuj słowniki"},
        {"fLP", "Liczba porządkowa"},
        {"fSTATP", "Status pozycji"},
        {"fDATAOD", "Data pozycji zlecenia"},
        {"fTERMIN", "Termin realizacji pozycji zlecenia"},
        {"DTPTERMIN", "Wybierz datę z kalendarza"},
        {"fWYKONAWCA", "Wybierz z kartoteki osobowej pracownika"},
        {"SpeedButton1", "Nie wskazuj żadnego pracownika"},
        {"fIDUSLUGI", "Wybierz usługę / towar powiązany z pozycją zlecenia"},
        {"SpeedButton3", "Nie wskazuj żadnego elementu"},
        {"fOPISPOZYCJI", "Opis pozycji / uwagi"},
        {"fILOSC", "Ilość"},
        {"SBZapisz", "Zapisz zmiany"},
        {"SBAnuluj", "Anuluj zmiany"},
    };
    for (const Hint& h : hints)
        EXPECT_EQ(item<QWidget>(h.control)->toolTip(), QString::fromUtf8(h.hint)) << h.control;
    QStringList labels;
    // Collects the text of every label in the window. Each expected text only has to occur
    // somewhere, in any order.
    for (const QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
    for (const char* text :
         {"Edytuj pozycje zlecenia", "Nazwa", "Lp", "Status", "Data pozycji", "Termin realizacji",
          "Odpowiedzialny", "Usługa / towar", "Opis", "Wartość netto", "Stawka VAT", "Kwota VAT",
          "Brutto", "Ilość", "Jeśli brakuje pracownika dopisz go w kartotece osobowej",
          "Jeśli brakuje pozycji dodaj ją w rejestrze usług / towarów"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    // The name's limit sits on the combo's own line edit, since fNAZWA is an editable combo box.
    EXPECT_EQ(item<QComboBox>("fNAZWA")->lineEdit()->maxLength(), 254);
    EXPECT_EQ(item<QLineEdit>("fLP")->maxLength(), 18);
    for (const char* amount : {"fNETTO", "fVAT", "fBRUTTO", "fILOSC"})
        EXPECT_EQ(item<QLineEdit>(amount)->maxLength(), 18) << amount;
    EXPECT_EQ(item<MemoField>("fOPISPOZYCJI")->maxLength(), 2000);
}

// Each key in its field, the window shown afresh for each.
TEST_F(PositionWindow, EnterSavesAndEscapeCancels) {
    struct KeyCase {
        const char* control;
        Qt::Key key;
        bool saved;
    };
    const KeyCase cases[] = {
        {"fNAZWA", Qt::Key_Return, true},    {"fLP", Qt::Key_Enter, true},
        {"fSTATP", Qt::Key_Return, true},    {"fDATAOD", Qt::Key_Return, true},
        {"DTPTERMIN", Qt::Key_Return, true}, {"fWYKONAWCA", Qt::Key_Return, true},
        {"fIDUSLUGI", Qt::Key_Return, true}, {"fNETTO", Qt::Key_Return, true},
        {"stawkaVAT", Qt::Key_Return, true}, {"fBRUTTO", Qt::Key_Enter, true},
        {"fILOSC", Qt::Key_Return, true},    {"fNAZWA", Qt::Key_Escape, false},
        {"fVAT", Qt::Key_Escape, false},     {"fOPISPOZYCJI", Qt::Key_Escape, false},
    };
    // The window is opened afresh on position 5 for each key, so one case's save or cancel does
    // not carry into the next.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.key == Qt::Key_Escape ? " Escape" : " Enter"));
        edit([this, &c](TfPozycje& w) {
            pressIn(c.control, c.key);
            EXPECT_FALSE(w.isVisible());
        });
        // Escape cancels in every field, the description included. Return or Enter saves from
        // every other listed field.
        EXPECT_EQ(window->confirmed(), c.saved);
    }
    expectNoReport();
}

TEST_F(PositionWindow, EnterInTheDescriptionStartsANewLine) {
    edit([this](TfPozycje& w) {
        auto* description = item<QPlainTextEdit>("fOPISPOZYCJI");
        description->setFocus();
        description->moveCursor(QTextCursor::End);
        // In the description, Return inserts a line break instead of saving, so the window stays
        // open.
        QTest::keyClick(description, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(description->toPlainText(), QStringLiteral("Opis\n"));
        clickIn("SBAnuluj");
    });
    // The test cancelled the window, so the stored description keeps no line break.
    EXPECT_EQ(storedPosition(5).opisPozycji, QStringLiteral("Opis"));
}

// Tab moves on from the field, which then shows what it will be read as.
TEST_F(PositionWindow, FieldsLeftShowWhatTheyAreReadAs) {
    struct LeftCase {
        const char* control;
        const char* typed;
        const char* shown;
    };
    // Leading zeros are dropped. Text and 2147483648 (one past the largest 32-bit int) become 0.
    // The quantity gains two decimals. 10,006 is rounded to 10,01.
    const LeftCase cases[] = {
        {"fLP", "007", "7"},           {"fLP", "trzy", "0"},      {"fLP", "2147483648", "0"},
        {"fILOSC", "3", "3,00"},       {"fILOSC", "2.5", "2,50"}, {"fILOSC", "dużo", "0,00"},
        {"fNETTO", "10,006", "10,01"},
    };
    // All cases run one after another in a single window, which is cancelled at the end so that
    // nothing is saved.
    edit([this, &cases](TfPozycje&) {
        for (const LeftCase& c : cases) {
            SCOPED_TRACE(std::string(c.control) + " " + c.typed);
            typeInto(c.control, QString::fromUtf8(c.typed));
            QTest::keyClick(item<QWidget>(c.control), Qt::Key_Tab);
            EXPECT_FALSE(item<QWidget>(c.control)->hasFocus());
            EXPECT_EQ(itemText(c.control), QString::fromUtf8(c.shown));
        }
        clickIn("SBAnuluj");
    });
}

// Enter in the field itself: the window stays open on the field, nothing is written.
TEST_F(PositionWindow, RefusedSavingNamesTheFieldAndKeepsTheWindowOpen) {
    struct RefusalCase {
        const char* control;
        const char* typed;
        const char* message;
    };
    const char* const lpMessage = "Niepoprawna wartość liczby porządkowej. Popraw pole";
    // For the ordinal, text, a value past the int range and a fraction are refused. An empty
    // quantity is refused, as are the incomplete dates "120320" and "1203".
    const RefusalCase cases[] = {
        {"fLP", "trzy", lpMessage},
        {"fLP", "2147483648", lpMessage},
        {"fLP", "1.5", lpMessage},
        {"fILOSC", "", "Niepoprawna wartość ilości. Popraw pole"},
        {"fDATAOD", "120320",
         "Niepoprawna data w polu \"Data pozycji\". Wpisz całą datę lub wyczyść pole"},
        {"fTERMIN", "1203",
         "Niepoprawna data w polu \"Termin realizacji\". Wpisz całą datę lub wyczyść pole"},
    };
    const PositionRecord before = storedPosition(5);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        // Cleared for each case, so the check below sees only the message of the current case.
        messages.clear();
        edit([this, &c](TfPozycje& w) {
            typeInto(c.control, QString::fromUtf8(c.typed));
            pressIn(c.control, Qt::Key_Return);
            EXPECT_TRUE(w.isVisible());
            // The focus moves back to the refused field, so the user can correct it at once.
            EXPECT_TRUE(item<QWidget>(c.control)->hasFocus());
            clickIn("SBAnuluj");
        });
        EXPECT_FALSE(window->confirmed());
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
        EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(c.message));
    }
    // No refused case wrote anything to position 5.
    EXPECT_EQ(storedPosition(5), before);
}

TEST_F(PositionWindow, MismatchPutsTheFocusOnNetto) {
    edit([this](TfPozycje& w) {
        // VAT 5 recalculates brutto at once: 10 + 5 = 15,00.
        typeInto("fVAT", "5");
        EXPECT_EQ(itemText("fBRUTTO"), QStringLiteral("15,00"));
        // A brutto below the VAT leaves netto alone, which would be negative.
        typeInto("fBRUTTO", "3");
        EXPECT_EQ(itemText("fNETTO"), QStringLiteral("10,00"));
        // Return is refused with the mismatch message below, and the focus moves to netto, not to
        // the brutto just typed.
        pressIn("fBRUTTO", Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(item<QWidget>("fNETTO")->hasFocus());
        clickIn("SBAnuluj");
    });
    EXPECT_EQ(messages.texts(), QStringList{"Wprowadzone kwoty nie zgadzają się. Popraw pola"});
}

TEST_F(PositionWindow, NameAloneWithZerosIsAccepted) {
    // Only the name is filled in. Return from the quantity saves zero quantity and amounts without
    // a refusal.
    add([this](TfPozycje&) {
        typeInto("fNAZWA", "Konsultacja");
        pressIn("fILOSC", Qt::Key_Return);
    });
    EXPECT_TRUE(window->confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(positionCount("NAZWA = 'Konsultacja' AND ILOSC = 0 AND NETTO = 0 AND VAT = 0 AND "
                            "BRUTTO = 0"),
              1);
}

// One service-price scenario: whether the option is on, whether the question is expected, the
// answer queued for it, and the amounts that netto, VAT and brutto must then show.
struct PriceCase {
    const char* name;
    bool optionOn;  // dodajKwoteDoPozycji
    bool asked;
    bool yes;
    const char* netto;
    const char* vat;
    const char* brutto;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised on PositionWindow, so each case starts from the same dictionary, position and
// loaded order.
class ServicePrice : public PositionWindow, public ::testing::WithParamInterface<PriceCase> {};

// The service costs 10 + 2,30 = 12,30; the quantity is 3 and stays out of it.
TEST_P(ServicePrice, IsOfferedForThePositionsAmounts) {
    const PriceCase& c = GetParam();
    options.dodajKwoteDoPozycji = c.optionOn;
    if (c.asked) messages.answerNext(c.yes);
    add([this, &c](TfPozycje&) {
        // The quantity is typed before the service is picked. With yes, the amounts are still the
        // service's own 10 + 2,30 = 12,30, not three times that.
        typeInto("fILOSC", "3");
        pick("fIDUSLUGI", item<QComboBox>("fIDUSLUGI")->findText("Skan"));
        EXPECT_EQ(itemText("fNETTO"), QString::fromUtf8(c.netto));
        EXPECT_EQ(itemText("fVAT"), QString::fromUtf8(c.vat));
        EXPECT_EQ(itemText("fBRUTTO"), QString::fromUtf8(c.brutto));
        // Left for the service list, the quantity shows with its two decimals, unchanged.
        EXPECT_EQ(itemText("fILOSC"), QStringLiteral("3,00"));
        clickIn("SBAnuluj");
    });
    // The question is asked only with the option on. With it off, the service leaves the amounts
    // at zero without asking.
    if (c.asked) {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Pytanie"));
        // The expected text is taken from the window class's own constant, not repeated here.
        EXPECT_EQ(messages.shown()[0].text, TfPozycje::kServicePriceQuestion);
    } else {
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

// Only Yes takes the service's amounts. No and OptionOff leave all three at 0,00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServicePrice,
    ::testing::Values(PriceCase{"Yes", true, true, true, "10,00", "2,30", "12,30"},
                      PriceCase{"No", true, true, false, "0,00", "0,00", "0,00"},
                      PriceCase{"OptionOff", false, false, false, "0,00", "0,00", "0,00"}),
    [](const ::testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

TEST_F(PositionWindow, DictionaryButtonFollowsTheRightAndKeepsTheTypedName) {
    QStringList opened;
    // The editor adds "Druk" to the dictionary and records the code it was opened with. This shows
    // both which dictionary the button asks for and that the names are reloaded afterwards.
    window->setDictionaryEditor([&](const QString& code) {
        run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (102, 'NAZPO', 'Druk')"});
        opened << code;
        return true;
    });
    edit([this](TfPozycje&) {
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isVisible());
        typeInto("fNAZWA", "Moja nazwa");
        clickIn("goToSlownik");
        // After the button, the name list offers the new "Druk", while the name typed before the
        // click is kept.
        EXPECT_NE(item<QComboBox>("fNAZWA")->findText("Druk"), -1);
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Moja nazwa"));
        clickIn("SBAnuluj");
    });
    EXPECT_EQ(opened, QStringList{"NAZPO"});

    // A default-constructed UserRights set on the window hides the dictionary button at the next
    // edit.
    UserRights reader;
    window->setRights(&reader);
    edit([this](TfPozycje&) {
        EXPECT_FALSE(item<QWidget>("goToSlownik")->isVisible());
        clickIn("SBAnuluj");
    });
}

TEST_F(PositionWindow, PreviewShowsWithoutSavingAndLeavesTheWindowEditable) {
    const PositionRecord before = storedPosition(5);
    window->setDictionaryEditor([](const QString&) { return true; });
    // Preview hides the save, dictionary and clear-person buttons and turns Cancel into OK with a
    // "Zamknij" tooltip. It makes the text fields read-only and disables the combos and the
    // calendar picker.
    onPosition({[this](TfPozycje& w) {
        EXPECT_EQ(itemText("fNAZWA"), QStringLiteral("Projekt"));
        EXPECT_TRUE(item<QWidget>("SBZapisz")->isHidden());
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isHidden());
        EXPECT_TRUE(item<QWidget>("SpeedButton1")->isHidden());
        EXPECT_EQ(item<QAbstractButton>("SBAnuluj")->text(), QStringLiteral("&OK"));
        EXPECT_EQ(item<QAbstractButton>("SBAnuluj")->toolTip(), QStringLiteral("Zamknij"));
        EXPECT_TRUE(item<QLineEdit>("fLP")->isReadOnly());
        EXPECT_TRUE(item<QLineEdit>("fNETTO")->isReadOnly());
        EXPECT_TRUE(item<QLineEdit>("fDATAOD")->isReadOnly());
        EXPECT_TRUE(item<QPlainTextEdit>("fOPISPOZYCJI")->isReadOnly());
        EXPECT_FALSE(item<QWidget>("fNAZWA")->isEnabled());
        EXPECT_FALSE(item<QWidget>("fSTATP")->isEnabled());
        EXPECT_FALSE(item<QWidget>("DTPTERMIN")->isEnabled());
        // Enter still checks and closes; nothing is written.
        pressIn("fLP", Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    }});
    positions->PreviewPosition();
    EXPECT_EQ(storedPosition(5), before);
    // These checks run on the same window after it closed: the preview's changes to the buttons
    // and fields have been undone.
    EXPECT_EQ(item<QAbstractButton>("SBAnuluj")->text(), QStringLiteral("&Anuluj"));
    EXPECT_FALSE(item<QLineEdit>("fLP")->isReadOnly());
    EXPECT_TRUE(item<QWidget>("fSTATP")->isEnabled());

    // A following edit shows the save and dictionary buttons again.
    edit([this](TfPozycje&) {
        EXPECT_TRUE(item<QWidget>("SBZapisz")->isVisible());
        EXPECT_TRUE(item<QWidget>("goToSlownik")->isVisible());
        clickIn("SBAnuluj");
    });
}

}  // namespace
