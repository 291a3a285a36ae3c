// The amounts of an order, typed into the editor, saved and read back by reopening it:
// every value a small business writes comes back to the cent, and agrees with itself.
#include <QLineEdit>
#include <QTest>

#include "amounts.h"
#include "orderlisttest.h"
#include "tfzlecenia.h"
#include "typing.h"

namespace {

struct StoredAmounts {
    const char* name;
    const char* netto;
    const char* vat;
    const char* brutto;
};

void PrintTo(const StoredAmounts& c, std::ostream* os) {
    *os << c.name;
}

class AmountsStored : public OrderListTest, public ::testing::WithParamInterface<StoredAmounts> {
protected:
    QLineEdit* field(const char* name) {
        return windows->zlecenia.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // "1234,56" with the separator the editor types and shows.
    QString shown(const char* amount) {
        return QString::fromLatin1(amount).replace(',', windows->zlecenia.decimalSeparator());
    }
    void typeAmount(const char* name, const char* amount) {
        QLineEdit* edit = field(name);
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus()) << name;
        edit->selectAll();
        type(edit, QString::fromLatin1(amount));
    }
};

TEST_P(AmountsStored, ComeBackToTheCentAfterASaveAndAReload) {
    const StoredAmounts& c = GetParam();
    addOrders({{1, "1/03/2010"}});
    showOrders();
    whenModalShows([&](QWidget* window) {
        // The amounts follow each other by which field has the focus, as the user types.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        windows->zlecenia.showTab(TfZlecenia::Tab::Financial);
        typeAmount("fNETTO", c.netto);
        typeAmount("fVAT", c.vat);
        typeAmount("fBRUTTO", c.brutto);
        QTest::keyClick(field("fBRUTTO"), Qt::Key_Return);
    });
    main().SBEdytujClick();
    ASSERT_TRUE(windows->zlecenia.confirmed()) << messages.texts().join(" | ").toStdString();

    QStringList reopened;
    whenModalShows([&](QWidget*) {
        for (const char* name : {"fNETTO", "fVAT", "fBRUTTO"}) reopened << field(name)->text();
        // Saved again untouched: the stored amounts pass their own check.
        QTest::keyClick(field("fNETTO"), Qt::Key_Return);
    });
    main().SBEdytujClick();
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(windows->zlecenia.confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(reopened, (QStringList{shown(c.netto), shown(c.vat), shown(c.brutto)}));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmountsStored,
    ::testing::Values(StoredAmounts{"OneCent", "0,01", "0,00", "0,01"},
                      StoredAmounts{"TenthsThatBinaryCannotHold", "0,10", "0,20", "0,30"},
                      StoredAmounts{"Ordinary", "1234,56", "283,95", "1518,51"},
                      StoredAmounts{"BelowSinglePrecisionsLimit", "131071,99", "0,00", "131071,99"},
                      StoredAmounts{"AboveSinglePrecisionsLimit", "131072,01", "0,00", "131072,01"},
                      StoredAmounts{"TwoHundredThousand", "162601,62", "37398,37", "199999,99"},
                      StoredAmounts{"AlmostAMillion", "813008,12", "186991,87", "999999,99"}),
    [](const ::testing::TestParamInfo<StoredAmounts>& info) { return info.param.name; });

}  // namespace
