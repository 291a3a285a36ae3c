// Two workstations adding orders at the same moment through the server: each order gets
// a number of its own, the later save waits for the counter and takes the next number,
// a counter held too long is told in the program's own words with the editor kept, and
// the counter ends where the two numbers leave it.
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
#include "newordersave.h"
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
        ASSERT_TRUE(connectModule(dataModule));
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

public:
    bool connectModule(TmyDataBase& module) {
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

protected:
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

// A second workstation that takes 5/03/2010 and writes its order, and keeps both
// uncommitted until this workstation is well inside its own save and then holdMs more.
class OtherWorkstation {
public:
    OtherWorkstation(OrderWorkstations& test, int holdMs) : m_test(test) {
        m_thread.reset(QThread::create([this, holdMs] { run(holdMs); }));
        m_thread->start();
    }
    ~OtherWorkstation() {
        savingHere = true;
        m_thread->wait(QDeadlineTimer(20000));
    }
    // Holding the counter, or failed (error() says why).
    bool holds() {
        return QTest::qWaitFor([this] { return holding.load(); }, 10000);
    }
    QString error() const { return m_error; }
    bool finished() { return m_thread->wait(QDeadlineTimer(20000)); }

    std::atomic<bool> savingHere = false;

private:
    void run(int holdMs) {
        TmyDataBase module;
        if (!m_test.connectModule(module)) {
            m_error = QStringLiteral("not connected");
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
            QThread::msleep(holdMs);
            module.DBFTransaction.commit();
        } catch (const DatabaseError& e) {
            m_error = e.text();
            holding = true;
        }
    }

    OrderWorkstations& m_test;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> holding = false;
    QString m_error;
};

// The other workstation holds the counter for a second while this one saves with the
// same number shown. This save waits for it and, once it commits, takes the next number
// without troubling the user.
TEST_F(OrderWorkstations, TheLaterSaveWaitsAndTakesTheNextNumber) {
    OtherWorkstation other(*this, 1000);
    ASSERT_TRUE(other.holds());
    ASSERT_TRUE(other.error().isEmpty()) << other.error().toStdString();

    onEnter = [&] {
        EXPECT_EQ(editor->number(), QStringLiteral("5/03/2010"));
        other.savingHere = true;
    };
    saveInEditor("Ulotki", [this](QWidget*) {
        // The new order opens again on its positions; closing it ends the add.
        EXPECT_EQ(editor->number(), QStringLiteral("6/03/2010"));
        editor->reject();
    });
    operations->AddOrder();
    ASSERT_TRUE(other.finished());

    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(numbers(), (QStringList{"5/03/2010", "6/03/2010"}));
    EXPECT_EQ(dataModule.readSystemValue(TAutoNumber::kKind, "NUMER"), QStringLiteral("6"));
}

// The other workstation keeps the counter longer than a save waits. The save gives up
// with the program's own words, not the server's, and the editor comes back with what
// the user typed; saved again once the counter is free, it takes the next number.
TEST_F(OrderWorkstations, ACounterHeldLongerThanTheWaitIsToldAndTheEditorKeepsTheOrder) {
    OtherWorkstation other(*this, (NewOrderSave::kCounterWaitSeconds + 2) * 1000);
    ASSERT_TRUE(other.holds());
    ASSERT_TRUE(other.error().isEmpty()) << other.error().toStdString();

    onEnter = [&] { other.savingHere = true; };
    saveInEditor("Ulotki", [this, &other](QWidget*) {
        EXPECT_EQ(editor->findChild<QComboBox*>("fNAZWA")->currentText(), "Ulotki");
        EXPECT_EQ(editor->record().zleceniodawca, 3);
        ASSERT_TRUE(other.finished());
        whenModalShows([this](QWidget*) {
            EXPECT_EQ(editor->number(), QStringLiteral("6/03/2010"));
            editor->reject();
        });
        QTest::keyClick(editor->findChild<QLineEdit*>("fNRZLECENIA"), Qt::Key_Return);
    });
    operations->AddOrder();

    EXPECT_FALSE(watchdog.fired);
    ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Uwaga"));
    EXPECT_EQ(messages.shown()[0].text,
              OrderOperations::kCounterBusyMessage.arg(NewOrderSave::kCounterWaitSeconds));
    EXPECT_EQ(numbers(), (QStringList{"5/03/2010", "6/03/2010"}));
    EXPECT_EQ(dataModule.readSystemValue(TAutoNumber::kKind, "NUMER"), QStringLiteral("6"));
    // Support finds the server's own words in the log.
    const QStringList log = appData.errorLogLines().filter("[0000141615]");
    ASSERT_EQ(log.size(), 1) << appData.errorLogLines().join('\n').toStdString();
    EXPECT_TRUE(log[0].contains("[0000141615]  SQLCODE: ")) << log[0].toStdString();
}

}  // namespace
