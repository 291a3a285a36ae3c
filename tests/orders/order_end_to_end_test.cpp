// A new order from the order list's "Dodaj" to its reopening, through the program's own
// windows as they are wired together: the editor, the contractor chooser, the positions
// window and the question of the sum, each answered as a person would.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "orderlisttest.h"
#include "tfkontrahenciprompt.h"
#include "tfpozycje.h"
#include "tfzlecenia.h"
#include "typing.h"

namespace {

class OrderEndToEnd : public OrderListTest {
protected:
    template <typename Control = QWidget>
    static Control* in(QWidget* window, const char* name) {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void typeInto(QWidget* window, const char* name, const QString& text) {
        QWidget* field = in(window, name);
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->selectAll();
        type(field, text);
    }
    // Insert in the positions list; the position window gets a name and amounts and is
    // saved with Enter.
    void addPosition(TfZlecenia& editor, const QString& name, const char* netto,
                     const char* vat) {
        whenModalShows([&, name, netto, vat](QWidget* window) {
            ASSERT_EQ(window, &windows->pozycje) << window->metaObject()->className();
            activate(window);
            typeInto(window, "fNAZWA", name);
            typeInto(window, "fNETTO", QString::fromLatin1(netto));
            typeInto(window, "fVAT", QString::fromLatin1(vat));
            QTest::keyClick(in(window, "fVAT"), Qt::Key_Return);
        });
        // The offscreen platform gives the editor back no activation when the positions
        // window closes, as a desktop does.
        activate(&editor);
        QTableView* grid = editor.listTab(TfZlecenia::ListTab::Positions).grid;
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Insert);
    }
    // The keys of a list belong to the window the user works in.
    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The amounts as the editor shows them, with the system's decimal separator.
    QString shown(const char* amounts) {
        return QString::fromLatin1(amounts).replace(',', windows->zlecenia.decimalSeparator());
    }
    QString amountsOf(QWidget* editor) {
        return QStringList{in<QLineEdit>(editor, "fNETTO")->text(),
                           in<QLineEdit>(editor, "fVAT")->text(),
                           in<QLineEdit>(editor, "fBRUTTO")->text()}
            .join(' ');
    }
};

TEST_F(OrderEndToEnd, AddedWithTwoPositionsSummedAndReopened) {
    run({"UPDATE SYSTEM SET WARTOSC = 'N' WHERE RODZAJ = 'NRZLE' AND KLUCZ = 'AUTON'",
         "INSERT INTO FIRMY (IDFIRMY, NAZWA, MIASTO) VALUES (3, 'Kowalski', 'Lublin')"});
    showOrders();
    TfZlecenia& editor = windows->zlecenia;
    int positionRows = -1;

    whenModalShows([&](QWidget* window) {
        ASSERT_EQ(window, &editor) << window->metaObject()->className();
        EXPECT_FALSE(editor.listTabsVisible());
        typeInto(window, "fNRZLECENIA", "E2E/1");
        typeInto(window, "fNAZWA", "Katalog firmowy");
        whenModalShows([](QWidget* prompt) {
            ASSERT_NE(qobject_cast<TfKontrahenciPrompt*>(prompt), nullptr);
            static_cast<TfKontrahenciPrompt*>(prompt)->chooseCurrent();
        });
        in<QAbstractButton>(window, "SpeedButton5")->click();
        EXPECT_TRUE(in<QLineEdit>(window, "fKONTRAHENT")->text().startsWith("Kowalski"));

        // Saved, the order opens again on its positions.
        whenModalShows([&](QWidget* reopened) {
            ASSERT_EQ(reopened, &editor);
            EXPECT_EQ(editor.currentTab(), TfZlecenia::Tab::Positions);
            addPosition(editor, QStringLiteral("Skład i łamanie"), "100", "23");
            addPosition(editor, QStringLiteral("Druk"), "50.5", "11,62");
            positionRows = editor.listTab(TfZlecenia::ListTab::Positions).model->rowCount();

            editor.showTab(TfZlecenia::Tab::Financial);
            messages.answerNext(true);
            in<QAbstractButton>(reopened, "SBSumaPozycji")->click();
            EXPECT_EQ(amountsOf(reopened), shown("150,50 34,62 185,12"));
            QTest::keyClick(in(reopened, "fNETTO"), Qt::Key_Return);
        });
        QTest::keyClick(in(window, "fNRZLECENIA"), Qt::Key_Return);
    });
    main().SBDodajClick();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(positionRows, 2);
    ASSERT_EQ(numbers(), QStringList{"E2E/1"});

    QString reopenedAmounts;
    int reopenedPositions = -1;
    whenModalShows([&](QWidget* window) {
        reopenedAmounts = amountsOf(window);
        reopenedPositions = editor.listTab(TfZlecenia::ListTab::Positions).model->rowCount();
        EXPECT_EQ(in<QComboBox>(window, "fNAZWA")->currentText(), "Katalog firmowy");
        QTest::keyClick(in(window, "fNRZLECENIA"), Qt::Key_Escape);
    });
    main().SBEdytujClick();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(reopenedAmounts, shown("150,50 34,62 185,12"));
    EXPECT_EQ(reopenedPositions, 2);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
}

}  // namespace
