/*
 * Fills a RowBuffer through beginRow, one add call per column in the order of the declared kinds,
 * then endRow, and reads the values back by row and column. The checks cover NULL, empty and long
 * texts, scaled numbers and clearing.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "rowbuffer.h"
#include "win1250.h"

namespace {

using Kind = RowBuffer::Kind;

// Ten columns take a second byte of NULL flags; texts of 200 and 20000 bytes take
// longer length prefixes than short ones.
TEST(RowBuffer, GivesBackEveryValueOfEveryRow) {
    RowBuffer rows({{Kind::Text},
                    {Kind::Integer},
                    {Kind::Float},
                    {Kind::Decimal, 2},
                    {Kind::Text},
                    {Kind::Text},
                    {Kind::Text},
                    {Kind::Integer},
                    {Kind::Text},
                    {Kind::Integer}});
    const QString polish = QStringLiteral("Zażółć gęślą jaźń");
    const QString medium(200, u'ą');
    const QString longText(20000, u'x');
    for (int row = 0; row < 3; ++row) {
        rows.beginRow();
        rows.addText(win1250::encode(polish));
        rows.addNumber(-row);
        rows.addFloat(12.34 * row);
        // With scale 2 the stored number 1230 + row reads back as "12.30", "12.31" or "12.32".
        rows.addNumber(1230 + row);
        // An empty text must come back with kind Text, not as NULL.
        rows.addText("");
        rows.addText(win1250::encode(medium));
        rows.addText(win1250::encode(longText));
        rows.addNull();
        rows.addText("ostatni");
        if (row == 1)
            rows.addNull();
        else
            rows.addNumber(qint64(1) << 40);
        rows.endRow();
    }
    ASSERT_EQ(rows.rowCount(), 3);
    // Reading the rows out of order shows each value is found by its position, not by a read
    // cursor.
    for (int row : {2, 0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows.value(row, 0).asString(), polish);
        EXPECT_EQ(rows.value(row, 1).asInteger(), -row);
        EXPECT_EQ(rows.value(row, 2).asFloat(), 12.34 * row);
        EXPECT_EQ(rows.value(row, 3).asString(), QStringLiteral("12.3%1").arg(row));
        EXPECT_EQ(rows.value(row, 4).kind(), FieldValue::Kind::Text);
        EXPECT_EQ(rows.value(row, 4).asString(), "");
        EXPECT_EQ(rows.value(row, 5).asString(), medium);
        EXPECT_EQ(rows.value(row, 6).asString(), longText);
        EXPECT_TRUE(rows.value(row, 7).isNull());
        EXPECT_EQ(rows.value(row, 8).asString(), "ostatni");
        EXPECT_EQ(rows.value(row, 9).isNull(), row == 1);
        // A NULL integer column reads as 0.
        EXPECT_EQ(rows.value(row, 9).asInteger(), row == 1 ? 0 : qint64(1) << 40);
    }
}

TEST(RowBuffer, ClearLetsGoOfTheRows) {
    RowBuffer rows({{Kind::Text}});
    for (int row = 0; row < 100; ++row) {
        rows.beginRow();
        rows.addText("abc");
        rows.endRow();
    }
    // Both the row count and the byte count must fall to zero, not just the rows.
    rows.clear();
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(rows.byteCount(), 0);
}

}  // namespace
