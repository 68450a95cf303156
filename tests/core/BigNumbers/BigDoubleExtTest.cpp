/*
 * Checks that RoundVisible rounds only the mantissa to a count of significant digits, leaves the
 * exponent alone, and throws for counts outside 1 to 17.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BigNumbers/BigDoubleExt.h"
#include "errors/Error.h"

namespace Scripts::Utils::MathUtils {
namespace {

TEST(BigDoubleExtTest, RoundVisibleKeepsTheExponentAndAMantissaOfTen) {
    // Three digits turn 9.996 into 10.0, and the result stays (10, 5) instead of becoming (1, 6),
    // so callers can receive an unnormalized value.
    const BigDouble up = BigDoubleExt::RoundVisible(BigDouble(9.996, 5), 3);
    EXPECT_EQ(up.Mantissa(), 10.0);
    EXPECT_EQ(up.Exponent(), 5);
    const BigDouble down = BigDoubleExt::RoundVisible(BigDouble(1.23456, 2), 3);
    EXPECT_DOUBLE_EQ(down.Mantissa(), 1.23);
    EXPECT_EQ(down.Exponent(), 2);
    const BigDouble negative = BigDoubleExt::RoundVisible(BigDouble(-4.449, 7), 2);
    EXPECT_DOUBLE_EQ(negative.Mantissa(), -4.4);
    EXPECT_EQ(negative.Exponent(), 7);
}

TEST(BigDoubleExtTest, RoundVisibleRefusesCountsOutsideTheDigitsOfADouble) {
    // 0 and 18 sit just outside the accepted range; the int limits catch arithmetic on the count
    // that would overflow.
    for (const int count : {std::numeric_limits<int>::min(), -1, 0, 18, std::numeric_limits<int>::max()}) {
        EXPECT_THROW(BigDoubleExt::RoundVisible(BigDouble(1.5, 3), count), Platform::ArgumentOutOfRangeError) << count;
    }
    EXPECT_DOUBLE_EQ(BigDoubleExt::RoundVisible(BigDouble(1.5, 3), 1).Mantissa(), 2.0);
    EXPECT_NO_THROW(BigDoubleExt::RoundVisible(BigDouble(1.2345678901234567, 3), 17));
}

}  // namespace
}  // namespace Scripts::Utils::MathUtils
