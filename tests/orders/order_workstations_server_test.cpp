// Two workstations adding orders at the same moment through the server: each order gets
// a number of its own, the later save is refused with the editor's message and saved
// again with the next number, and the counter ends where the two numbers leave it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

#include "coretest.h"
#include "databaseerror.h"
#include "errorlog.h"
#include "modalwindows.h"
#include "orderoperations.h"
#include "scriptedmessages.h"
#include "servertest.h"
#include "tautonumber.h"
#include "tconfigpp.h"
#include "tempappdata.h"
#include "tfzlecenia.h"
#include "tmydatabase.h"
#include "tvxutilities.h"
#include "userrights.h"

namespace {

const QDateTime kMarch2010(QDate(2010, 3, 15), QTime(9, 0));

class OrderWorkstations : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped()) return;
        errorlog::setDataFolder(appData.dataFolder());
        fresh = std::make_unique<ServerDatabase>();
        dataModule.setDisplayFormat({QLatin1Char('-'), QStringLiteral(",")});
        ASSERT_TRUE(connect(dataModule));
        numbering.setDataModule(&dataModule);
        ASSERT_TRUE(dataModule.writeSystemValue(TAutoNumber::kKind, "NUMER", "4"));
        ASSERT_TRUE(dataModule.writeSystemValue(TAutoNumber::kKind, "OSTMR", "201003"));
        runCommitted(dataModule.FBDataBase,
                     {"INSERT INTO FIRMY (IDFIRMY, NAZWA) VALUES (3, 'Kowalski')",
                      "SET GENERATOR G_ZLECENIA TO 100"});
        rights.grantAll();
        editor = std::make_unique<TfZlecenia>(dataModule, options, dates);
        editor->setRights(&rights);
        editor->setContractorChooser([](qint64) { return std::optional<qint64>(3); });
        operations = std::make_unique<OrderOperations>(dataModule, *editor, numbering, options);
        ASSERT_TRUE(dataModule.refreshList(ListId::Zlecenia));
    }
    void TearDown() override {
        operations.reset();
        editor.reset();
        errorlog::setDataFolder(QString());
    }

    bool connect(TmyDataBase& module) {
        return module.connect(fresh->location(), QString::fromLatin1(FreshDatabase::kUser),
                              QString::fromLatin1(FreshDatabase::kPassword));
    }
    // Number by key, as a third workstation reads them.
    QStringList numbers() {
        QStringList stored;
        TFIBTransaction transaction(&dataModule.FBDataBase);
        transaction.start();
        TFIBQuery query(&dataModule.FBDataBase, &transaction);
        query.setSql({"SELECT NRZLECENIA FROM ZLECENIA ORDER BY IDZLECENIA"});
        query.execute();
        for (; !query.eof(); query.next()) stored << query.field(0).asString();
        query.close();
        transaction.commit();
        return stored;
    }
    // Types the name, chooses the contractor and presses Enter in the editor; `next`
    // acts on the window shown after that one.
    void saveInEditor(const char* name, std::function<void(QWidget*)> next) {
        whenModalShows([this, name, next](QWidget* window) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            auto* names = editor->findChild<QComboBox*>("fNAZWA");
            names->setFocus();
            QTest::keyClicks(names, QString::fromLatin1(name));
            editor->findChild<QAbstractButton*>("SpeedButton5")->click();
            onEnter();
            whenModalShows(next);
            QTest::keyClick(editor->findChild<QLineEdit*>("fNRZLECENIA"), Qt::Key_Return);
        });
    }

    std::function<void()> onEnter = [] {};
    TempAppData appData;
    ScriptedMessages messages;
    std::unique_ptr<ServerDatabase> fresh;
    TmyDataBase dataModule;
    TAutoNumber numbering{[] { return kMarch2010; }};
    TconfigPP options;
    TVXUtilities dates{QLatin1Char('-')};
    UserRights rights;
    ModalWatchdog watchdog;
    std::unique_ptr<TfZlecenia> editor;
    std::unique_ptr<OrderOperations> operations;
};

// The other workstation has taken 5/03/2010 and written its order, not yet committed,
// when this one saves with the same number shown. This save waits for the other one,
// is refused once it commits, and the editor comes back with the next number and the
// name the user typed; saved again, it takes 6/03/2010.
TEST_F(OrderWorkstations, TheLaterSaveIsRefusedAndTakesTheNextNumber) {
    std::atomic<bool> holding = false;
    std::atomic<bool> savingHere = false;
    QString otherError;
    std::unique_ptr<QThread> other(QThread::create([&] {
        TmyDataBase module;
        if (!connect(module)) {
            otherError = QStringLiteral("not connected");
            holding = true;
            return;
        }
        TAutoNumber otherNumbering([] { return kMarch2010; });
        otherNumbering.setDataModule(&module);
        try {
            module.DBFTransaction.start();
            const QString number = otherNumbering.PreviewNumber();
            otherNumbering.TakeNumber();
            module.DBFWorkingSQL.setSql(
                {QStringLiteral("INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, "
                                "STATU, DATAZLECENIA, NAZWA, CZYZAPLACONO, DOZAPLATY, NETTO, "
                                "VAT, BRUTTO) VALUES (1, 1, 3, '%1', 4, 20100315, 'Tamto', 'N', "
                                "0, 0, 0, 0)")
                     .arg(number)});
            module.DBFWorkingSQL.execute();
            module.DBFWorkingSQL.close();
            holding = true;
            // Until this workstation is well inside its own save; should it never get
            // there, the commit below still frees it and the test fails on its numbers.
            static_cast<void>(QTest::qWaitFor([&] { return savingHere.load(); }, 10000));
            QThread::msleep(1000);
            module.DBFTransaction.commit();
        } catch (const DatabaseError& e) {
            otherError = e.text();
            holding = true;
        }
    }));
    other->start();
    struct Join {
        QThread& thread;
        std::atomic<bool>& release;
        ~Join() {
            release = true;
            thread.wait(QDeadlineTimer(20000));
        }
    } join{*other, savingHere};
    ASSERT_TRUE(QTest::qWaitFor([&] { return holding.load(); }, 10000));
    ASSERT_TRUE(otherError.isEmpty()) << otherError.toStdString();

    onEnter = [&] {
        EXPECT_EQ(editor->number(), QStringLiteral("5/03/2010"));
        savingHere = true;
    };
    saveInEditor("Ulotki", [this](QWidget*) {
        EXPECT_EQ(editor->number(), QStringLiteral("6/03/2010"));
        EXPECT_EQ(editor->findChild<QComboBox*>("fNAZWA")->currentText(), "Ulotki");
        // The new order opens again on its positions; closing it ends the add.
        whenModalShows([this](QWidget*) { editor->reject(); });
        QTest::keyClick(editor->findChild<QLineEdit*>("fNRZLECENIA"), Qt::Key_Return);
    });
    operations->AddOrder();
    other->wait(QDeadlineTimer(20000));

    EXPECT_FALSE(watchdog.fired);
    ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
    EXPECT_TRUE(messages.shown()[0].text.startsWith(
        "Istnieje już zlecenie o wygenerowanym/podanym numerze: 5/03/2010."))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(numbers(), (QStringList{"5/03/2010", "6/03/2010"}));
    EXPECT_EQ(dataModule.readSystemValue(TAutoNumber::kKind, "NUMER"), QStringLiteral("6"));
}

}  // namespace
