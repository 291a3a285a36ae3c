/*
 * Tests the program's information and question windows: how their size steps with the text length,
 * how each button or key closes them and what answer it gives, and their default captions. It also
 * covers the free showInformation and ask functions, which use the windows existing in the run,
 * report to the message script and do nothing while the application is ending. Modal windows are
 * driven through whenModalShows, with a watchdog so that a window left open fails the test instead
 * of hanging it.
 */
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "applicationend.h"
#include "messages.h"
#include "modalwindows.h"
#include "scriptedmessages.h"
#include "tinfoform.h"
#include "tquestionform.h"

namespace {

// One row of the size table: a text length and the window size expected for it.
struct SizeCase {
    int length;
    QSize size;
};

class MessageWindowSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MessageWindowSize, FollowsTheLengthOfTheText) {
    ScriptedMessages script;
    // The script stands in for a person, so neither window waits; the question takes this queued
    // yes.
    script.answerNext(true);
    TinfoForm info;
    TquestionForm question;
    const QString text(GetParam().length, QLatin1Char('x'));
    info.showInformation(QStringLiteral("Informacja"), text);
    question.ask(QStringLiteral("Pytanie"), text);
    EXPECT_EQ(info.size(), GetParam().size);
    EXPECT_EQ(question.size(), GetParam().size);
}

// The size steps after 80 and after 240 characters: 80 still gets 450 by 250, 81 gets 500 by 300,
// and 241 gets 550 by 350, which also holds at 1000.
INSTANTIATE_TEST_SUITE_P(Lengths, MessageWindowSize,
                         ::testing::Values(SizeCase{0, {450, 250}}, SizeCase{80, {450, 250}},
                                           SizeCase{81, {500, 300}}, SizeCase{240, {500, 300}},
                                           SizeCase{241, {550, 350}}, SizeCase{1000, {550, 350}}));

TEST(InformationWindow, ShowsTitleAndTextAndClosesByEachOfItsKeys) {
    TinfoForm info;
    const QList<std::function<void(QWidget*)>> closers = {
        [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("btnOK"), Qt::LeftButton); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        QString seenTitle, seenText;
        // Registered before showInformation, because the modal window blocks that call until a
        // closer ends it; the polling timer runs inside the window's event loop.
        whenModalShows([&](QWidget* w) {
            seenTitle = w->windowTitle();
            seenText = static_cast<TinfoForm*>(w)->text();
            close(w);
        });
        ModalWatchdog watchdog;
        info.showInformation(QStringLiteral("Uwaga"), QStringLiteral("Nie wypełniono pola"));
        // fired would mean the closer failed and the watchdog had to close the window.
        EXPECT_FALSE(watchdog.fired);
        EXPECT_EQ(seenTitle, QStringLiteral("Uwaga"));
        EXPECT_EQ(seenText, QStringLiteral("Nie wypełniono pola"));
    }
    EXPECT_EQ(info.okButton()->text(), QStringLiteral("  &OK    "));
}

TEST(QuestionWindow, AnswersYesOnlyForTak) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> act;
        bool expected;
    };
    // Alt+T goes through the & mnemonic on the Tak button and so answers yes like a click; Escape
    // and the close box answer no.
    const QList<Case> cases = {
        {"Tak",
         [](QWidget* w) {
             QTest::mouseClick(w->findChild<QPushButton*>("btnTak"), Qt::LeftButton);
         },
         true},
        {"Nie",
         [](QWidget* w) {
             QTest::mouseClick(w->findChild<QPushButton*>("btnNie"), Qt::LeftButton);
         },
         false},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
        {"close box", [](QWidget* w) { w->close(); }, false},
        {"Alt+T", [](QWidget* w) { QTest::keyClick(w, Qt::Key_T, Qt::AltModifier); }, true},
    };
    TquestionForm question;
    // One window serves every case, so each ask also shows that it opens again after the last
    // answer.
    for (const auto& c : cases) {
        whenModalShows(c.act);
        ModalWatchdog watchdog;
        const bool answer =
            question.ask(QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno?"));
        EXPECT_FALSE(watchdog.fired) << c.name;
        EXPECT_EQ(answer, c.expected) << c.name;
    }
}

TEST(QuestionWindow, ANewWindowHasTheDefaultCaption) {
    TquestionForm question;
    TinfoForm info;
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Zdecyduj"));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Informacja"));
    EXPECT_EQ(question.yesButton()->text(), QStringLiteral("  &Tak   "));
    EXPECT_EQ(question.noButton()->text(), QStringLiteral("  &Nie   "));
}

TEST(MessagesWhileEnding, AreNotShownAndDoNotBlock) {
    TinfoForm info;
    TquestionForm question;
    // While the end is requested the free functions return at once: no window opens, so the
    // watchdog stays quiet and ask answers false.
    requestApplicationEnd();
    ModalWatchdog watchdog;
    showInformation(QStringLiteral("Informacja"), QStringLiteral("Koniec"));
    const bool answer = ask(QStringLiteral("Pytanie"), QStringLiteral("Zamknąć?"));
    resetApplicationEnd();
    QCoreApplication::processEvents();  // the queued end request must not linger
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(answer);
}

TEST(Messages, GoThroughTheWindowsOfTheRunAndReachTheScript) {
    TinfoForm info;
    TquestionForm question;
    ScriptedMessages script;
    // Two answers for the two questions; the information takes none.
    script.answerNext(true);
    script.answerNext(false);
    showInformation(QStringLiteral("Informacja"), QStringLiteral("Zapisano."));
    EXPECT_TRUE(ask(QStringLiteral("Pytanie"), QStringLiteral("Pierwsze?")));
    EXPECT_FALSE(ask(QStringLiteral("Pytanie"), QStringLiteral("Drugie?")));
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].kind, ShownMessage::Kind::Information);
    EXPECT_EQ(script.shown()[1].kind, ShownMessage::Kind::Question);
    EXPECT_EQ(script.texts(), (QStringList{"Zapisano.", "Pierwsze?", "Drugie?"}));
    // The windows of the run were used, not windows of their own.
    EXPECT_EQ(info.text(), QStringLiteral("Zapisano."));
    EXPECT_EQ(question.text(), QStringLiteral("Drugie?"));
}

TEST(Messages, WorkBeforeTheWindowsOfTheRunExist) {
    // No information window exists here, so the free functions must reach the script without one.
    ASSERT_EQ(TinfoForm::instance(), nullptr);
    ScriptedMessages script;
    script.answerNext(true);
    showInformation(QStringLiteral("Błąd"), QStringLiteral("Coś"));
    EXPECT_TRUE(ask(QStringLiteral("Pytanie"), QStringLiteral("Dalej?")));
    EXPECT_EQ(script.shown().size(), 2);
}

}  // namespace
