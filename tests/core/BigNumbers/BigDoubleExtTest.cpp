#include <gtest/gtest.h>

#include "BigNumbers/BigDoubleExt.h"

namespace Scritps::Utils::MathUtils {
namespace {

TEST(BigDoubleExtTest, RoundVisibleKeepsTheExponentAndAMantissaOfTen) {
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

}  // namespace
}  // namespace Scritps::Utils::MathUtils
