/*
 * Checks, for each of three separators, that a DateField reads as the utilities' empty mask when
 * blank and that dates set or typed into it convert to and from integers such as 20100307, shown
 * as day, month and year.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "datefield.h"
#include "qtprinters.h"
#include "tvxutilities.h"

namespace {

class DateFieldTest : public ::testing::TestWithParam<char> {};

TEST_P(DateFieldTest, ReadsAsTheEmptyMaskOrAsTheTenCharactersTyped) {
    const QChar separator = QLatin1Char(GetParam());
    const TVXUtilities utilities(separator);
    DateField field(separator);
    EXPECT_EQ(field.dateText(), utilities.EmptyDateMask());

    field.setText(utilities.IntToDateText(20100307, true));
    EXPECT_EQ(field.dateText(), QStringLiteral("07") + separator + QStringLiteral("03") +
                                    separator + QStringLiteral("2010"));
    EXPECT_EQ(utilities.DateTextToInt(field.dateText(), true), 20100307);

    field.setText(utilities.EmptyDateMask());
    EXPECT_EQ(field.dateText(), utilities.EmptyDateMask());
    EXPECT_EQ(utilities.DateTextToInt(field.dateText(), true), 0);

    // Typed digits go around the separators; letters are refused.
    field.clear();
    field.setFocus();
    // The x is refused, so the digits 15022011 fill day, month and year around the separators and
    // read back as 20110215.
    QTest::keyClicks(&field, QStringLiteral("1x5022011"));
    EXPECT_EQ(utilities.DateTextToInt(field.dateText(), true), 20110215);
}

INSTANTIATE_TEST_SUITE_P(Separators, DateFieldTest, ::testing::Values('-', '.', '/'));

}  // namespace
