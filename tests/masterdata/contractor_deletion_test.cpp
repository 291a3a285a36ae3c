/*
 * Tests deleting a contractor from the list through the commands and the list. The parameterised
 * case sets how many orders name Alfa as client and whether the ask-before-delete option is on,
 * then answers any question. Each case checks the message shown, what the list and FIRMY still
 * hold, and that the orders are untouched. Separate tests cover a delete the server refuses, an
 * order count that fails, and the own company.
 */
#include <gtest/gtest.h>

#include "contractordeletion.h"
#include "contractortest.h"
#include "contractorwrites.h"

namespace {

// Alfa is the client of `orders` orders; Beta of none. Deleting Alfa: the question, when
// one is asked, and what is left.
struct DeleteCase {
    // Printed by PrintTo and used as the test name, so each case shows under its own name.
    const char* name;
    int orders;
    bool askOption;
    QString question;  // empty: none asked
    // The reply queued for the question; it is used only when a question is expected.
    bool answer;
    // Whether Alfa must be gone afterwards, from both the list and FIRMY.
    bool deleted;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class ContractorDeletion : public ContractorTest, public ::testing::WithParamInterface<DeleteCase> {
protected:
    // Uses the id for IDZLECENIA, for LP and in the order number, so each call needs a distinct
    // id.
    void addOrder(int id, qint64 client) {
        run({QStringLiteral("INSERT INTO ZLECENIA (IDZLECENIA, LP, ZLECENIODAWCA, NRZLECENIA, "
                            "CZYZAPLACONO) VALUES (%1, %1, %2, '%1/2010', 'N')")
                 .arg(id)
                 .arg(client)});
    }
};

TEST_P(ContractorDeletion, AsksAsTheOrdersRequireAndKeepsTheOrders) {
    const DeleteCase& c = GetParam();
    addContractor(10, "Alfa");
    addContractor(11, "Beta");
    for (int n = 1; n <= c.orders; ++n) addOrder(n, 10);
    // Beta's order 100 is a control row: the total count must stay at c.orders + 1, so only Alfa's
    // orders are in question.
    addOrder(100, 11);
    options.pytajPrzedKasowaniem = c.askOption;
    showList();
    moveTo("Alfa");
    // The answer is queued before remove() because the question comes up inside that call.
    if (!c.question.isEmpty()) messages.answerNext(c.answer);

    commands.remove();

    if (c.question.isEmpty()) {
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join('|').toStdString();
    } else {
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].kind, ShownMessage::Kind::Question);
        EXPECT_EQ(messages.shown()[0].title, "Pytanie");
        EXPECT_EQ(messages.shown()[0].text, c.question);
    }
    EXPECT_EQ(names(), c.deleted ? QStringList{"Beta"} : QStringList({"Alfa", "Beta"}));
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM FIRMY WHERE IDFIRMY=10").asInteger(),
              c.deleted ? 0 : 1);
    // The orders stay as they were, still naming their client; once it is gone the
    // lists join nothing to them, which is what other workstations expect.
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM ZLECENIA WHERE ZLECENIODAWCA=10").asInteger(),
              c.orders);
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM ZLECENIA").asInteger(), c.orders + 1);
    // Order 1 exists only when Alfa has orders. After the deletion the outer join finds no FIRMY
    // row, so the name reads as an empty string.
    if (c.orders > 0) {
        EXPECT_EQ(valueOf("SELECT F.NAZWA FROM ZLECENIA Z LEFT OUTER JOIN FIRMY F ON "
                          "Z.ZLECENIODAWCA=F.IDFIRMY WHERE Z.IDZLECENIA=1")
                      .asString(),
                  c.deleted ? QString() : QStringLiteral("Alfa"));
    }
    // Neither answer may leave the transaction open.
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_TRUE(logged().isEmpty());
}

// Taken from the production constant, so this case follows its text. It is the question for a
// contractor with no orders.
const QString kPlain = kContractorDeleteQuestion;
// One order uses the singular "zleceniu"; three use the plural "zleceniach". Both forms are pinned
// here.
const QString kOneOrder = QStringLiteral(
    "Kontrahent jest zleceniodawcą w 1 zleceniu. Po jego usunięciu zlecenia te nie będą miały "
    "zleceniodawcy. Czy na pewno usunąć zaznaczoną pozycję?");
const QString kThreeOrders = QStringLiteral(
    "Kontrahent jest zleceniodawcą w 3 zleceniach. Po jego usunięciu zlecenia te nie będą miały "
    "zleceniodawcy. Czy na pewno usunąć zaznaczoną pozycję?");

// With no orders the option decides whether anything is asked. With orders the count question
// comes whatever the option says.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractorDeletion,
    ::testing::Values(DeleteCase{"NoOrdersAskedYes", 0, true, kPlain, true, true},
                      DeleteCase{"NoOrdersAskedNo", 0, true, kPlain, false, false},
                      DeleteCase{"NoOrdersOptionOff", 0, false, "", false, true},
                      DeleteCase{"OneOrderYes", 1, true, kOneOrder, true, true},
                      DeleteCase{"ThreeOrdersNo", 3, true, kThreeOrders, false, false},
                      // The option silences the routine question, not this one.
                      DeleteCase{"ThreeOrdersOptionOffYes", 3, false, kThreeOrders, true, true},
                      DeleteCase{"ThreeOrdersOptionOffNo", 3, false, kThreeOrders, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractorTest, ADeleteThatFailsIsRolledBackAndReported) {
    addContractor(10, "Alfa");
    // The trigger raises an exception before any FIRMY row is deleted, so the server refuses the
    // DELETE.
    run({"CREATE EXCEPTION E_ODMOWA 'Kartoteka zamknieta'",
         "CREATE TRIGGER FIRMY_ODMOWA FOR FIRMY BEFORE DELETE AS BEGIN EXCEPTION E_ODMOWA; END"});
    // No question is asked, so the failure can only come from the server.
    options.pytajPrzedKasowaniem = false;
    showList();
    EXPECT_FALSE(list.deleteContractor());
    expectOneReport(ContractorWrites::kDeleteErrorCode);
    // The logged report must carry the server's exception text.
    EXPECT_TRUE(logged().value(0).contains("Kartoteka zamknieta"));
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(names(), QStringList{"Alfa"});
}

// Without the count nobody can be told what the deletion does to the orders, so nothing
// is deleted.
TEST_F(ContractorTest, WhenTheOrdersCannotBeCountedNothingIsDeleted) {
    addContractor(10, "Alfa");
    showList();
    // Renaming the client column makes the order count fail before any deletion is tried.
    run({"ALTER TABLE ZLECENIA ALTER COLUMN ZLECENIODAWCA TO KLIENT"});
    EXPECT_FALSE(list.deleteContractor());
    expectOneReport(ContractorWrites::kOrderCountErrorCode);
    // This check uses DBFMySqlTransaction, a different object from the DBFTransaction checked
    // above.
    EXPECT_FALSE(dataModule.DBFMySqlTransaction.isActive());
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM FIRMY WHERE IDFIRMY=10").asInteger(), 1);
}

// The list never holds the own company; should it be left holding it, it stays.
TEST_F(ContractorTest, TheOwnCompanyIsNeverDeleted) {
    options.pytajPrzedKasowaniem = false;
    // Narrows the data set to IDFIRMY=1, so the current row is the own company.
    dataModule.DBFFirms.setSelectSql({"SELECT * FROM FIRMY WHERE IDFIRMY=1"});
    dataModule.DBFFirms.open();
    EXPECT_FALSE(deleteCurrentContractor(dataModule, false));
    EXPECT_EQ(valueOf("SELECT COUNT(*) FROM FIRMY WHERE IDFIRMY=1").asInteger(), 1);
}

}  // namespace
