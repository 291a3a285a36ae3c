// The amounts of the financial tab as the user types them, in the shown window.
#include <QComboBox>
#include <QToolButton>

#include "ordereditortest.h"

namespace {

// Each test works on order 1, numbered 1/03/2010 and shown in the list before the editor opens;
// its stored VAT is 23, which the brutto sums below rely on.
class EditorAmounts : public OrderEditorTest {
protected:
    void SetUp() override {
        OrderEditorTest::SetUp();
        addOrder(1, "1/03/2010");
        showOrders(1);
    }
    // Edits order 1 with the steps, the last of which closes the window.
    void editWith(const std::function<void(TfZlecenia&)>& steps) {
        // The Financial tab is shown before the steps so the amount fields are on the visible
        // page; EditOrder returns once the steps close the window, and the watchdog must not have
        // fired.
        onEditor({[this, steps](TfZlecenia& e) {
            e.showTab(TfZlecenia::Tab::Financial);
            steps(e);
        }});
        operations->EditOrder();
        EXPECT_FALSE(watchdog.fired);
    }
    void chooseRate(const QString& rate) {
        // The rate is typed into the focused combo as keystrokes, so it changes as a user's choice
        // would, and the check confirms the combo took it.
        auto* rates = control<QComboBox>("stawkaVAT");
        rates->setFocus();
        QTest::keyClicks(rates, rate);
        EXPECT_EQ(rates->currentText(), rate);
    }
};

TEST_F(EditorAmounts, RateWorksOutVatAndBruttoAndTheOrderSaves) {
    editWith([this](TfZlecenia&) {
        type("fNETTO", "100");
        chooseRate("23");
        EXPECT_EQ(text("fVAT"), QStringLiteral("23,00"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("123,00"));
        EXPECT_EQ(control<QComboBox>("stawkaVAT")->currentText(), QStringLiteral("23"));
        // Enter in an amount field saves and runs the amount check: 100 + 23 = 123 passes.
        press("fVAT", Qt::Key_Return);
    });
    EXPECT_TRUE(editor->confirmed());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(" | ").toStdString();
    const OrderRecord saved = storedOrder(1);
    EXPECT_DOUBLE_EQ(saved.netto, 100.0);
    EXPECT_DOUBLE_EQ(saved.vat, 23.0);
    EXPECT_DOUBLE_EQ(saved.brutto, 123.0);
}

// 0,30 at 5 % is 0,015 of VAT, shown 0,01: brutto follows the VAT as shown (0,31), not
// the exact one (0,315, shown 0,32), or saving would refuse what the rate worked out.
TEST_F(EditorAmounts, RateGivesAmountsThatAgreeToTheCent) {
    editWith([this](TfZlecenia&) {
        type("fNETTO", "0,3");
        chooseRate("5");
        EXPECT_EQ(text("fVAT"), QStringLiteral("0,01"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("0,31"));
        // Enter saves because 0,30 + 0,01 = 0,31 agrees to the cent.
        press("fNETTO", Qt::Key_Return);
    });
    EXPECT_TRUE(editor->confirmed()) << messages.texts().join(" | ").toStdString();
}

TEST_F(EditorAmounts, BruttoBelowVatLeavesNettoAndSavingIsRefused) {
    editWith([this](TfZlecenia&) {
        // 100 netto and 50 VAT give brutto 150,00; typing brutto 30 afterwards leaves netto at
        // 100,00, so the three amounts disagree by 120.
        type("fNETTO", "100");
        type("fVAT", "50");
        EXPECT_EQ(text("fNETTO"), QStringLiteral("100,00"));  // rewritten on leaving
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("150,00"));
        type("fBRUTTO", "30");
        EXPECT_EQ(text("fNETTO"), QStringLiteral("100,00"));
        // Clicking moves the focus away from brutto first, as a mouse click does.
        control<QWidget>("SBZapisz")->setFocus();
        click("SBZapisz");
        // Refused with the warning titled Uwaga; brutto reads 30, the form amounts::check rewrites
        // it to, and the focus goes to netto, the field the check names for amounts that disagree.
        EXPECT_EQ(messages.texts(), QStringList{"Wprowadzone kwoty nie zgadzają się. Popraw pola"});
        EXPECT_EQ(messages.shown().value(0).title, QStringLiteral("Uwaga"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("30"));
        EXPECT_TRUE(control<QWidget>("fNETTO")->hasFocus());
        click("SBAnuluj");
    });
    // Cancelled, so the stored brutto stays 123.
    EXPECT_FALSE(editor->confirmed());
    EXPECT_DOUBLE_EQ(storedOrder(1).brutto, 123.0);
}

TEST_F(EditorAmounts, BruttoTypedGivesNettoAndKeysEmptyTheRate) {
    editWith([this](TfZlecenia&) {
        type("fNETTO", "100");
        chooseRate("23");
        type("fBRUTTO", "246");
        // With VAT 23,00 left from the rate, brutto 246 gives netto 246 − 23 = 223,00, and typing
        // the amount empties the rate combo.
        EXPECT_EQ(text("fNETTO"), QStringLiteral("223,00"));
        EXPECT_EQ(control<QComboBox>("stawkaVAT")->currentText(), QString());
        click("SBAnuluj");
    });
}

TEST_F(EditorAmounts, TypedPointOrCommaIsTheDecimalSeparator) {
    // The display format is given a point as its decimal separator; a comma typed in 12,5 is shown
    // as a point, and 12.5 + 1.5 gives brutto 14.00.
    dataModule.setDisplayFormat({QLatin1Char('-'), QStringLiteral(".")});
    editWith([this](TfZlecenia&) {
        type("fNETTO", "12,5");
        EXPECT_EQ(text("fNETTO"), QStringLiteral("12.5"));
        type("fVAT", "1.5");
        EXPECT_EQ(text("fVAT"), QStringLiteral("1.5"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("14.00"));
        press("fVAT", Qt::Key_Return);
    });
    EXPECT_TRUE(editor->confirmed()) << messages.texts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(storedOrder(1).netto, 12.5);
}

TEST_F(EditorAmounts, EmptyAmountToPayIsRefusedWhereEmptyNettoIsZero) {
    editWith([this](TfZlecenia& e) {
        // type with an empty text is followed by Backspace so the field ends empty.
        type("fDOZAPLATY", "");
        QTest::keyClick(control<QWidget>("fDOZAPLATY"), Qt::Key_Backspace);
        // Enter in the emptied field itself: leaving it would show it as 0,00.
        press("fDOZAPLATY", Qt::Key_Return);
        // Refused although netto and the rest are valid: an empty amount to pay has no zero
        // fallback. The tab stays Financial and the focus returns to the field.
        EXPECT_EQ(messages.texts(),
                  QStringList{"Niepoprawna wartość kwoty do zapłaty. Popraw pole"});
        EXPECT_EQ(e.currentTab(), TfZlecenia::Tab::Financial);
        EXPECT_TRUE(control<QWidget>("fDOZAPLATY")->hasFocus());
        type("fDOZAPLATY", "0");
        type("fNETTO", "");
        QTest::keyClick(control<QWidget>("fNETTO"), Qt::Key_Backspace);
        // Emptied netto counts as 0, so brutto is 0 + 23 = 23,00.
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("23,00"));
        press("fNETTO", Qt::Key_Return);
    });
    EXPECT_TRUE(editor->confirmed()) << messages.texts().join(" | ").toStdString();
    // After the save netto reads 0, the shortest form the check writes back.
    EXPECT_EQ(text("fNETTO"), QStringLiteral("0"));
    const OrderRecord saved = storedOrder(1);
    EXPECT_DOUBLE_EQ(saved.netto, 0.0);
    EXPECT_DOUBLE_EQ(saved.brutto, 23.0);
}

TEST_F(EditorAmounts, LeavingAFieldShowsItsAmountWithTwoDecimals) {
    editWith([this](TfZlecenia&) {
        type("fDOZAPLATY", "7,5");
        // Letters in netto are shown as 0,00 once the field loses focus, and 7,5 as 7,50.
        type("fNETTO", "abc");
        control<QWidget>("fDOZAPLATY")->setFocus();
        EXPECT_EQ(text("fNETTO"), QStringLiteral("0,00"));
        control<QWidget>("fNETTO")->setFocus();
        EXPECT_EQ(text("fDOZAPLATY"), QStringLiteral("7,50"));
        click("SBAnuluj");
    });
}

TEST_F(EditorAmounts, BruttoCopiedToTheAmountToPay) {
    editWith([this](TfZlecenia&) {
        // 80 netto plus the stored VAT of 23 gives brutto 103, which the button copies into the
        // amount to pay.
        type("fNETTO", "80");
        click("SBPrzeniesDoZaplaty");
        EXPECT_EQ(text("fDOZAPLATY"), QStringLiteral("103,00"));
        click("SBAnuluj");
    });
}

// Positions 9 (in progress) and 11 (cancelled): the cancelled one is not counted.
TEST_F(EditorAmounts, PositionSumsReplaceTheOrderAmountsWhenAsked) {
    run(
        {"INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (1, 1, 0, 1, 9, 10, 2.3, 12.3)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (2, 1, 0, 2, 9, 5, 0, 5)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (3, 1, 0, 3, 11, 1000, 0, 1000)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (4, 2, 0, 1, 9, 7, 0, 7)"});
    // Answers are queued in order: the first question is declined, leaving netto 100,00, and the
    // second is accepted. The sums then count positions 1 and 2 only: netto 10 + 5 = 15, VAT 2,3,
    // brutto 12,3 + 5 = 17,3; the cancelled 1000 and position 4, which belongs to order 2, are
    // left out.
    messages.answerNext(false);
    messages.answerNext(true);
    editWith([this](TfZlecenia&) {
        EXPECT_TRUE(control<QWidget>("SBSumaPozycji")->isVisible());
        click("SBSumaPozycji");
        EXPECT_EQ(text("fNETTO"), QStringLiteral("100,00"));
        click("SBSumaPozycji");
        EXPECT_EQ(text("fNETTO"), QStringLiteral("15,00"));
        EXPECT_EQ(text("fVAT"), QStringLiteral("2,30"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("17,30"));
        click("SBAnuluj");
    });
    ASSERT_EQ(messages.shown().size(), 2);
    // The question text, leading space included, is compared exactly.
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Pytanie"));
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral(" Czy wstawić jako wartość zlecenia zsumowane wartości "
                             "poszczególnych pozycji zlecenia?"));
}

// Three positions of 0.004 each show 0,00; their sum is what they show, not the 0,01
// that adding the stored values and rounding once would give.
TEST_F(EditorAmounts, PositionSumsAddTheCentsThePositionsShow) {
    // Summed from the stored values, netto would be 0.004 + 0.004 + 10.1 = 10.108, shown as 10,11;
    // adding the shown cents gives 0,00 + 0,00 + 10,10 = 10,10, and 10,10 + 2,32 = 12,42 lets the
    // save pass.
    run({"INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (1, 1, 0, 1, 9, 0.004, 0, 0.004)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (2, 1, 0, 2, 9, 0.004, 0, 0.004)",
         "INSERT INTO POZYCJE (IDPOZYCJE, IDZLECENIA, IDUSLUGI, LP, STATP, NETTO, VAT, BRUTTO) "
         "VALUES (3, 1, 0, 3, 9, 10.1, 2.32, 12.42)"});
    messages.answerNext(true);
    editWith([this](TfZlecenia&) {
        click("SBSumaPozycji");
        EXPECT_EQ(text("fNETTO"), QStringLiteral("10,10"));
        EXPECT_EQ(text("fVAT"), QStringLiteral("2,32"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("12,42"));
        press("fNETTO", Qt::Key_Return);
    });
    EXPECT_TRUE(editor->confirmed()) << messages.texts().join(" | ").toStdString();
}

// One row: whether the option offers the service price, the answer queued for the question, the
// netto expected afterwards and how many questions are shown.
struct ServicePriceCase {
    const char* name;
    bool offered;  // dodajKwoteDoZlecenia
    bool answer;
    const char* netto;
    int questions;
};

void PrintTo(const ServicePriceCase& c, std::ostream* os) {
    *os << c.name;
}

class ServicePrice : public EditorAmounts,
                     public ::testing::WithParamInterface<ServicePriceCase> {};

TEST_P(ServicePrice, IsOfferedWhenAServiceIsChosen) {
    const ServicePriceCase& c = GetParam();
    options.dodajKwoteDoZlecenia = c.offered;
    run(
        {"INSERT INTO USLUGI (IDUSLUGI, USLTO, NAZWA, NETTO, VAT, BRUTTO, AKT) VALUES (7, 1, "
         "'Skan', 200, 46, 246, 'T')"});
    // The answer is queued only where the option asks.
    if (c.offered) messages.answerNext(c.answer);
    onEditor({[this](TfZlecenia& e) {
        e.showTab(TfZlecenia::Tab::Details);
        auto* services = control<QComboBox>("fIDUSLUGI");
        services->setFocus();
        // The service is chosen by typing its name into the focused combo, as a user would; the
        // window is then cancelled, so nothing is saved.
        QTest::keyClicks(services, "Skan");
        EXPECT_EQ(services->currentText(), QStringLiteral("Skan"));
        click("SBAnuluj");
    }});
    operations->EditOrder();
    EXPECT_EQ(messages.shown().size(), c.questions);
    if (c.questions > 0) {
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Czy uaktualnić pola kwoty zlecenia zastępując je ceną usługi / "
                                 "towaru?"));
    }
    // The fields are read from the closed editor after EditOrder returns: only an accepted offer
    // replaces netto 100,00 with Skan's 200,00 and sets VAT 46,00 and brutto 246,00.
    EXPECT_EQ(text("fNETTO"), QString::fromLatin1(c.netto));
    if (c.offered && c.answer) {
        EXPECT_EQ(text("fVAT"), QStringLiteral("46,00"));
        EXPECT_EQ(text("fBRUTTO"), QStringLiteral("246,00"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServicePrice,
    ::testing::Values(ServicePriceCase{"Taken", true, true, "200,00", 1},
                      ServicePriceCase{"Declined", true, false, "100,00", 1},
                      ServicePriceCase{"NotOffered", false, false, "100,00", 0}),
    [](const ::testing::TestParamInfo<ServicePriceCase>& info) { return info.param.name; });

}  // namespace
