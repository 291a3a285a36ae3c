/*
 * Drives the account editor through its modal loop with a typed name, password and repeat, and
 * checks which entries it refuses. Each parameter row gives the three texts and the warning
 * expected. An empty warning means the editor must close confirmed and keep the password as typed.
 * For refused rows, the handler records whether the editor stayed open after Return and which
 * field held focus, then presses Escape so that edit() returns. A second test checks the name
 * field's character limit, the dropped characters and the masked password field.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "modalwindows.h"
#include "scriptedmessages.h"
#include "tfuseredit.h"
#include "typing.h"

namespace {

// One row of the parameter table: name becomes the generated test's suffix, and focused is the
// objectName of the field that must hold focus after a refusal, or empty for accepted rows.
struct EditorCase {
    const char* name;
    QString account;
    QString password;
    QString repeat;
    // Empty: accepted.
    QString message;
    const char* focused;
};

// Members are built in declaration order, so the scripted messages and the watchdog exist before
// the editor and are destroyed after it.
class AccountEditorChecks : public ::testing::TestWithParam<EditorCase> {
protected:
    ScriptedMessages messages;
    ModalWatchdog watchdog;
    TfUserEdit editor;
};

TEST_P(AccountEditorChecks, RefuseWhatCannotBeAnAccount) {
    const EditorCase& c = GetParam();
    editor.fill(true);
    QString focused;
    bool openAfterSave = false;
    // The handler runs once the editor shows modally, because edit() below blocks in the editor's
    // own loop until the editor closes.
    whenModalShows([&](QWidget*) {
        const auto field = [&](const char* name) {
            return editor.findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        type(field("fNAZWA"), c.account);
        type(field("fHASLO"), c.password);
        type(field("fHASLO2"), c.repeat);
        QTest::keyClick(field("fHASLO2"), Qt::Key_Return);
        // Read right after Return: a refused entry leaves the editor visible, while an accepted
        // one has already closed it.
        openAfterSave = editor.isVisible();
        if (QWidget* f = QApplication::focusWidget()) focused = f->objectName();
        // Escape closes an editor that is still open, so edit() can return and the test can
        // finish.
        if (editor.isVisible()) QTest::keyClick(field("fNAZWA"), Qt::Key_Escape);
    });
    const bool confirmed = editor.edit();
    // For BlankName the message is not empty, so confirmed must be false and openAfterSave true.
    EXPECT_EQ(confirmed, c.message.isEmpty());
    EXPECT_EQ(openAfterSave, !c.message.isEmpty());
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.shown().isEmpty());
        EXPECT_EQ(editor.password(), c.password);
        return;
    }
    // One warning titled Uwaga is expected per refused save, and the focus check ties that warning
    // to the field named in the row.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
    EXPECT_EQ(messages.shown()[0].text, c.message);
    EXPECT_EQ(focused, QString::fromLatin1(c.focused));
}

// Shared by both two-letter rows, so "ab " is expected to count as two characters, like "ab".
const QString kTooShort = QStringLiteral(
    "Hasło zbyt krótkie. Powinno składać się conajmniej z trzech znaków. Popraw pole");

INSTANTIATE_TEST_SUITE_P(
    Fields, AccountEditorChecks,
    ::testing::Values(
        EditorCase{"BlankName", "  ", "abc", "abc",
                   QStringLiteral("Nie wprowadzono nazwy użytkownika. Popraw pole"), "fNAZWA"},
        EditorCase{"BlankPassword", "jan", "   ", "   ",
                   QStringLiteral("Nie wprowadzono hasła. Popraw pole"), "fHASLO"},
        EditorCase{"TwoLetters", "jan", "ab", "ab", kTooShort, "fHASLO"},
        EditorCase{"TwoLettersAndABlank", "jan", "ab ", "ab ", kTooShort, "fHASLO"},
        EditorCase{
            "RepeatDiffers", "jan", "abc", "abd",
            QStringLiteral("Wprowadzone hasło jest inne od ponownie wprowadzonego. Popraw pole"),
            "fHASLO"},
        // Stored as typed, blanks included: only the length check trims it.
        EditorCase{"ThreeLettersWithBlanks", "jan", " abc ", " abc ", QString(), ""},
        EditorCase{"PolishLetters", "łucja", "żółw", "żółw", QString(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The leading Ω is expected to be dropped and the rest cut to twenty characters:
// "mega-użytkownik-o-dł" counts m-e-g-a-dash as 5, "użytkownik" brings it to 15, and "-o-dł" to
// 20.
TEST(AccountEditor, TakesNoMoreThanItsColumnsHoldNorLettersTheCodePageLacks) {
    TfUserEdit editor;
    auto* name = editor.findChild<QLineEdit*>(QStringLiteral("fNAZWA"));
    type(name, QStringLiteral("Ωmega-użytkownik-o-długiej-nazwie"));
    EXPECT_EQ(name->text(), QStringLiteral("mega-użytkownik-o-dł"));
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("fHASLO"))->echoMode(),
              QLineEdit::Password);
}

}  // namespace
