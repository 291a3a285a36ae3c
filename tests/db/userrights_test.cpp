/*
 * Checks how UserRights loads one user's rights from UPRAWNIENIA through the data module. The
 * exact name admin gets every right with no rows at all. Any other user gets only those of their
 * own rows whose code reads as a whole number from 0 to 100. A new load replaces the old rights,
 * and a failing read grants nothing and makes one report.
 */
#include <gtest/gtest.h>

#include "datamoduletest.h"
#include "userrights.h"

namespace {

class UserRightsTest : public DataModuleTest {
protected:
    void grant(const QString& user, const QString& code) {
        run({QStringLiteral("INSERT INTO UPRAWNIENIA (NAZWA, UPR) VALUES ('%1', '%2')")
                 .arg(user, code)});
    }
    std::vector<int> grantedCodes() const {
        std::vector<int> codes;
        // Probes every code from -1 up to kCount inclusive, so a right granted just outside the
        // valid codes would also show in the list.
        for (int code = -1; code <= UserRights::kCount; ++code)
            if (rights.has(code)) codes.push_back(code);
        return codes;
    }

    UserRights rights;
};

TEST_F(UserRightsTest, AdminHasEveryRightWithoutAnyRow) {
    rights.load(dataModule, QStringLiteral("admin"));
    EXPECT_EQ(grantedCodes().size(), size_t(UserRights::kCount));
    EXPECT_TRUE(rights.has(Right::Administrator));
    EXPECT_FALSE(rights.has(-1));
    EXPECT_FALSE(rights.has(101));
    expectNoReport();
}

TEST_F(UserRightsTest, OtherUsersGetOnlyTheirNumericRowsFrom0To100) {
    // Only 0, 5, 18 and 100 are whole numbers within 0 to 100. 101, -1, abc, the empty text and 7x
    // must all be dropped, and ewa's row must not be read for jan.
    for (const char* code : {"0", "5", "18", "100", "101", "-1", "abc", "", "7x"})
        grant(QStringLiteral("jan"), QString::fromLatin1(code));
    grant(QStringLiteral("ewa"), QStringLiteral("3"));

    rights.load(dataModule, QStringLiteral("jan"));
    EXPECT_EQ(grantedCodes(), (std::vector<int>{0, 5, 18, 100}));
    expectNoReport();
}

TEST_F(UserRightsTest, OnlyTheExactNameAdminHasEverything) {
    // A supervisor account other than admin gets only what is stored for it; the name
    // compares with its letter case.
    run({"INSERT INTO USERZY (NAZWA, HASLO, OPIS, SUPERVISOR) VALUES ('Admin', 'abc', '', 'T')"});
    grant(QStringLiteral("Admin"), QStringLiteral("2"));
    rights.load(dataModule, QStringLiteral("Admin"));
    EXPECT_EQ(grantedCodes(), std::vector<int>{2});
}

TEST_F(UserRightsTest, LoadingAgainReplacesThePreviousUsersRights) {
    grant(QStringLiteral("jan"), QStringLiteral("4"));
    rights.load(dataModule, QStringLiteral("admin"));
    rights.load(dataModule, QStringLiteral("jan"));
    EXPECT_EQ(grantedCodes(), std::vector<int>{4});
}

TEST_F(UserRightsTest, ADatabaseErrorIsReportedAndGrantsNothing) {
    grant(QStringLiteral("jan"), QStringLiteral("4"));
    // Granting everything first shows that a failed load also clears the rights held before it.
    rights.grantAll();
    run({"DROP TABLE UPRAWNIENIA"});
    rights.load(dataModule, QStringLiteral("jan"));
    EXPECT_TRUE(grantedCodes().empty());
    expectOneReport(UserRights::kLoadErrorCode);
}

}  // namespace
