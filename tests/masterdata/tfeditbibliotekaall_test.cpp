/*
 * Tests the single-entry editor on its own. edit() arms a ModalWatchdog, queues a callback that
 * acts on fOPIS once the modal window shows, and calls editEntry with a caption, a label and the
 * entry's OPIS and UZUP1 texts. The return value and confirmed() tell whether the user saved,
 * while opis() and uzup1() give the fields' texts even after a cancel. ScriptedMessages collects
 * any message box, so each test can check that none appeared.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "modalwindows.h"
#include "scriptedmessages.h"
#include "tfeditbibliotekaall.h"
#include "typing.h"

namespace {

// The entry editor on its own, shown modally as the dictionary window shows it and
// answered at the keyboard.
class EntryEditorTest : public ::testing::Test {
protected:
    QLineEdit* field(const char* name) {
        return editor.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) {
        return editor.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Opens the editor on an entry of order kinds and lets the action answer it.
    bool edit(const QString& opis, const QString& uzup1, std::function<void(QLineEdit*)> action) {
        ModalWatchdog watchdog;
        // The callback runs inside editEntry's modal loop and must end the window for editEntry to
        // return.
        whenModalShows([this, action](QWidget*) { action(field("fOPIS")); });
        const bool confirmed = editor.editEntry(QStringLiteral("Rodzaje zleceń"),
                                                QStringLiteral("Rodzaj zlecenia"), opis, uzup1);
        EXPECT_FALSE(watchdog.fired);
        return confirmed;
    }

    ScriptedMessages messages;
    TfEditBibliotekaAll editor;
};

TEST_F(EntryEditorTest, ShowsTheDictionaryAndOneFieldWithItsButtons) {
    QString caption, label, accessible, text, selected;
    bool uzup1Hidden = false;
    QWidget* focus = nullptr;
    // The caption is editEntry's first argument, and the label and accessible name its second.
    // OPIS opens focused with its text selected, and UZUP1 is kept but hidden.
    edit(QStringLiteral("Pilne"), QStringLiteral("u1"), [&](QLineEdit* opis) {
        caption = editor.windowTitle();
        label = editor.findChild<QLabel*>(QStringLiteral("lOPIS"))->text();
        accessible = opis->accessibleName();
        text = opis->text();
        selected = opis->selectedText();
        focus = editor.focusWidget();
        uzup1Hidden = !field("fUZUP1")->isVisible();
        QTest::keyClick(opis, Qt::Key_Escape);
    });
    EXPECT_EQ(caption, QStringLiteral("Rodzaje zleceń"));
    EXPECT_EQ(label, QStringLiteral("Rodzaj zlecenia"));
    EXPECT_EQ(accessible, QStringLiteral("Rodzaj zlecenia"));
    EXPECT_EQ(text, QStringLiteral("Pilne"));
    EXPECT_EQ(selected, QStringLiteral("Pilne"));
    EXPECT_EQ(focus, field("fOPIS"));
    EXPECT_TRUE(uzup1Hidden);
    EXPECT_EQ(field("fOPIS")->maxLength(), 100);
    EXPECT_EQ(button("SBZapisz")->text(), QStringLiteral("&Zapisz"));
    EXPECT_EQ(button("SBZapisz")->toolTip(), QStringLiteral("Zapisz zmiany"));
    EXPECT_EQ(button("SBAnuluj")->text(), QStringLiteral("&Anuluj"));
    EXPECT_EQ(button("SBAnuluj")->toolTip(), QStringLiteral("Anuluj zmiany"));
}

struct Answer {
    const char* name;
    std::function<void(TfEditBibliotekaAll&, QLineEdit*)> act;
    bool confirmed;
};

void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

class EditorAnswer : public EntryEditorTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(EditorAnswer, ConfirmsOnlyBySaving) {
    // A confirmation left from the last opening must not count for this one.
    edit(QStringLiteral("x"), {}, [](QLineEdit* opis) { QTest::keyClick(opis, Qt::Key_Return); });
    ASSERT_TRUE(editor.confirmed());

    const bool confirmed =
        edit(QStringLiteral("Pilne"), QStringLiteral("u1"), [this](QLineEdit* opis) {
            // OPIS opens with its text selected, so typing replaces Pilne with Ekspres, and opis()
            // holds the typed text even when the answer cancels.
            type(opis, QStringLiteral("Ekspres"));
            GetParam().act(editor, opis);
        });
    EXPECT_EQ(confirmed, GetParam().confirmed);
    EXPECT_EQ(editor.confirmed(), GetParam().confirmed);
    EXPECT_EQ(editor.opis(), QStringLiteral("Ekspres"));
    EXPECT_EQ(editor.uzup1(), QStringLiteral("u1"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EditorAnswer,
    ::testing::Values(
        Answer{"Enter", [](auto&, QLineEdit* f) { QTest::keyClick(f, Qt::Key_Return); }, true},
        Answer{"KeypadEnter",
               [](auto&, QLineEdit* f) { QTest::keyClick(f, Qt::Key_Enter, Qt::KeypadModifier); },
               true},
        Answer{"Zapisz",
               [](TfEditBibliotekaAll& e, QLineEdit*) {
                   QTest::mouseClick(e.findChild<QPushButton*>("SBZapisz"), Qt::LeftButton);
               },
               true},
        Answer{"Escape", [](auto&, QLineEdit* f) { QTest::keyClick(f, Qt::Key_Escape); }, false},
        Answer{"Anuluj",
               [](TfEditBibliotekaAll& e, QLineEdit*) {
                   QTest::mouseClick(e.findChild<QPushButton*>("SBAnuluj"), Qt::LeftButton);
               },
               false},
        Answer{"CloseBox", [](TfEditBibliotekaAll& e, QLineEdit*) { e.close(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryEditorTest, TheFieldTakesAHundredCharactersOfWindows1250) {
    edit({}, {}, [](QLineEdit* opis) {
        // Of ż☃€中łb, the snowman and the Chinese character are not in Windows-1250 and are
        // dropped. ż and € bring the text to 100, the field's maximum length, so ł and b are cut
        // off.
        type(opis, QString(98, QLatin1Char('a')) + QStringLiteral("ż☃€中łb"));
        QTest::keyClick(opis, Qt::Key_Return);
    });
    EXPECT_EQ(editor.opis(), QString(98, QLatin1Char('a')) + QStringLiteral("ż€"));
}

}  // namespace
