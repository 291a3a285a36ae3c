#include <gtest/gtest.h>

#include "contractortest.h"
#include "contractorwrites.h"

namespace {

// "Dane firmy": the own company, key 1, in the contractor editor.
class OwnCompany : public ContractorTest {
protected:
    void SetUp() override {
        ContractorTest::SetUp();
        addContractor(10, "Alfa");
    }
};

// Also before the contractor list was ever opened, whose sort lines are then still empty.
TEST_F(OwnCompany, IsEditedWithoutTheDishonestBoxAndStoredAsHonest) {
    addKind(101, "Hurtownia");
    // Flagged by an older program or by hand: saving clears it.
    run({"UPDATE FIRMY SET NIEUCZCIWY='T', MIASTO='Łódź', RDKON=101 WHERE IDFIRMY=1"});
    QString kind, town;
    answerEditor({[&] {
        kind = field<LookupCombo>("fRDKON")->currentText();
        town = field("fMIASTO")->text();
        typeText(field("fTELEFON"), QStringLiteral("42 000"));
        QTest::keyClick(field("fTELEFON"), Qt::Key_Return);
    }});
    runWithEditor([&] { list.editOwnCompany(); });
    ASSERT_EQ(showings.size(), 1);
    EXPECT_EQ(showings[0].name, "Właściciel");
    EXPECT_FALSE(showings[0].dishonestVisible);
    EXPECT_FALSE(field<QCheckBox>("fNIEUCZCIWY")->isHidden()) << "shown again afterwards";
    EXPECT_EQ(kind, "Hurtownia");
    EXPECT_EQ(town, "Łódź");

    const StoredContractor own = storedOne(1);
    EXPECT_EQ(own.record.telefon, "42 000");
    EXPECT_EQ(own.record.miasto, "Łódź");
    EXPECT_EQ(own.record.rdkon, 101);
    EXPECT_EQ(storedFlag(1), "N");
    EXPECT_EQ(storedOne(10).record.nazwa, "Alfa");
    expectNoReport();
}

// The own company's name is never compared with the contractors'.
TEST_F(OwnCompany, MayTakeAContractorsName) {
    answerEditor({saveWithName(QStringLiteral("Alfa"))});
    runWithEditor([&] { list.editOwnCompany(); });
    EXPECT_EQ(storedOne(1).record.nazwa, "Alfa");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(OwnCompany, CancellingChangesNothing) {
    const QList<StoredContractor> before = stored();
    answerEditor({[this] {
        typeText(field("fMIASTO"), QStringLiteral("Kraków"));
        cancel()();
    }});
    runWithEditor([&] { list.editOwnCompany(); });
    EXPECT_EQ(stored(), before);
}

// It is read through the contractor list's data set: afterwards the list is closed and
// its text is the list's again, so it never shows the own company.
TEST_F(OwnCompany, LeavesTheListClosedWithItsOwnCondition) {
    showList();
    const QStringList listText = dataModule.DBFFirms.selectSql();
    answerEditor({cancel()});
    runWithEditor([&] { list.editOwnCompany(); });
    EXPECT_FALSE(dataModule.DBFFirms.isOpen());
    EXPECT_EQ(dataModule.DBFFirms.selectSql(), listText);
    EXPECT_EQ(listText.value(7), "WHERE IDFIRMY<>1");
    showList();
    EXPECT_EQ(names(), QStringList{"Alfa"});
}

TEST_F(OwnCompany, NeedsItsRight) {
    rights.clear();
    ModalWatchdog watchdog;
    list.editOwnCompany();
    EXPECT_FALSE(watchdog.fired) << "the editor was shown";
}

TEST_F(OwnCompany, AFailedSaveIsRolledBackAndReported) {
    run({"CREATE EXCEPTION E_ODMOWA 'Kartoteka zamknieta'",
         "CREATE TRIGGER FIRMY_ODMOWA FOR FIRMY BEFORE UPDATE AS BEGIN EXCEPTION E_ODMOWA; END"});
    answerEditor({saveWithName(QStringLiteral("Nowa"))});
    runWithEditor([&] { list.editOwnCompany(); });
    expectOneReport(ContractorWrites::kOwnCompanyErrorCode);
    EXPECT_FALSE(dataModule.DBFTransaction.isActive());
    EXPECT_EQ(storedOne(1).record.nazwa, "Właściciel");
    EXPECT_EQ(dataModule.DBFFirms.selectSql().value(7), "WHERE IDFIRMY<>1");
}

TEST_F(OwnCompany, AFailedReadIsReportedAndShowsNoEditor) {
    showList();
    const QStringList listText = dataModule.DBFFirms.selectSql();
    dataModule.closeAll();
    ModalWatchdog watchdog;
    list.editOwnCompany();
    EXPECT_FALSE(watchdog.fired) << "the editor was shown";
    expectOneReport(ContractorWrites::kOwnCompanyErrorCode, "");
    EXPECT_FALSE(dataModule.DBFFirms.isOpen());
    EXPECT_EQ(dataModule.DBFFirms.selectSql(), listText);
}

// The contractor line of the order editor, the report filter and the report variable
// FIRMA: the non-blank values of name, postal code, town, street, number and tax number,
// each as stored, joined by single blanks.
struct SummaryCase {
    const char* name;
    QString values;  // NAZWA, KODPOCZT, MIASTO, ADRES, NUMER, NIP as SQL values
    QString summary;
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
    *out << c.name;
}

class ContractorSummary : public ContractorTest,
                          public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(ContractorSummary, JoinsTheValuesThatAreNotBlank) {
    run({"INSERT INTO FIRMY (IDFIRMY, NAZWA, KODPOCZT, MIASTO, ADRES, NUMER, NIP) VALUES (10, " +
         GetParam().values + ")"});
    EXPECT_EQ(dataModule.describeContractor(10), GetParam().summary);
    expectNoReport();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContractorSummary,
    ::testing::Values(
        SummaryCase{"Every", "'Alfa', '90-001', 'Łódź', 'Piotrkowska', '1', '725-000-00-00'",
                    "Alfa 90-001 Łódź Piotrkowska 1 725-000-00-00"},
        SummaryCase{"EmptyPostalCodeAndNumber", "'Alfa', '', 'Łódź', 'Piotrkowska', '', '725'",
                    "Alfa Łódź Piotrkowska 725"},
        SummaryCase{"NullParts", "'Alfa', NULL, NULL, 'Piotrkowska', NULL, NULL",
                    "Alfa Piotrkowska"},
        SummaryCase{"BlankPartsSkipped", "'Alfa', '   ', 'Łódź', ' ', '', ''", "Alfa Łódź"},
        SummaryCase{"PartsKeepTheirBlanks", "' Alfa ', '', 'Łódź ', '', '', ''", " Alfa  Łódź "},
        SummaryCase{"OnlyTheTaxNumber", "'-', '', '', '', '', '725'", "- 725"},
        SummaryCase{"QuotesAsStored", "'Bar \"Pod Dębem\" O''Neill', '', '', '', '', ''",
                    "Bar \"Pod Dębem\" O'Neill"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractorTest, TheSummaryOfAMissingContractorIsEmpty) {
    EXPECT_EQ(dataModule.describeContractor(999), QString());
    EXPECT_EQ(dataModule.describeContractor(1), "Właściciel");
    expectNoReport();
}

}  // namespace
