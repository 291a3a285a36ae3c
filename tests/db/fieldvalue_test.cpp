/*
 * Reads each FieldValue case as text, whole number and floating number, one test per case named by
 * its name field. Null reads as empty and zero, and number text may carry spaces. Fraction text
 * gives whole number 0 but float 12.5, and a float rounds half away from zero. A decimal keeps its
 * scale in text, and a float too large for a whole number reads 0.
 */
#include <gtest/gtest.h>

#include "fieldvalue.h"
#include "qtprinters.h"

namespace {

struct ReadCase {
    const char* name;
    FieldValue value;
    QString text;
    qint64 integer;
    double floating;
};

// Test names in ctest show the case's name, not the bytes of its value.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldValueReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldValueReads, AsTextWholeNumberAndFloatingNumber) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(c.value.asString(), c.text);
    EXPECT_EQ(c.value.asInteger(), c.integer);
    EXPECT_DOUBLE_EQ(c.value.asFloat(), c.floating);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldValueReads,
    ::testing::Values(
        ReadCase{"Null", FieldValue(), "", 0, 0.0},
        ReadCase{"PaddedNumberText", FieldValue::text("  42  "), "  42  ", 42, 42.0},
        ReadCase{"FractionText", FieldValue::text("12.5"), "12.5", 0, 12.5},
        ReadCase{"WordText", FieldValue::text("abc"), "abc", 0, 0.0},
        ReadCase{"Integer", FieldValue::integer(-7), "-7", -7, -7.0},
        ReadCase{"FloatRoundsHalfAway", FieldValue::floating(-2.5), "-2.5", -3, -2.5},
        ReadCase{"FloatWithoutBinaryNoise", FieldValue::floating(0.1 + 0.2), "0.3", 0, 0.1 + 0.2},
        ReadCase{"DecimalKeepsItsDecimals", FieldValue::decimal(1230, 2), "12.30", 12, 12.3},
        ReadCase{"SmallNegativeDecimal", FieldValue::decimal(-5, 2), "-0.05", 0, -0.05},
        ReadCase{"HugeFloatIsNoWholeNumber", FieldValue::floating(1e300), "1e+300", 0, 1e300}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

}  // namespace
