/*
 * Tests the contractor editor dialog on its own. It covers the labels, hints and length limits,
 * the fill and record round trip, and the ways the dialog closes with or without confirmation. It
 * also covers Enter in the memo, the initial focus, refusing a blank name, trimming input to the
 * columns and the dictionary button. editWith fills the editor from a record and hands the action
 * to the fixture to answer the shown dialog. It then returns what edit() reported.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "contractortest.h"

namespace {

// The editor on its own, as the contractor operations fill and show it.
class ContractorEditor : public ContractorTest {
protected:
    // Shows the editor filled with the record and lets the action answer it.
    bool editWith(const ContractorRecord& record, std::function<void()> action) {
        // Filled before it is shown, so the action sees the record's values.
        editor.fill(record);
        // The fixture uses this action to answer the dialog while it is open.
        answerEditor({std::move(action)});
        bool confirmed = false;
        // edit() gives whether the editor was confirmed; runWithEditor drives it with the queued
        // action.
        runWithEditor([&] { confirmed = editor.edit(); });
        return confirmed;
    }
};

TEST_F(ContractorEditor, ShowsItsFieldsWithLabelsHintsAndLimits) {
    struct Field {
        const char* name;
        QString label;
        QString hint;
        int maxLength;
    };
    // Each entry gives the widget's object name, its buddy label's text, its tooltip and its
    // maxLength.
    const QList<Field> fields = {
        {"fNAZWA", "Nazwa", "Nazwa kontrahenta", 254},
        {"fNIP", "NIP", "Numer NIP", 13},
        {"fREGON", "REGON", "REGON", 9},
        {"fNIPUE", "NIP UE", "Numer NIPUP", 20},
        {"fMIASTO", "Miasto", "Miejscowość", 50},
        {"fKODPOCZT", "Kod pocztowy", "Kod pocztowy", 10},
        {"fADRES", "Ulica", "Nazwa ulicy", 80},
        {"fNUMER", "Numer", "Numer budynku", 10},
        {"fTELEFON", "Telefon", "Telefon", 100},
        {"fFAX", "FAX", "Numer fax", 100},
        {"fEMAIL", "Email", "Adres elektroniczny", 100},
        {"fWWW", "WWW", "Adres strony WWW", 100},
        {"fKRAJ", "Kraj", "Kraj", 30},
        {"fBANK", "Bank", "Nazwa banku", 100},
        {"fROR", "Numer konta", "Numer rachunku bankowego", 40},
        {"fINNE", "Inne", "Inne", 2000},
    };
    // Keyed by widget, so each lookup checks that the label is attached to that exact field, not
    // merely present.
    QHash<QWidget*, QString> labels;
    for (QLabel* label : editor.findChildren<QLabel*>())
        if (label->buddy()) labels.insert(label->buddy(), label->text());
    for (const Field& f : fields) {
        QLineEdit* edit = field(f.name);
        ASSERT_NE(edit, nullptr) << f.name;
        EXPECT_EQ(labels.value(edit), f.label) << f.name;
        EXPECT_EQ(edit->accessibleName(), f.label) << f.name;
        EXPECT_EQ(edit->toolTip(), f.hint) << f.name;
        EXPECT_EQ(edit->maxLength(), f.maxLength) << f.name;
    }
    // Checked apart from the others because the memo is a MemoField. Its label ends in a colon,
    // while its accessible name has none.
    auto* memo = field<MemoField>("fKONTAKT");
    EXPECT_EQ(labels.value(memo), "Adres korespondencyjny:");
    EXPECT_EQ(memo->accessibleName(), "Adres korespondencyjny");
    EXPECT_EQ(memo->toolTip(), "Adres korespondencyjny");
    EXPECT_EQ(memo->maxLength(), 2000);
    auto* kind = field<LookupCombo>("fRDKON");
    EXPECT_EQ(labels.value(kind), "Rodzaj kontr.");
    EXPECT_EQ(kind->toolTip(), "Rodzaj kontrahenta");
    // The check box carries its own text and has no buddy label.
    auto* dishonest = field<QCheckBox>("fNIEUCZCIWY");
    EXPECT_EQ(dishonest->text(), "Kontrahent nieuczciwy");
    EXPECT_EQ(dishonest->toolTip(),
              "Zaznacz to pole jeśli kontrahent nie jest godny zaufania (np. zalega z "
              "płatnościami)");
    EXPECT_EQ(editor.findChild<QToolButton*>("goToSlownik")->text(), "[...]");
    EXPECT_EQ(editor.findChild<QToolButton*>("goToSlownik")->toolTip(), "Edytuj słowniki");
    EXPECT_EQ(editor.findChild<QToolButton*>("SBBrakRodzaju")->toolTip(),
              "Nie wskazuj żadnego rodzaju");
    EXPECT_EQ(editor.windowTitle(), "Dane kontrahenta");
    EXPECT_EQ(editor.findChild<QLabel*>("heading")->text(), "Informacje o kontrahencie");
    EXPECT_EQ(editorButton("SBZapisz")->text(), "&Zapisz");
    EXPECT_EQ(editorButton("SBZapisz")->toolTip(), "Zapisz zmiany");
    EXPECT_EQ(editorButton("SBAnuluj")->text(), "&Anuluj");
    EXPECT_EQ(editorButton("SBAnuluj")->toolTip(), "Anuluj zmiany");
}

TEST_F(ContractorEditor, FillsFromARecordAndGivesBackWhatIsShown) {
    addKind(101, "Hurtownia");
    addKind(102, "Detal");
    ContractorRecord record;
    record.rdkon = 102;
    int n = 0;
    // Each text column gets its name and a running number from 1, so every field is distinct.
    // REGON, third in the list, reads "REGON 3".
    for (const ContractorTextColumn& c : contractorTextColumns())
        record.*c.member = QStringLiteral("%1 %2").arg(QLatin1String(c.column)).arg(++n);
    // Kept with CRLF as stored, to check that an unchanged memo is given back byte for byte.
    record.kontakt = QStringLiteral("ul. Długa 1\r\n90-001 Łódź");
    record.nieuczciwy = true;
    editor.fill(record);
    // rdkon 102 was added as "Detal".
    EXPECT_EQ(field<LookupCombo>("fRDKON")->currentText(), "Detal");
    EXPECT_EQ(field("fREGON")->text(), "REGON 3");
    // The kinds are listed by their text.
    EXPECT_EQ(field<LookupCombo>("fRDKON")->itemText(0), "Detal");
    // Line breaks as stored: an unchanged memo writes back exactly what was read.
    EXPECT_EQ(editor.record(), record);

    // A kind that is not in the dictionary shows none and is written as none.
    record.rdkon = 999;
    editor.fill(record);
    // Kind 999 is in no dictionary: nothing is selected, and record() gives -1 rather than 999.
    EXPECT_EQ(field<LookupCombo>("fRDKON")->currentIndex(), -1);
    EXPECT_EQ(editor.record().rdkon, -1);

    // After clear() the editor gives back a default-constructed record.
    editor.clear();
    EXPECT_EQ(editor.record(), ContractorRecord{});
}

// The ways the editor closes.
struct Answer {
    const char* name;
    // Acts on the open editor to close it or confirm it.
    std::function<void(TfFirma&)> act;
    // The result edit() and confirmed() must both report.
    bool confirmed;
};

void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

class EditorAnswer : public ContractorEditor, public ::testing::WithParamInterface<Answer> {};

TEST_P(EditorAnswer, ConfirmsOnlyBySaving) {
    addKind(101, "Hurtownia");
    // A confirmation left from the last opening must not count for this one.
    ContractorRecord alfa;
    alfa.nazwa = QStringLiteral("Alfa");
    // Confirms once first, so confirmed() starts true and each cancelling case must reset it.
    ASSERT_TRUE(editWith(alfa, [this] { QTest::keyClick(field("fNAZWA"), Qt::Key_Return); }));

    const bool confirmed = editWith(alfa, [this] { GetParam().act(editor); });
    EXPECT_EQ(confirmed, GetParam().confirmed);
    EXPECT_EQ(editor.confirmed(), GetParam().confirmed);
    // Alfa has a name, so no warning is expected from any way of closing.
    EXPECT_TRUE(messages.shown().isEmpty());
}

// The key pressed in the editor's control of that name, as a person at the keyboard.
std::function<void(TfFirma&)> key(const char* control, Qt::Key k,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Focuses the control first, so the key reaches it as a user's keystroke would.
    return [control, k, modifiers](TfFirma& editor) {
        auto* widget = editor.findChild<QWidget*>(QString::fromLatin1(control));
        widget->setFocus();
        QTest::keyClick(widget, k, modifiers);
    };
}

std::function<void(TfFirma&)> click(const char* button) {
    return [button](TfFirma& editor) {
        QTest::mouseClick(editor.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    };
}

// The first five ways confirm and the rest cancel. In the closed kind list Enter confirms and
// Escape cancels, like in any other field.
INSTANTIATE_TEST_SUITE_P(
    Ways, EditorAnswer,
    ::testing::Values(Answer{"EnterInAField", key("fTELEFON", Qt::Key_Return), true},
                      Answer{"KeypadEnterInAField",
                             key("fNAZWA", Qt::Key_Enter, Qt::KeypadModifier), true},
                      Answer{"EnterOnTheCheckBox", key("fNIEUCZCIWY", Qt::Key_Return), true},
                      Answer{"EnterInTheClosedKindList", key("fRDKON", Qt::Key_Return), true},
                      Answer{"Zapisz", click("SBZapisz"), true},
                      Answer{"EscapeInAField", key("fINNE", Qt::Key_Escape), false},
                      Answer{"EscapeInTheMemo", key("fKONTAKT", Qt::Key_Escape), false},
                      Answer{"EscapeInTheKindList", key("fRDKON", Qt::Key_Escape), false},
                      Answer{"Anuluj", click("SBAnuluj"), false},
                      Answer{"CloseBox", [](TfFirma& editor) { editor.close(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter in the memo adds a line instead of confirming. The editor is still visible afterwards, and
// Enter in the name field then confirms.
TEST_F(ContractorEditor, EnterInTheMemoStartsANewLine) {
    ContractorRecord alfa;
    alfa.nazwa = QStringLiteral("Alfa");
    const bool confirmed = editWith(alfa, [this] {
        auto* memo = field<MemoField>("fKONTAKT");
        memo->setFocus();
        typeText(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return);
        typeText(memo, QStringLiteral("b"));
        EXPECT_TRUE(editor.isVisible());
        QTest::keyClick(field("fNAZWA"), Qt::Key_Return);
    });
    EXPECT_TRUE(confirmed);
    // A typed line break is given back as a single "\n", unlike the CRLF that a filled record
    // keeps.
    EXPECT_EQ(editor.record().kontakt, "a\nb");
}

TEST_F(ContractorEditor, OpensWithTheNameSelectedAndFocused) {
    ContractorRecord alfa;
    alfa.nazwa = QStringLiteral("Alfa");
    QWidget* focus = nullptr;
    editWith(alfa, [&] {
        focus = editor.focusWidget();
        // cancel() returns the action, which is run here to close the editor.
        cancel()();
    });
    // showings holds one entry per display; nameSelected records that the name text was selected
    // at that moment.
    ASSERT_EQ(showings.size(), 1);
    EXPECT_TRUE(showings[0].nameSelected);
    EXPECT_EQ(focus, field("fNAZWA"));
}

// A contractor needs a name; blanks alone are none. The editor stays open with the
// name field focused.
TEST_F(ContractorEditor, RefusesAnEmptyOrBlankName) {
    // A null name and a name of three blanks are both refused.
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        // Cleared each round, so the one-message check counts only this round's warning.
        messages.clear();
        ContractorRecord record;
        record.nazwa = name;
        bool stayedOpen = false;
        QWidget* focus = nullptr;
        const bool confirmed = editWith(record, [&] {
            field("fMIASTO")->setFocus();
            // Enter in the town field tries to save. The refusal leaves the dialog open with the
            // focus moved to the name.
            QTest::keyClick(field("fMIASTO"), Qt::Key_Return);
            stayedOpen = editor.isVisible();
            focus = editor.focusWidget();
            // Escape from the focused name field closes the dialog so that editWith returns.
            QTest::keyClick(focus, Qt::Key_Escape);
        });
        EXPECT_FALSE(confirmed);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(focus, field("fNAZWA"));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].title, "Uwaga");
        EXPECT_EQ(messages.shown()[0].text, "Nie wprowadzono nazwy kontrahenta. Popraw pole");
    }
}

// The fields hold what the columns hold: their length, in Windows-1250.
TEST_F(ContractorEditor, FieldsKeepToTheirColumnsLengthAndCharacters) {
    ContractorRecord record;
    record.nazwa = QStringLiteral("Alfa");
    editWith(record, [this] {
        QLineEdit* nip = field("fNIP");
        // NIP holds 13 characters, so only the first 13 of "PL-1234567890123" stay:
        // "PL-1234567890".
        typeText(nip, QStringLiteral("PL-1234567890123"));
        // The snowman is not in Windows-1250 and is dropped; the euro sign is kept, giving
        // "Łódź€".
        typeText(field("fMIASTO"), QStringLiteral("Łódź☃€"));
        auto* memo = field<MemoField>("fKONTAKT");
        // 1999 characters fill the memo to one short of its 2000 limit.
        memo->setPlainText(QString(1999, QLatin1Char('a')));
        memo->moveCursor(QTextCursor::End);
        // The snowman is dropped, "b" takes the last place and "c" no longer fits.
        typeText(memo, QStringLiteral("☃bc"));
        QTest::keyClick(nip, Qt::Key_Return);
    });
    EXPECT_EQ(editor.record().nip, "PL-1234567890");
    EXPECT_EQ(editor.record().miasto, "Łódź€");
    EXPECT_EQ(editor.record().kontakt, QString(1999, QLatin1Char('a')) + "b");
}

// "[...]" opens the dictionary window on the contractor kinds, only where the user may
// change dictionaries and only while editing; the kinds are read again afterwards.
TEST_F(ContractorEditor, TheDictionaryButtonOpensTheKindsAndReloadsThem) {
    QStringList opened;
    // Replaces the dictionary window: it records the code it was opened with and adds a kind, so a
    // reload shows up as the new entry.
    editor.setDictionaryEditor([&](const QString& code) {
        opened << code;
        addKind(105, QStringLiteral("Nowy rodzaj"));
        return true;
    });
    ContractorRecord record;
    record.nazwa = QStringLiteral("Alfa");
    bool shown = false;
    editWith(record, [&] {
        auto* button = editor.findChild<QToolButton*>("goToSlownik");
        shown = button->isVisible();
        button->click();
        cancel()();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(opened, QStringList{"RDKON"});
    // The new kind is found only if the list was read again after the window closed.
    EXPECT_GE(field<LookupCombo>("fRDKON")->findText("Nowy rodzaj"), 0);

    // Without rights the user may not change dictionaries, so the button must be hidden.
    rights.clear();
    editWith(record, [&] {
        shown = editor.findChild<QToolButton*>("goToSlownik")->isVisible();
        cancel()();
    });
    EXPECT_FALSE(shown);
}

}  // namespace
