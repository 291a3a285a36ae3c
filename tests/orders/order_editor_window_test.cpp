// The order editor's fields, keys, buttons and preview, on an order of the test's own.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>

#include "datefield.h"
#include "lookupcombo.h"
#include "ordereditortest.h"

namespace {

// Gives every test one fully filled order 1, along with a person 007, service 7 named Skan and two
// dictionary entries, so every field has a stored value to show, change or keep.
class EditorWindow : public OrderEditorTest {
protected:
    void SetUp() override {
        OrderEditorTest::SetUp();
        // Dates are stored as yyyymmdd numbers: 20100301 shows as 01-03-2010, and TERMIN 20100315
        // as 15 March 2010 in the calendar.
        run({"INSERT INTO OSOBOWA (NREWID, NAZWISKO, IMIE) VALUES ('007', 'Nowak', 'Jan')",
             "INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, VAT, BRUTTO, AKT) VALUES (7, 1, "
             "'Skan', 200, 46, 246, 'T')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (101, 'RDZLE', 'Naprawa')",
             "INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (102, 'NAZZL', 'Wizytówki')",
             "INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, OPIEKUN, IDUSLUGI, NRZLECENIA, "
             "RDZLE, NAZWA, UWAGIKLIENTA, UWAGI, MATERIALY, DATAZLECENIA, TERMIN, DATAREALIZACJI, "
             "STATU, NRDOKUMENTU, CZYZAPLACONO, DOZAPLATY, TERMINPLAT, NETTO, VAT, BRUTTO, INNE1, "
             "INNE2, INNE3) VALUES (1, 12, 3, '007', 7, '1/03/2010', 101, 'Ulotki', 'Szybko', "
             "'Uwaga', 'Papier', 20100301, 20100315, 20100314, 5, 'FV 1/2010', 'T', 61.5, "
             "20100331, 100, 23, 123, 'A', 'B', 'C')"});
        showOrders(1);
    }
    // Runs one step in the editor opened by EditOrder; the step must close the window itself.
    void edit(const std::function<void(TfZlecenia&)>& step) {
        onEditor({step});
        operations->EditOrder();
        EXPECT_FALSE(watchdog.fired);
    }
};

TEST_F(EditorWindow, ShowsTheStoredOrderAndSavesItBackUnchanged) {
    const OrderRecord before = storedOrder(1);
    edit([this](TfZlecenia& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Zlecenie"));
        EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Details);
        EXPECT_TRUE(control<QWidget>("fNRZLECENIA")->hasFocus());
        EXPECT_EQ(text("fNRZLECENIA"), QStringLiteral("1/03/2010"));
        EXPECT_EQ(control<QSpinBox>("fLP")->value(), 12);
        EXPECT_EQ(text("fDATAZLECENIA"), QStringLiteral("01-03-2010"));
        EXPECT_EQ(text("fDATAREALIZACJI"), QStringLiteral("14-03-2010"));
        EXPECT_EQ(control<QComboBox>("fRDZLE")->currentText(), QStringLiteral("Naprawa"));
        EXPECT_EQ(control<QComboBox>("fSTATU")->currentText(), QStringLiteral("W realizacji"));
        EXPECT_EQ(control<QComboBox>("fNAZWA")->currentText(), QStringLiteral("Ulotki"));
        // A carer is shown as surname, first name and the id in parentheses, taken from OSOBOWA's
        // row 007.
        EXPECT_EQ(control<QComboBox>("fOPIEKUN")->currentText(), QStringLiteral("Nowak Jan(007)"));
        EXPECT_EQ(control<QComboBox>("fIDUSLUGI")->currentText(), QStringLiteral("Skan"));
        EXPECT_EQ(text("fZLECENIODAWCA"), QStringLiteral("3"));
        EXPECT_EQ(text("fKONTRAHENT"), QStringLiteral("Kowalski Lublin 123"));
        EXPECT_TRUE(line("fKONTRAHENT")->isReadOnly());
        EXPECT_EQ(text("fDOZAPLATY"), QStringLiteral("61,50"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("123,00"));
        EXPECT_TRUE(control<QCheckBox>("fCZYZAPLACONO")->isChecked());
        EXPECT_EQ(control<QPlainTextEdit>("fUWAGIKLIENTA")->toPlainText(),
                  QStringLiteral("Szybko"));
        // The rate combo stays empty when a stored order is loaded.
        EXPECT_EQ(control<QComboBox>("stawkaVAT")->currentText(), QString());
        EXPECT_EQ(control<QDateEdit>("DTPTERMIN")->date(), QDate(2010, 3, 15));
        // Enter on the keypad saves too; the stored record must come back equal to the one read
        // before, so a save without edits changes no column.
        press("fNRDOKUMENTU", Qt::Key_Enter);
    });
    EXPECT_TRUE(editor->confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(storedOrder(1), before);
    expectNoReport();
}

TEST_F(EditorWindow, ChangedFieldsAreWritten) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (4, 'Nowa')"});
    edit([this](TfZlecenia& e) {
        type("fNRZLECENIA", "1A/03/2010");
        // Setting the calendar writes the date into the text field as 02-03-2010, and the save
        // stores 20100302.
        control<QDateEdit>("DTPDATAZLECENIA")->setDate(QDate(2010, 3, 2));
        EXPECT_EQ(text("fDATAZLECENIA"), QStringLiteral("02-03-2010"));
        // Emptying TERMIN stores 0.
        type("fTERMIN", "");
        QTest::keyClick(control<QWidget>("fTERMIN"), Qt::Key_Delete);
        // After these three buttons the save stores rdzle 0, an empty opiekun and idUslugi 0,
        // while statu keeps 5.
        click("SpeedButton2");
        click("SpeedButton1");
        click("SpeedButton3");
        type("fNAZWA", "Banery");
        // chooseContractor(4) puts contractor 4 in place and its name, Nowa, into the read-only
        // contractor field.
        chooseContractor(4);
        EXPECT_EQ(text("fKONTRAHENT"), QStringLiteral("Nowa"));
        e.showTab(TfZlecenia::Tab::Financial);
        // The click unchecks paid, which was stored as 'T', so the save stores false.
        control<QCheckBox>("fCZYZAPLACONO")->click();
        press("fCZYZAPLACONO", Qt::Key_Return);
    });
    ASSERT_TRUE(editor->confirmed()) << messages.texts().join(" | ").toStdString();
    const OrderRecord saved = storedOrder(1);
    EXPECT_EQ(saved.nrZlecenia, QStringLiteral("1A/03/2010"));
    EXPECT_EQ(saved.dataZlecenia, 20100302);
    EXPECT_EQ(saved.termin, 0);
    EXPECT_EQ(saved.rdzle, 0);
    EXPECT_EQ(saved.opiekun, QString());
    EXPECT_EQ(saved.idUslugi, 0);
    EXPECT_EQ(saved.nazwa, QStringLiteral("Banery"));
    EXPECT_EQ(saved.zleceniodawca, 4);
    EXPECT_FALSE(saved.czyZaplacono);
    EXPECT_EQ(saved.statu, 5);
}

TEST_F(EditorWindow, LpTakesTheHighestPlusOne) {
    addOrder(2, "2/03/2010");  // LP 2; order 1 has 12
    edit([this](TfZlecenia&) {
        // LP becomes the highest LP plus one: max(12, 2) + 1 = 13.
        click("SpeedButton4");
        EXPECT_EQ(control<QSpinBox>("fLP")->value(), 13);
        click("SBAnuluj");
    });
}

// One key press: the control that receives it, the tab shown first, and whether the window must
// close with a save or a cancel.
struct KeyCase {
    const char* name;
    const char* control;
    TfZlecenia::Tab tab;
    Qt::Key key;
    bool saved;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class EditorKeys : public EditorWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeys, EnterSavesAndEscapeCancels) {
    const KeyCase& c = GetParam();
    edit([this, &c](TfZlecenia& e) {
        e.showTab(c.tab);
        // Whatever the key, the window must be closed after it; confirmed() then tells a save from
        // a cancel.
        press(c.control, c.key);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(editor->confirmed(), c.saved);
}

using Tab = TfZlecenia::Tab;
// Enter saves from every kind of control listed, Return and keypad Enter alike, and Escape cancels
// even from an amount, a lookup or a plain-text note.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorKeys,
    ::testing::Values(
        KeyCase{"EnterInNumber", "fNRZLECENIA", Tab::Details, Qt::Key_Return, true},
        KeyCase{"EnterInDate", "fTERMIN", Tab::Details, Qt::Key_Enter, true},
        KeyCase{"EnterInCalendar", "DTPTERMIN", Tab::Details, Qt::Key_Return, true},
        KeyCase{"EnterInLp", "fLP", Tab::Details, Qt::Key_Return, true},
        KeyCase{"EnterInClosedLookup", "fSTATU", Tab::Details, Qt::Key_Return, true},
        KeyCase{"EnterInNames", "fNAZWA", Tab::Details, Qt::Key_Return, true},
        KeyCase{"EnterInExtraField", "fINNE1", Tab::Description, Qt::Key_Return, true},
        KeyCase{"EnterInRate", "stawkaVAT", Tab::Financial, Qt::Key_Return, true},
        KeyCase{"EnterInPaidBox", "fCZYZAPLACONO", Tab::Financial, Qt::Key_Return, true},
        KeyCase{"EscapeInAmount", "fNETTO", Tab::Financial, Qt::Key_Escape, false},
        KeyCase{"EscapeInLookup", "fOPIEKUN", Tab::Details, Qt::Key_Escape, false},
        KeyCase{"EscapeInNotes", "fUWAGI", Tab::Description, Qt::Key_Escape, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// One date check: the field and its tab, the caption the message names, the digits typed, whether
// the save is refused, and the payment date stored when it is not.
struct DateCase {
    const char* name;
    const char* field;
    TfZlecenia::Tab tab;
    const char* caption;
    const char* typed;
    bool refused;
    int stored;  // the column as saved when not refused
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.name;
}

class EditorDates : public EditorWindow, public ::testing::WithParamInterface<DateCase> {};

// A date typed only in part is refused with the field named, on the field's tab; a whole
// date or an emptied field is saved.
TEST_P(EditorDates, AnIncompleteDateIsRefusedAndNamed) {
    const DateCase& c = GetParam();
    edit([this, &c](TfZlecenia& e) {
        e.showTab(c.tab);
        // The field is emptied first, then the digits are typed into the empty field.
        type(c.field, "");
        QTest::keyClick(control<QWidget>(c.field), Qt::Key_Delete);
        type(c.field, QString::fromLatin1(c.typed));
        // Details is shown before Enter so that a refusal has to bring back the field's own tab.
        e.showTab(TfZlecenia::Tab::Details);
        press("fNRZLECENIA", Qt::Key_Return);
        EXPECT_EQ(e.isVisible(), c.refused);
        if (!c.refused) return;
        EXPECT_EQ(e.currentTab(), c.tab);
        EXPECT_TRUE(control<QWidget>(c.field)->hasFocus());
        click("SBAnuluj");
    });
    if (c.refused) {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
        EXPECT_EQ(messages.shown()[0].text,
                  "Niepoprawna data w polu \"" + QString::fromUtf8(c.caption) +
                      "\". Wpisz całą datę lub wyczyść pole");
        // The refused save leaves the payment date from SetUp, 20100331.
        EXPECT_EQ(storedOrder(1).terminPlat, 20100331);
        return;
    }
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    // stored is compared only here, on the payment date, so every row for another field is a
    // refused one.
    EXPECT_EQ(storedOrder(1).terminPlat, c.stored);
}

// Digits are typed as day, month, year: 05042010 saves as 20100405. So 1203 lacks the year, 120320
// has only two of its digits, 01132010 is the first of month 13, and an emptied field stores 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorDates,
    ::testing::Values(
        DateCase{"OrderDateHalfTyped", "fDATAZLECENIA", Tab::Details, "Data zlecenia", "1203",
                 true, 0},
        DateCase{"DoneDateWithoutItsYear", "fDATAREALIZACJI", Tab::Details, "Zrealizowano dnia",
                 "120320", true, 0},
        DateCase{"PaymentDateOneDigit", "fTERMINPLAT", Tab::Financial, "Termin płatności", "1",
                 true, 0},
        DateCase{"NoMonth13", "fTERMINPLAT", Tab::Financial, "Termin płatności", "01132010",
                 true, 0},
        DateCase{"WholeDate", "fTERMINPLAT", Tab::Financial, "", "05042010", false, 20100405},
        DateCase{"Emptied", "fTERMINPLAT", Tab::Financial, "", "", false, 0}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return info.param.name; });

TEST_F(EditorWindow, EnterInNotesStartsANewLine) {
    options.uzyjInne1 = true;
    edit([this](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::Description);
        auto* notes = control<QPlainTextEdit>("fMATERIALY");
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        // Return in the notes adds a line to the stored Papier and keeps the window open; Enter in
        // fINNE1, shown because uzyjInne1 is set, then saves.
        QTest::keyClick(notes, Qt::Key_Return);
        QTest::keyClicks(notes, "Farba");
        EXPECT_TRUE(e.isVisible());
        press("fINNE1", Qt::Key_Return);
    });
    ASSERT_TRUE(editor->confirmed());
    EXPECT_EQ(storedOrder(1).materialy, QStringLiteral("Papier\nFarba"));
}

TEST_F(EditorWindow, ExtraFieldsShowTheirCaptionsAndHiddenOnesKeepTheirValues) {
    // Inne1 and Inne3 are switched on and given captions, while Inne2 stays off: its field and
    // label are hidden, yet its stored B survives the save, as does C in Inne3, which is shown but
    // not typed in.
    options.uzyjInne1 = true;
    options.nazwaInne1 = QStringLiteral("Kolor");
    options.uzyjInne3 = true;
    options.nazwaInne3 = QStringLiteral("Format");
    edit([this](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::Description);
        EXPECT_EQ(control<QLabel>("lINNE1")->text(), QStringLiteral("Kolor"));
        // The caption also becomes the field's accessible name.
        EXPECT_EQ(line("fINNE1")->accessibleName(), QStringLiteral("Kolor"));
        EXPECT_TRUE(line("fINNE1")->isVisible());
        EXPECT_FALSE(line("fINNE2")->isVisible());
        EXPECT_FALSE(control<QLabel>("lINNE2")->isVisible());
        EXPECT_EQ(control<QLabel>("lINNE3")->text(), QStringLiteral("Format"));
        type("fINNE1", "Czerwony");
        press("fINNE3", Qt::Key_Return);
    });
    const OrderRecord saved = storedOrder(1);
    EXPECT_EQ(saved.inne1, QStringLiteral("Czerwony"));
    EXPECT_EQ(saved.inne2, QStringLiteral("B"));
    EXPECT_EQ(saved.inne3, QStringLiteral("C"));
}

TEST_F(EditorWindow, DictionaryButtonsFollowTheRightAndReloadTheirList) {
    QStringList opened;
    // The dictionary editor callback adds Druk to RDZLE on its first call only, records each
    // dictionary code it is opened with, and returns true.
    editor->setDictionaryEditor([&](const QString& code) {
        if (opened.isEmpty())
            run({"INSERT INTO SLOWNIK (KOD, IDSLOWNIK, OPIS) VALUES (103, 'RDZLE', 'Druk')"});
        opened << code;
        return true;
    });
    edit([this](TfZlecenia&) {
        EXPECT_TRUE(control<QWidget>("goToSlownik1")->isVisible());
        EXPECT_TRUE(control<QWidget>("goToSlownik2")->isVisible());
        type("fNAZWA", "Moja nazwa");
        click("goToSlownik1");
        click("goToSlownik2");
        // The reloaded list holds Druk, yet the chosen Naprawa and the name typed before the
        // dictionary was opened are both kept.
        EXPECT_NE(control<QComboBox>("fRDZLE")->findText("Druk"), -1);
        EXPECT_EQ(control<QComboBox>("fRDZLE")->currentText(), QStringLiteral("Naprawa"));
        EXPECT_EQ(control<QComboBox>("fNAZWA")->currentText(), QStringLiteral("Moja nazwa"));
        click("SBAnuluj");
    });
    // goToSlownik1 opens RDZLE and goToSlownik2 opens NAZZL.
    EXPECT_EQ(opened, (QStringList{"RDZLE", "NAZZL"}));

    UserRights reader;
    // With a default-constructed UserRights both dictionary buttons are hidden.
    editor->setRights(&reader);
    edit([this](TfZlecenia&) {
        EXPECT_FALSE(control<QWidget>("goToSlownik1")->isVisible());
        EXPECT_FALSE(control<QWidget>("goToSlownik2")->isVisible());
        click("SBAnuluj");
    });
}

TEST_F(EditorWindow, ContractorButtonsUseTheChooserTheAdderAndThePreview) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (5, 'Dodana')"});
    QList<qint64> presets;
    // The chooser records the contractor it was opened on and chooses nothing, so the field keeps
    // 3; the adder always returns 5.
    editor->setContractorChooser([&](qint64 current) {
        presets << current;
        return std::optional<qint64>();
    });
    editor->setContractorAdder([] { return std::optional<qint64>(5); });
    QList<qint64> previews;
    // The preview gets the contractor's key with DBFFirms already on that row.
    editor->setContractorPreview([&](qint64 key) {
        previews << key;
        EXPECT_EQ(dataModule.DBFFirms.field("IDFIRMY").asInteger(), key);
    });
    edit([this](TfZlecenia&) {
        click("SpeedButton5");
        EXPECT_EQ(text("fZLECENIODAWCA"), QStringLiteral("3"));  // nothing chosen
        click("SpeedButton7");
        EXPECT_EQ(text("fZLECENIODAWCA"), QStringLiteral("5"));
        EXPECT_EQ(text("fKONTRAHENT"), QStringLiteral("Dodana"));
        click("SpeedButton5");
        click("SBDetaleZleceniodawcy");
        click("SBAnuluj");
    });
    // The chooser was opened on 3, then on 5 after the adder; the preview was called once, with 5.
    EXPECT_EQ(presets, (QList<qint64>{3, 5}));
    EXPECT_EQ(previews, QList<qint64>{5});
}

TEST_F(EditorWindow, PreviewShowsWithoutSavingAndLeavesTheWindowEditable) {
    const OrderRecord before = storedOrder(1);
    // A dictionary editor is set, yet the dictionary buttons stay hidden in the preview and show
    // in the edit that follows.
    editor->setDictionaryEditor([](const QString&) { return true; });
    onEditor({[this](TfZlecenia& e) {
        EXPECT_TRUE(control<QWidget>("SBZapisz")->isHidden());
        EXPECT_TRUE(control<QWidget>("goToSlownik1")->isHidden());
        EXPECT_TRUE(control<QWidget>("goToSlownik2")->isHidden());
        EXPECT_TRUE(control<QWidget>("SBSumaPozycji")->isHidden());
        EXPECT_TRUE(control<QWidget>("SpeedButton5")->isHidden());
        EXPECT_FALSE(control<QWidget>("fAUTONUMER")->isVisible());
        EXPECT_TRUE(control<QWidget>("SBDetaleZleceniodawcy")->isVisible());
        EXPECT_EQ(control<QAbstractButton>("SBAnuluj")->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(line("fNETTO")->isReadOnly());
        EXPECT_FALSE(control<QWidget>("fSTATU")->isEnabled());
        EXPECT_FALSE(control<QWidget>("DTPTERMIN")->isEnabled());
        EXPECT_TRUE(e.listTabsVisible());
        // Enter still checks and closes; nothing is written.
        press("fNRDOKUMENTU", Qt::Key_Return);
        EXPECT_FALSE(e.isVisible());
    }});
    // PreviewOrder opens the same editor read-only: no save, dictionary, sum or chooser buttons,
    // Anuluj relabelled &OK, read-only amounts and disabled lookups, while contractor details and
    // the list tabs stay available.
    operations->PreviewOrder();
    EXPECT_FALSE(watchdog.fired);
    // Nothing is written, and afterwards the button label, the amount fields and the lookups are
    // back in their editing state.
    EXPECT_EQ(storedOrder(1), before);
    EXPECT_EQ(control<QAbstractButton>("SBAnuluj")->text(), QStringLiteral("&Anuluj"));
    EXPECT_FALSE(line("fNETTO")->isReadOnly());
    EXPECT_TRUE(control<QWidget>("fSTATU")->isEnabled());

    edit([this](TfZlecenia&) {
        EXPECT_TRUE(control<QWidget>("SBZapisz")->isVisible());
        EXPECT_TRUE(control<QWidget>("goToSlownik1")->isVisible());
        // The contractor name field is read-only in an edit too.
        EXPECT_TRUE(line("fKONTRAHENT")->isReadOnly());
        click("SBAnuluj");
    });
}

TEST_F(EditorWindow, ListTabsShowTheOrdersOwnRows) {
    // Rows are inserted for order 1 and for order 9; each grid must show only order 1's, giving 1
    // position, 1 deadline and no history.
    run({"INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP) VALUES (1, 1, 7, 1)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP) VALUES (2, 9, 7, 1)",
         "INSERT INTO TERMINY (IDTERMINY, IDZLECENIA, DATATERMINU, AKT) VALUES (1, 1, 20100320, "
         "'T')",
         "INSERT INTO HISTORIA (IDHISTORIA, IDZLECENIA, NAZWA) VALUES (1, 9, 'Inne zlecenie')"});
    edit([this](TfZlecenia& e) {
        EXPECT_TRUE(e.listTabsVisible());
        EXPECT_EQ(control<QTableView>("pozycjeGrid")->model()->rowCount(), 1);
        EXPECT_EQ(control<QTableView>("terminyGrid")->model()->rowCount(), 1);
        EXPECT_EQ(control<QTableView>("historiaGrid")->model()->rowCount(), 0);
        click("SBAnuluj");
    });
    // The positions query is narrowed by the fragment AND IDZLECENIA=1.
    EXPECT_EQ(dataModule.queryParam(ListId::Pozycje).fragments.value(0),
              QStringLiteral("AND IDZLECENIA=1"));
}

}  // namespace
