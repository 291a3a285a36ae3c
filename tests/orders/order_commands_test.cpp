// "Dodaj", "Kopiuj", "Edytuj" and "Podgląd" of the main window on the order list, with
// the order operations wired in as the program wires them.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "orderlisttest.h"
#include "orderoperations.h"
#include "tfzlecenia.h"

namespace {

// Builds its own order editor and order operations on top of the shared order-list fixture and
// wires them into the main window's Orders list, so the main window's buttons reach them.
class OrderCommands : public OrderListTest {
protected:
    void SetUp() override {
        OrderListTest::SetUp();
        // Numbers typed by hand: the program's clock is the real one here.
        run({"UPDATE SYSTEM SET WARTOSC = 'N' WHERE RODZAJ = 'NRZLE' AND KLUCZ = 'AUTON'"});
        // One order, numbered 1/03/2010 and named Ulotki; the copy test expects that name carried
        // into the copy.
        addOrders({{50, "1/03/2010", 5, "20100301", 0, "Ulotki"}});
        makeWindows();
        editor =
            std::make_unique<TfZlecenia>(windows->dataModule, main().options(), main().utilities());
        editor->setRights(&main().rights());
        // The operations are given the editor itself, so TearDown resets them before the editor.
        operations = std::make_unique<OrderOperations>(windows->dataModule, *editor,
                                                       windows->autoNumber, main().options());
        // The operations get the main window's copy flag through this callback; after each copy
        // the tests expect main().copyMode() to be false.
        operations->setTakeCopyMode([this] { return main().takeCopyMode(); });
        operations->fillCommands(main().services().lists[int(MainList::Orders)]);
    }
    void TearDown() override {
        operations.reset();
        editor.reset();
        OrderListTest::TearDown();
    }

    // Fails the step unless the modal window that shows is this fixture's editor, so a dialog from
    // elsewhere cannot pass for it.
    void onEditor(std::function<void(TfZlecenia&)> step) {
        whenModalShows([this, step](QWidget* window) {
            ASSERT_EQ(window, editor.get()) << window->metaObject()->className();
            step(*editor);
        });
    }
    QLineEdit* field(const char* name) {
        return editor->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void close() { editor->findChild<QAbstractButton*>(QStringLiteral("SBAnuluj"))->click(); }

    std::unique_ptr<TfZlecenia> editor;
    std::unique_ptr<OrderOperations> operations;
};

TEST_F(OrderCommands, CopyAddsACopyOfTheCurrentOrderAndTakesTheFlag) {
    showOrders();
    onEditor([this](TfZlecenia& e) {
        EXPECT_EQ(e.findChild<QComboBox*>("fNAZWA")->currentText(), QStringLiteral("Ulotki"));
        EXPECT_EQ(field("fNRZLECENIA")->text(), QString());
        field("fNRZLECENIA")->setText(QStringLiteral("2/03/2010"));
        QTest::keyClick(field("fNRZLECENIA"), Qt::Key_Return);
        // Registered while the first window is still open, so it serves the editor that shows
        // again after the copy is saved, which must open on the Positions tab.
        onEditor([this](TfZlecenia& reopened) {
            EXPECT_EQ(reopened.currentTab(), TfZlecenia::Tab::Positions);
            close();
        });
    });
    main().SBKopiujClick();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_FALSE(main().copyMode());
    // Both orders now exist, and the data module's order record sits on the copy.
    EXPECT_EQ(numbers(), (QStringList{"1/03/2010", "2/03/2010"}));
    EXPECT_EQ(windows->dataModule.DBFZlecenia.field("NRZLECENIA").asString(),
              QStringLiteral("2/03/2010"));
    EXPECT_EQ(windows->dataModule.DBFZlecenia.field("ZNAZWA").asString(), QStringLiteral("Ulotki"));
}

TEST_F(OrderCommands, AddAfterACancelledCopyStartsEmpty) {
    showOrders();
    // Cancelling the copy still clears the flag, and the Add that follows opens with an empty name
    // and contractor 0, adding nothing when closed.
    onEditor([this](TfZlecenia&) { close(); });
    main().SBKopiujClick();
    EXPECT_FALSE(main().copyMode());
    onEditor([this](TfZlecenia& e) {
        EXPECT_EQ(e.findChild<QComboBox*>("fNAZWA")->currentText(), QString());
        EXPECT_EQ(field("fZLECENIODAWCA")->text(), QStringLiteral("0"));
        close();
    });
    main().SBDodajClick();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(numbers(), QStringList{"1/03/2010"});
}

TEST_F(OrderCommands, WithoutTheWriteRightEditShowsAPreview) {
    // jan, given only the rights list {1}, gets a preview from Edytuj: no save button and a
    // read-only number.
    addUser(QStringLiteral("jan"), {1});
    ASSERT_TRUE(startAs(QStringLiteral("jan"), QStringLiteral("abc")));
    main().SBZleceniaClick();
    onEditor([this](TfZlecenia& e) {
        EXPECT_TRUE(e.findChild<QWidget*>(QStringLiteral("SBZapisz"))->isHidden());
        EXPECT_TRUE(field("fNRZLECENIA")->isReadOnly());
        EXPECT_EQ(field("fNRZLECENIA")->text(), QStringLiteral("1/03/2010"));
        close();
    });
    main().SBEdytujClick();
    EXPECT_FALSE(watchdog.fired);
    // After the preview closes the editor is writable again, so preview mode does not outlast its
    // window.
    EXPECT_FALSE(field("fNRZLECENIA")->isReadOnly());
}

}  // namespace
