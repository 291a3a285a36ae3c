#include <gtest/gtest.h>

#include <optional>

#include "errorlog.h"
#include "scriptedmessages.h"
#include "tempappdata.h"
#include "unexpectederror.h"

namespace {

const QString kLostConnectionQuestion = QStringLiteral(
    "Wystąpił nieoczekiwany błąd który może być spowodowany problemami z siecią i dostępem do "
    "serwera bazy danych. Program może nie działać prawidłowo. Zamknij program, sprawdź "
    "połączenie z serwerem i spróbuj uruchomić go ponownie. Czy chcesz teraz zamknąć program?");

class UnexpectedError : public ::testing::Test {
protected:
    void SetUp() override { errorlog::setDataFolder(appData.dataFolder()); }
    void TearDown() override { errorlog::setDataFolder(QString()); }

    QStringList logTexts() const {
        QStringList texts;
        for (const QString& line : appData.errorLogLines()) texts << line.mid(21);
        return texts;
    }

    TempAppData appData;
};

TEST_F(UnexpectedError, IsReportedWithCodeZeroAndTheProgramGoesOn) {
    ScriptedMessages script;
    handleUnexpectedError(QStringLiteral("TfZlecenia"), QStringLiteral("Access violation"), 5);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(script.shown()[0].text,
              QStringLiteral("Wystąpił nieoczekiwany błąd. Orginalny komunikat: Access violation "
                             "(TfZlecenia; 5)"));
    EXPECT_EQ(logTexts(), QStringList{"[0000000000]  Access violation (TfZlecenia; 5)"});
}

TEST_F(UnexpectedError, ALostConnectionAnsweredNoLetsTheProgramGoOn) {
    ScriptedMessages script;
    script.answerNext(false);
    // The marker may stand anywhere inside a longer server message.
    handleUnexpectedError(QStringLiteral("TfMain"),
                          QStringLiteral("SQLCODE: -901\ninvalid transaction handle. Transaction "
                                         "is not active."),
                          0);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].kind, ShownMessage::Kind::Question);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Błąd"));
    EXPECT_EQ(script.shown()[0].text, kLostConnectionQuestion);
    // Logged with its own fixed number; no error window besides the question.
    // The server's message keeps its line break in the log.
    const QStringList lines = appData.errorLogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].mid(21), QStringLiteral("[0000731233]  SQLCODE: -901"));
    EXPECT_EQ(lines[1],
              QStringLiteral("invalid transaction handle. Transaction is not active. (TfMain; 0)"));
}

// The handler ends the process at once, past every destructor, so the death test's child
// (which runs this body again) must not make a folder of its own: it writes into the
// parent's, which the parent removes.
TEST(UnexpectedErrorEnd, ALostConnectionAnsweredYesEndsTheProcessWithCodeOne) {
    const char* const folderVariable = "QUILVANE_TEST_PARENT_DATA_FOLDER";
    std::optional<TempAppData> parentsFolder;
    if (!qEnvironmentVariableIsSet(folderVariable)) {
        parentsFolder.emplace();
        qputenv(folderVariable, parentsFolder->dataFolder().toLocal8Bit());
    }
    errorlog::setDataFolder(qEnvironmentVariable(folderVariable));
    EXPECT_EXIT(
        {
            ScriptedMessages script;
            script.answerNext(true);
            handleUnexpectedError(QStringLiteral("TfMain"),
                                  QStringLiteral("Transaction is not active"), 0);
            // Not reached: the handler ends the process at once.
            std::_Exit(42);
        },
        ::testing::ExitedWithCode(1), "");
    errorlog::setDataFolder(QString());
    if (parentsFolder) qunsetenv(folderVariable);
}

}  // namespace
