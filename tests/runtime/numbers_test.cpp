/*
 * Pins down two numeric helpers with tables of literal cases: one turns a double into an int, the
 * other renders a double as text with a given number of decimals.
 */
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace tessimorand {
namespace {

TEST(Numbers, BiasedTruncationForgivesRoundingAndSurvivesAnyDouble) {
    // The bias lies between 0.00005 and 0.001 and points away from zero, so 59.99995 reaches 60,
    // 59.999 stays at 59 and -0.99995 reaches -1.
    const std::vector<std::pair<double, int>> cases = {
        {59.99995, 60},          {59.999, 59}, {-0.99995, -1}, {-1.5, -1}, {1e300, INT32_MAX},
        {-kInfinity, INT32_MIN}, {kNan, 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(BiasedTruncate(value), expected) << value;
    }
}

TEST(Numbers, FormatsLikePrintf) {
    EXPECT_EQ(FormatFixed(3.14159, 2), "3.14");
    EXPECT_EQ(FormatFixed(127.5, 0), "128");
    EXPECT_EQ(FormatFixed(-2, 0), "-2");
    EXPECT_EQ(FormatFixed(1.5, -1), "1.500000");
    // The double nearest to -1.7e308 lies slightly closer to zero, so its digits begin 1699 and
    // not 17.
    EXPECT_EQ(FormatFixed(-1.7e308, 100000).size(), 255U);
    EXPECT_EQ(FormatFixed(-1.7e308, 100000).substr(0, 3), "-16");
}

}  // namespace
}  // namespace tessimorand
