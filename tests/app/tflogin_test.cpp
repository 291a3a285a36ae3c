/*
 * Tests the login dialog TfLogin against a new database of each test's own. It covers captions,
 * field limits and the character filter, and which name and password pairs are accepted or
 * refused. It also checks how failures are counted up to the close after three, what Escape does,
 * how database errors are reported, the configure-database callback, the hints and modal use. The
 * fixture connects a TmyDataBase, builds the dialog over it and shows it. ScriptedMessages records
 * every message box. Extra users are inserted and committed separately before an attempt reads
 * them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <ostream>

#include "applicationend.h"
#include "errorlog.h"
#include "freshdatabase.h"
#include "modalwindows.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "tfibquery.h"
#include "tfibtransaction.h"
#include "tflogin.h"
#include "tmydatabase.h"
#include "typing.h"

namespace {

// A login window over a data module connected to a new program database of the test's
// own, shown as the start-up shows it, with the error reports recorded.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pointed at the test's data folder before connecting, so any error report from the
        // connection lands in appData's log.
        errorlog::setDataFolder(appData.dataFolder());
        ASSERT_TRUE(connectTo(fresh));
        login.show();
    }
    void TearDown() override {
        // Clears the ending state and detaches the log before the members, appData among them, are
        // destroyed, so nothing writes into a removed folder.
        resetApplicationEnd();
        errorlog::setDataFolder(QString());
    }

    // Also used after closeAll to reconnect, or to point the data module at a second database.
    bool connectTo(const FreshDatabase& database) {
        return dataModule.connect(database.location(), QString::fromLatin1(FreshDatabase::kUser),
                                  QString::fromLatin1(FreshDatabase::kPassword));
    }

    // A user of the test's own, committed as another workstation would.
    void addUser(const QString& name, const QString& password, const QString& description,
                 const QString& supervisor = QStringLiteral("N")) {
        // A transaction of its own, committed before the attempt, so the login's query sees the
        // row as it would from another workstation.
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBQuery query(&dataModule.FBDataBase, &transaction);
        query.setSql(
            {QStringLiteral("INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) "
                            "VALUES (:NAZWA, :HASLO, :OPIS, :SUPERVISOR)")});
        query.setParamText(QStringLiteral("NAZWA"), name);
        query.setParamText(QStringLiteral("HASLO"), password);
        query.setParamText(QStringLiteral("OPIS"), description);
        query.setParamText(QStringLiteral("SUPERVISOR"), supervisor);
        query.execute();
        transaction.commit();
    }

    QLineEdit* user() { return login.findChild<QLineEdit*>(QStringLiteral("user")); }
    QLineEdit* pwd() { return login.findChild<QLineEdit*>(QStringLiteral("pwd")); }
    QLabel* errorLabel() { return login.findChild<QLabel*>(QStringLiteral("errorLabel")); }
    QPushButton* button(const char* name) {
        return login.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Types the name and the password into the emptied fields and presses Enter in the
    // password field.
    void attempt(const QString& name, const QString& password) {
        // Cleared first so nothing typed in an earlier attempt is appended to.
        user()->clear();
        pwd()->clear();
        type(user(), name);
        type(pwd(), password);
        QTest::keyClick(pwd(), Qt::Key_Return);
    }

    // A refused attempt: the label, an empty password, the whole user
    // field selected and focused, the window still open, nothing reported.
    void expectRefused(int failedAttempts) {
        EXPECT_FALSE(login.loggedIn());
        EXPECT_EQ(login.failedAttempts(), failedAttempts);
        EXPECT_TRUE(errorLabel()->isVisible());
        // Only the password is emptied; the typed user text stays, fully selected, so it can be
        // overwritten at once.
        EXPECT_TRUE(pwd()->text().isEmpty());
        EXPECT_EQ(user()->selectedText(), user()->text());
        EXPECT_EQ(login.focusWidget(), user());
        EXPECT_TRUE(login.isVisible());
        // A refusal is shown only by the label; a message box here would mean the attempt was
        // treated as an error.
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    }

    TempAppData appData;
    ScriptedMessages messages;
    FreshDatabase fresh;
    // Declared before login, which is constructed with a reference to it; members are built in
    // declaration order, so this order must stay.
    TmyDataBase dataModule;
    TfLogin login{dataModule};
};

TEST_F(LoginTest, OpensWithItsCaptionFieldsAndButtons) {
    EXPECT_EQ(login.windowTitle(), QStringLiteral("Quilvane Norvex"));
    EXPECT_EQ(login.findChild<QLabel*>(QStringLiteral("heading"))->text(),
              QStringLiteral("Zaloguj się ..."));
    EXPECT_EQ(errorLabel()->text(), QStringLiteral("Niepoprawny login lub hasło"));
    EXPECT_FALSE(errorLabel()->isVisible());
    EXPECT_EQ(user()->accessibleName(), QStringLiteral("Użytkownik"));
    EXPECT_EQ(pwd()->accessibleName(), QStringLiteral("Hasło"));
    // Both fields stop at 20 characters, and the password echoes as '*'.
    EXPECT_EQ(user()->maxLength(), 20);
    EXPECT_EQ(pwd()->maxLength(), 20);
    EXPECT_EQ(pwd()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pwd()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, pwd()),
              int(u'*'));
    EXPECT_EQ(button("SBKonfiguruj")->text(), QStringLiteral("Konfiguruj bazę"));
    EXPECT_EQ(button("SBKonfiguruj")->toolTip(), QStringLiteral("Konfiguruj bazę"));
    EXPECT_EQ(button("SBKonfiguruj")->toolTipDuration(), 20000);
    // The blanks around &OK are part of the expected caption.
    EXPECT_EQ(button("SBOK")->text(), QStringLiteral("    &OK       "));
    EXPECT_EQ(login.focusWidget(), user());
    EXPECT_EQ(login.failedAttempts(), 0);
}

TEST_F(LoginTest, AdminWithTulipLogsInAsTheAdministrator) {
    attempt(QStringLiteral("admin"), QStringLiteral("tulip"));
    EXPECT_TRUE(login.loggedIn());
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_FALSE(login.isVisible());
    // Name and description come from the matching USERZY row.
    EXPECT_EQ(login.loggedInUser().name, QStringLiteral("admin"));
    EXPECT_EQ(login.loggedInUser().description, QStringLiteral("Administrator"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(LoginTest, EnterInTheUserFieldAndTheOkButtonAlsoLogIn) {
    // The fields may be filled in either order, and keypad Enter in the user field submits too.
    type(pwd(), QStringLiteral("tulip"));
    type(user(), QStringLiteral("admin"));
    QTest::keyClick(user(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(login.loggedIn());

    // Shown again after the success, which resets the dialog for the second way in, the OK button.
    login.show();
    type(user(), QStringLiteral("admin"));
    type(pwd(), QStringLiteral("tulip"));
    QTest::mouseClick(button("SBOK"), Qt::LeftButton);
    EXPECT_TRUE(login.loggedIn());
}

TEST_F(LoginTest, ALongerTextIsCutAtTwentyCharactersByTheFields) {
    type(user(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    type(pwd(), QStringLiteral("ąbcdefghijklmnopqrstuvwxyz"));
    // 26 letters typed, the first 20 kept; the Polish ą in the password counts as one character.
    EXPECT_EQ(user()->text(), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(pwd()->text(), QStringLiteral("ąbcdefghijklmnopqrst"));
}

TEST_F(LoginTest, CharactersOutsideWindows1250AreKeptOutOfTheFields) {
    type(user(), QStringLiteral("a☃ł"));
    type(pwd(), QStringLiteral("ż€中b"));
    // Characters that Windows-1250 cannot encode are dropped, while ł, ż and € stay because that
    // code page has them.
    EXPECT_EQ(user()->text(), QStringLiteral("ał"));
    EXPECT_EQ(pwd()->text(), QStringLiteral("ż€b"));
}

TEST_F(LoginTest, APolishUserLogsInWithTheNameAsTyped) {
    // A non-ASCII name and password must match the row as typed.
    addUser(QStringLiteral("Łucja"), QStringLiteral("żółw"), QStringLiteral("Księgowa"));
    attempt(QStringLiteral("Łucja"), QStringLiteral("żółw"));
    EXPECT_TRUE(login.loggedIn());
    EXPECT_EQ(login.loggedInUser().name, QStringLiteral("Łucja"));
    EXPECT_EQ(login.loggedInUser().description, QStringLiteral("Księgowa"));
}

// The name becomes the test's name through PrintTo and the name generator below.
struct RefusedCase {
    const char* name;
    QString user;
    QString password;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) {
    *out << refused.name;
}

// The fixture combined with a parameter, so every refused case runs against its own fresh
// database.
class RefusedLogin : public LoginTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLogin, ShowsTheLabelEmptiesThePasswordAndCounts) {
    // Users whose stored passwords must not let them in as typed below.
    addUser(QStringLiteral("krotki"), QStringLiteral("ab"), QStringLiteral("Dwa znaki"));
    addUser(QStringLiteral("ola"), QStringLiteral("sekret"), QStringLiteral("Bez odstępów"));
    attempt(GetParam().user, GetParam().password);
    expectRefused(1);
    // The typed user text is left in the field, including blanks or an empty name.
    EXPECT_EQ(user()->text(), GetParam().user);
}

INSTANTIATE_TEST_SUITE_P(
    Part15, RefusedLogin,
    ::testing::Values(
        RefusedCase{"WrongPassword", QStringLiteral("admin"), QStringLiteral("tulipan")},
        RefusedCase{"UnknownUser", QStringLiteral("nikt"), QStringLiteral("tulip")},
        RefusedCase{"NameIsComparedWithItsCase", QStringLiteral("Admin"), QStringLiteral("tulip")},
        RefusedCase{"PasswordIsComparedWithItsCase", QStringLiteral("admin"),
                    QStringLiteral("Tulip")},
        RefusedCase{"TwoCharacterPasswordEvenWhenStored", QStringLiteral("krotki"),
                    QStringLiteral("ab")},
        RefusedCase{"PasswordShortAfterTrimming", QStringLiteral("admin"),
                    QStringLiteral("  tu  ")},
        RefusedCase{"BlankUser", QStringLiteral("   "), QStringLiteral("tulip")},
        RefusedCase{"EmptyUser", QString(), QStringLiteral("tulip")},
        RefusedCase{"LeadingBlanksAreLookedUp", QStringLiteral("  ola"), QStringLiteral("sekret")},
        RefusedCase{"PasswordWithLeadingBlank", QStringLiteral("ola"), QStringLiteral(" sekret")}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Names compare with their case, so "Admin" is a separate user with its own description.
TEST_F(LoginTest, AUserCalledAdminWithACapitalIsAUserOfItsOwn) {
    addUser(QStringLiteral("Admin"), QStringLiteral("inne1"), QStringLiteral("Nie administrator"));
    attempt(QStringLiteral("Admin"), QStringLiteral("inne1"));
    ASSERT_TRUE(login.loggedIn());
    EXPECT_EQ(login.loggedInUser().name, QStringLiteral("Admin"));
    EXPECT_NE(login.loggedInUser().name, QStringLiteral("admin"));
    EXPECT_EQ(login.loggedInUser().description, QStringLiteral("Nie administrator"));
}

TEST_F(LoginTest, ANameWithLeadingBlanksIsLookedUpWithThem) {
    // Leading blanks stay part of the name when it is looked up.
    addUser(QStringLiteral("  ola"), QStringLiteral("sekret"), QStringLiteral("Z odstępami"));
    attempt(QStringLiteral("  ola"), QStringLiteral("sekret"));
    ASSERT_TRUE(login.loggedIn());
    EXPECT_EQ(login.loggedInUser().name, QStringLiteral("  ola"));
    EXPECT_EQ(login.loggedInUser().description, QStringLiteral("Z odstępami"));
}

TEST_F(LoginTest, AShortPasswordIsRefusedWithoutAskingTheDatabase) {
    // Without a connection any question to the database would be an error report.
    dataModule.closeAll();
    attempt(QStringLiteral("admin"), QStringLiteral("tu"));
    expectRefused(1);
    attempt(QStringLiteral(" "), QStringLiteral("tulip"));
    expectRefused(2);
}

TEST_F(LoginTest, ThreeFailedAttemptsCloseTheWindowNotLoggedIn) {
    attempt(QStringLiteral("admin"), QStringLiteral("zle1"));
    expectRefused(1);
    attempt(QStringLiteral("admin"), QStringLiteral("zle2"));
    expectRefused(2);
    // A short password is the third.
    attempt(QStringLiteral("admin"), QStringLiteral("tu"));
    EXPECT_EQ(login.failedAttempts(), 3);
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
    EXPECT_FALSE(login.loggedIn());
    EXPECT_TRUE(login.loggedInUser().description.isEmpty());
    EXPECT_FALSE(applicationEnding());
}

TEST_F(LoginTest, ASuccessAfterTwoFailuresLogsIn) {
    attempt(QStringLiteral("admin"), QStringLiteral("zle1"));
    // A short password counts like a wrong one, bringing the count to 2 before the success.
    attempt(QStringLiteral("admin"), QStringLiteral("zl"));
    expectRefused(2);
    attempt(QStringLiteral("admin"), QStringLiteral("tulip"));
    EXPECT_TRUE(login.loggedIn());
    EXPECT_FALSE(login.isVisible());
}

TEST_F(LoginTest, TypingInEitherFieldHidesTheLabel) {
    attempt(QStringLiteral("admin"), QStringLiteral("zle1"));
    ASSERT_TRUE(errorLabel()->isVisible());
    // Typing one character in the password field hides the label again.
    type(pwd(), QStringLiteral("x"));
    EXPECT_FALSE(errorLabel()->isVisible());

    attempt(QStringLiteral("admin"), QStringLiteral("zle2"));
    ASSERT_TRUE(errorLabel()->isVisible());
    // Backspace in the user field hides the label just as well. Hiding the label leaves the
    // failure count as it was.
    QTest::keyClick(user(), Qt::Key_Backspace);
    EXPECT_FALSE(errorLabel()->isVisible());
    EXPECT_EQ(login.failedAttempts(), 2);
}

TEST_F(LoginTest, OpeningAgainStartsAfresh) {
    attempt(QStringLiteral("admin"), QStringLiteral("zle1"));
    type(pwd(), QStringLiteral("cos"));
    login.hide();
    // Hiding and showing again clears both fields, the label and the count, and focuses the user
    // field.
    login.show();
    EXPECT_TRUE(user()->text().isEmpty());
    EXPECT_TRUE(pwd()->text().isEmpty());
    EXPECT_FALSE(errorLabel()->isVisible());
    EXPECT_EQ(login.failedAttempts(), 0);
    EXPECT_EQ(login.focusWidget(), user());

    // After a success the next opening clears the description and the result; the
    // start-up forgets the name itself.
    attempt(QStringLiteral("admin"), QStringLiteral("tulip"));
    ASSERT_TRUE(login.loggedIn());
    login.show();
    EXPECT_FALSE(login.loggedIn());
    EXPECT_TRUE(login.loggedInUser().description.isEmpty());
    // Clearing the name is left to the caller; after this the whole logged-in user is empty.
    login.forgetLoggedInUser();
    EXPECT_TRUE(login.loggedInUser().isEmpty());
}

TEST_F(LoginTest, EscapeInTheUserFieldEndsTheProgram) {
    type(user(), QStringLiteral("admin"));
    type(pwd(), QStringLiteral("tulip"));
    // Escape in the user field ends the program, even with both fields filled in.
    QTest::keyClick(user(), Qt::Key_Escape);
    EXPECT_TRUE(applicationEnding());
    EXPECT_FALSE(login.isVisible());
    EXPECT_FALSE(login.loggedIn());
    EXPECT_EQ(login.failedAttempts(), 0);
}

TEST_F(LoginTest, EscapeInThePasswordFieldDoesNothing) {
    type(user(), QStringLiteral("admin"));
    type(pwd(), QStringLiteral("tulip"));
    // In the password field Escape is ignored and the typed password survives, so Enter still logs
    // in.
    QTest::keyClick(pwd(), Qt::Key_Escape);
    EXPECT_FALSE(applicationEnding());
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(pwd()->text(), QStringLiteral("tulip"));
    EXPECT_EQ(login.failedAttempts(), 0);
    QTest::keyClick(pwd(), Qt::Key_Return);
    EXPECT_TRUE(login.loggedIn());
}

TEST_F(LoginTest, ADatabaseErrorIsReportedAndNotCounted) {
    // A closed connection turns the attempt into a database error rather than a refusal.
    dataModule.closeAll();
    attempt(QStringLiteral("admin"), QStringLiteral("tulip"));
    EXPECT_FALSE(login.loggedIn());
    EXPECT_TRUE(login.isVisible());
    // The error is not counted, the refusal label stays hidden, and the user text is selected for
    // another try.
    EXPECT_EQ(login.failedAttempts(), 0);
    EXPECT_FALSE(errorLabel()->isVisible());
    EXPECT_EQ(login.focusWidget(), user());
    EXPECT_EQ(user()->selectedText(), QStringLiteral("admin"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_TRUE(messages.shown()[0].text.startsWith(
        QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: ")));
    const QStringList log = appData.errorLogLines();
    ASSERT_FALSE(log.isEmpty());
    // Each log line carries the bracketed code followed by two blanks in the 14 characters that
    // start at index 21.
    EXPECT_EQ(log[0].mid(21, 14), QStringLiteral("[0000171808]  ")) << log[0].toStdString();

    // The window stays usable once the database answers again.
    ASSERT_TRUE(connectTo(fresh));
    attempt(QStringLiteral("admin"), QStringLiteral("tulip"));
    EXPECT_TRUE(login.loggedIn()) << messages.texts().join(" | ").toStdString();
}

TEST_F(LoginTest, ClosingTheWindowLeavesItNotLoggedIn) {
    type(user(), QStringLiteral("admin"));
    type(pwd(), QStringLiteral("tulip"));
    login.close();
    EXPECT_EQ(login.result(), QDialog::Rejected);
    EXPECT_FALSE(login.loggedIn());
    EXPECT_FALSE(applicationEnding());
}

TEST_F(LoginTest, ThreeDatabaseErrorsDoNotCloseTheWindow) {
    dataModule.closeAll();
    // Three errors in a row still leave the count at 0, so they never reach the three-failure
    // close.
    for (int i = 0; i < 3; ++i) attempt(QStringLiteral("admin"), QStringLiteral("tulip"));
    EXPECT_EQ(messages.shown().size(), 3);
    EXPECT_EQ(login.failedAttempts(), 0);
    EXPECT_TRUE(login.isVisible());
}

TEST_F(LoginTest, ConfigureDatabaseRunsTheCallbackAndTheLoginGoesOnAgainstItsDatabase) {
    // The login starts without a database; "Konfiguruj bazę" points the data module at
    // another one, whose users the login then checks.
    dataModule.closeAll();
    FreshDatabase other;
    int calls = 0;
    login.setConfigureDatabase([&] {
        ++calls;
        ASSERT_TRUE(connectTo(other));
        addUser(QStringLiteral("nowy"), QStringLiteral("haslo"), QStringLiteral("Z innej bazy"));
    });
    QTest::mouseClick(button("SBKonfiguruj"), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    // After the callback the dialog stays open with the user field focused.
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(login.focusWidget(), user());
    attempt(QStringLiteral("nowy"), QStringLiteral("haslo"));
    EXPECT_TRUE(login.loggedIn());
    EXPECT_EQ(login.loggedInUser().description, QStringLiteral("Z innej bazy"));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(LoginTest, TheStartUpShowsOrHidesBothHints) {
    auto* userHint = login.findChild<QLabel*>(QStringLiteral("userHint"));
    auto* pwdHint = login.findChild<QLabel*>(QStringLiteral("pwdHint"));
    EXPECT_EQ(userHint->text(), QStringLiteral("domyślnie: admin"));
    EXPECT_EQ(pwdHint->text(), QStringLiteral("domyślnie: tulip"));
    // setHintsVisible switches both hint labels together, and hintsVisible reports the state.
    login.setHintsVisible(false);
    EXPECT_FALSE(login.hintsVisible());
    EXPECT_FALSE(userHint->isVisible());
    EXPECT_FALSE(pwdHint->isVisible());
    login.setHintsVisible(true);
    EXPECT_TRUE(login.hintsVisible());
    EXPECT_TRUE(userHint->isVisible());
    EXPECT_TRUE(pwdHint->isVisible());
}

// The start-up's own use: shown modally, answered by a person at the keyboard.
TEST_F(LoginTest, ShownModallyReturnsWhetherTheUserLoggedIn) {
    login.hide();
    // The watchdog's fired flag must stay false, so each modal run here has to end through the
    // handler's keys.
    ModalWatchdog watchdog;
    whenModalShows([](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("user"));
        auto* password = modal->findChild<QLineEdit*>(QStringLiteral("pwd"));
        type(name, QStringLiteral("admin"));
        type(password, QStringLiteral("tulip"));
        QTest::keyClick(password, Qt::Key_Return);
    });
    // showModal returns true after a successful login and false after Escape, which also ends the
    // program.
    EXPECT_TRUE(login.showModal());
    EXPECT_EQ(login.loggedInUser().description, QStringLiteral("Administrator"));

    whenModalShows([](QWidget* modal) {
        QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("user")), Qt::Key_Escape);
    });
    EXPECT_FALSE(login.showModal());
    EXPECT_TRUE(applicationEnding());
    EXPECT_FALSE(watchdog.fired);
}

TEST_F(LoginTest, WhileTheProgramIsEndingShowingModallyReturnsAtOnce) {
    login.hide();
    // With the end already requested, showModal returns false without showing the dialog or
    // waiting for input.
    requestApplicationEnd();
    ModalWatchdog watchdog;
    EXPECT_FALSE(login.showModal());
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(login.isVisible());
    EXPECT_FALSE(login.loggedIn());
}

}  // namespace
