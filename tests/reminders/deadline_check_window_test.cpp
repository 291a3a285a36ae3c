// When the deadline check shows its window, when it speaks, and what it does with a
// section that fails.
#include "deadlinechecktest.h"
#include "deadlinereport.h"
#include "unbuiltcommands.h"

namespace {

TEST_F(DeadlineCheckTest, NothingDueAtStartUpShowsNothingAndSaysNothing) {
    // All five sections are turned off. CheckTerms(false) must then show no window and no message.
    onlySections(false, false, false, false, false);
    window->CheckTerms(false);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DeadlineCheckTest, NothingDueFromTheMenuIsAnnounced) {
    onlySections(false, false, false, false, false);
    // With true, finding nothing produces exactly one information message and still no window.
    window->CheckTerms(true);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Informacja"));
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Nie znaleziono żadnych terminów."));
}

TEST_F(DeadlineCheckTest, AnEarlierReportIsClearedEvenWhenEverySectionIsOff) {
    // The first run uses the fixture's default sections, so the report gets text that the second
    // run must empty even though no section runs.
    window->CheckTerms(false);
    ASSERT_FALSE(output()->toPlainText().isEmpty());
    onlySections(false, false, false, false, false);
    window->CheckTerms(false);
    EXPECT_TRUE(output()->toPlainText().isEmpty());
}

TEST_F(DeadlineCheckTest, AUserWithoutTheRightGetsNothingNotEvenTheMessage) {
    // With every right removed, even CheckTerms(true) shows neither the window nor the "nothing
    // found" message.
    rights.clear();
    window->CheckTerms(true);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DeadlineCheckTest, ASectionThatFailsIsReportedAndTheOthersStillRun) {
    onlySections(false, true, false, false, true);
    // The order deadlines' statement fails on the server as a damaged table would.
    run({"ALTER TABLE ZLECENIA DROP TERMIN"});
    window->CheckTerms(false);
    expectOneReport(kDeadlineCheckErrorCode);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(output()->toPlainText().startsWith(
        QStringLiteral("Kończy się ilość towaru w magazynie:\nNazwa towaru: Toner\n")))
        << output()->toPlainText().toStdString();
}

TEST_F(DeadlineCheckTest, TheStockSectionFailsWithItsOwnCode) {
    onlySections(false, false, false, false, true);
    // Dropping PRZYPOMNIJ breaks only the stock query, which must report kStockCheckErrorCode, not
    // the deadline code.
    run({"ALTER TABLE USLUGI DROP PRZYPOMNIJ"});
    window->CheckTerms(false);
    expectOneReport(kStockCheckErrorCode);
}

TEST_F(DeadlineCheckTest, EscapeInTheReportClosesTheWindow) {
    window->CheckTerms(false);
    ASSERT_TRUE(window->isVisible());
    // The key goes to the report widget itself, so Escape must close the window even while the
    // report has focus.
    QTest::keyClick(output(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DeadlineCheckTest, OkClosesTheWindow) {
    window->CheckTerms(false);
    QTest::mouseClick(button("SBOk"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DeadlineCheckTest, DeactivationIsOfferedOnlyWithTheRightToWriteDeadlines) {
    // With every window counted as built, the button is shown and enabled, and a click must call
    // the deactivateDeadlines callback exactly once.
    const UnbuiltCommandsOverride allBuilt;
    window->CheckTerms(false);
    EXPECT_TRUE(button("SBDeaktywuj")->isVisible());
    EXPECT_TRUE(button("SBDeaktywuj")->isEnabled());
    int opened = 0;
    window->deactivateDeadlines = [&] { ++opened; };
    QTest::mouseClick(button("SBDeaktywuj"), Qt::LeftButton);
    EXPECT_EQ(opened, 1);

    window->hide();
    // ewa is not a supervisor and has only the two rights rows inserted here. Once ewa is loaded
    // into rights, the window must hide the button.
    run({"INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) VALUES ('ewa', 'x', 'Ewa', 'N')",
         "INSERT INTO UPRAWNIENIA (NAZWA, UPR) VALUES ('ewa', '17')",
         "INSERT INTO UPRAWNIENIA (NAZWA, UPR) VALUES ('ewa', '5')"});
    rights.load(dataModule, QStringLiteral("ewa"));
    window->CheckTerms(false);
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(button("SBDeaktywuj")->isVisible());
}

TEST_F(DeadlineCheckTest, DeactivationStaysOffWhileItsWindowIsNotBuilt) {
    // The test only runs while the window behind the button is unbuilt, and then the button must
    // be disabled.
    if (!isUnbuilt(QStringLiteral("TfSprawdzenieDat"), QStringLiteral("SBDeaktywuj")))
        GTEST_SKIP() << "the bulk deactivation is built";
    window->CheckTerms(false);
    EXPECT_FALSE(button("SBDeaktywuj")->isEnabled());
}

}  // namespace
