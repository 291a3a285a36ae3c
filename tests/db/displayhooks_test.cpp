/*
 * Checks the text displayHook shows for each kind of stored value, using kFormat's separators. A
 * date is a whole number written year, month, day and shows as day/month/year. Zero, null, seven
 * or nine digits, and a number beyond 32 bits all show empty. Amounts show two decimals after ",",
 * with null as "0,00" and -0.001 without a minus sign. Service types 1 to 3 show names and other
 * numbers show themselves, and only "T" gets "!".
 */
#include <gtest/gtest.h>

#include "displayhooks.h"
#include "qtprinters.h"

namespace {

struct HookCase {
    DisplayKind kind;
    FieldValue stored;
    QString shown;
};

// Separators unlike the usual ones, so that a hook that ignores them shows.
const DisplayFormat kFormat{QLatin1Char('/'), QStringLiteral(",")};

TEST(DisplayHooks, ShowStoredValuesAsTheListsDo) {
    const QList<HookCase> cases = {
        {DisplayKind::Date, FieldValue::integer(20100305), "05/03/2010"},
        {DisplayKind::Date, FieldValue::integer(0), ""},
        {DisplayKind::Date, FieldValue(), ""},
        {DisplayKind::Date, FieldValue::integer(2010035), ""},
        {DisplayKind::Date, FieldValue::integer(201003051), ""},
        {DisplayKind::Date, FieldValue::integer(4294967296LL + 20100305), ""},
        {DisplayKind::Amount, FieldValue::floating(12.5), "12,50"},
        {DisplayKind::Amount, FieldValue::floating(1234.567), "1234,57"},
        {DisplayKind::Amount, FieldValue::floating(-3.1), "-3,10"},
        {DisplayKind::Amount, FieldValue::floating(-0.001), "0,00"},
        {DisplayKind::Amount, FieldValue(), "0,00"},
        {DisplayKind::ServiceType, FieldValue::integer(1), "Usługa"},
        {DisplayKind::ServiceType, FieldValue::integer(2), "Towar"},
        {DisplayKind::ServiceType, FieldValue::integer(3), "Inne"},
        {DisplayKind::ServiceType, FieldValue::integer(7), "7"},
        {DisplayKind::ServiceType, FieldValue(), ""},
        {DisplayKind::DishonestFlag, FieldValue::text("T"), "!"},
        {DisplayKind::DishonestFlag, FieldValue::text("N"), ""},
        {DisplayKind::DishonestFlag, FieldValue::text("t"), ""},
        {DisplayKind::DishonestFlag, FieldValue(), ""},
    };
    // A hook is built for each case, and a failure prints the kind as a number with the stored
    // text.
    for (const HookCase& c : cases)
        EXPECT_EQ(displayHook(c.kind, kFormat)(c.stored), c.shown)
            << int(c.kind) << " " << c.stored.asString().toStdString();
}

}  // namespace
