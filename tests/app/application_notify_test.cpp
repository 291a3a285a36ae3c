#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTimer>
#include <stdexcept>

#include "errorlog.h"
#include "quilvaneapplication.h"
#include "scriptedmessages.h"
#include "tempappdata.h"

// An object whose event handler fails the way a careless operation would.
class FailingWidget : public QObject {
    Q_OBJECT
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Nie można odczytać rekordu");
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QuilvaneApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#include "application_notify_test.moc"
