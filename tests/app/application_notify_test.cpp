#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTimer>
#include <stdexcept>

#include "databaseusageerror.h"
#include "errorlog.h"
#include "quilvaneapplication.h"
#include "scriptedmessages.h"
#include "tempappdata.h"

// An object whose event handler fails the way a careless operation would, or (on the
// next event type) the way a fault of the program in its use of the database layer does.
class FailingWidget : public QObject {
    Q_OBJECT
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Nie można odczytać rekordu");
        if (e->type() == QEvent::User + 1)
            throw DatabaseUsageError(
                QStringLiteral("Transakcja nie jest aktywna (Transaction is not active)."));
        return QObject::event(e);
    }
};

namespace {

TEST(ApplicationObject, AnErrorEscapingAnEventHandlerIsReportedAndTheLoopGoesOn) {
    TempAppData appData;
    errorlog::setDataFolder(appData.dataFolder());
    ScriptedMessages script;
    FailingWidget failing;

    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    bool loopWentOn = false;
    QTimer::singleShot(0, [&] {
        loopWentOn = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();

    EXPECT_TRUE(loopWentOn);
    ASSERT_EQ(script.shown().size(), 1);
    const QRegularExpression expected(QStringLiteral(
        R"(^Wystąpił nieoczekiwany błąd\. Orginalny komunikat: Nie można odczytać rekordu \(FailingWidget; \d+\)$)"));
    EXPECT_TRUE(expected.match(script.shown()[0].text).hasMatch())
        << script.shown()[0].text.toStdString();
    errorlog::setDataFolder(QString());
}

// Its text speaks of a transaction, but the connection is fine: no question about
// closing the program, only the report of an unexpected error.
TEST(ApplicationObject, AFaultOfTheProgramIsReportedAndNotTakenForALostConnection) {
    TempAppData appData;
    errorlog::setDataFolder(appData.dataFolder());
    ScriptedMessages script;
    FailingWidget failing;

    QCoreApplication::postEvent(&failing, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();

    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].kind, ShownMessage::Kind::Information);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Błąd"));
    const QRegularExpression expected(QStringLiteral(
        R"(^Wystąpił nieoczekiwany błąd\. Orginalny komunikat: Transakcja nie jest aktywna \(Transaction is not active\)\. \(FailingWidget; \d+\)$)"));
    EXPECT_TRUE(expected.match(script.shown()[0].text).hasMatch())
        << script.shown()[0].text.toStdString();
    const QStringList lines = appData.errorLogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].mid(21).startsWith("[0000000000]  Transakcja nie jest aktywna"))
        << lines[0].toStdString();
    errorlog::setDataFolder(QString());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QuilvaneApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#include "application_notify_test.moc"
