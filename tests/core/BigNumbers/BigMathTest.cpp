#include <gtest/gtest.h>

#include <cmath>

#include "BigNumbers/BigMath.h"

namespace Scripts::Utils::MathUtils {
namespace {

TEST(BigMathTest, SeriesClosedForms) {
    // Prices 1, 2, 4, 8, ...: three items cost 7, and 10 buys three.
    EXPECT_NEAR(BigMath::SumGeometricSeries(3, 1, 2, 0).ToDouble(), 7.0, 1e-12);
    EXPECT_NEAR(BigMath::SumGeometricSeries(2, 1, 2, 3).ToDouble(), 24.0, 1e-12);
    EXPECT_EQ(BigMath::AffordGeometricSeries(10, 1, 2, 0).ToDouble(), 3.0);
    // Prices 1, 2, 3, 4, ...: four items cost 10, and 12 buys four.
    EXPECT_NEAR(BigMath::SumArithmeticSeries(4, 1, 1, 0).ToDouble(), 10.0, 1e-12);
    EXPECT_EQ(BigMath::AffordArithmeticSeries(12, 1, 1, 0).ToDouble(), 4.0);
    EXPECT_NEAR(BigMath::EfficiencyOfPurchase(100, 10, 5).ToDouble(), 30.0, 1e-12);
}

TEST(BigMathTest, RandomValuesStayInTheirRange) {
    int zeros = 0;
    for (int i = 0; i < 2000; ++i) {
        const BigDouble value = BigMath::RandomBigDouble(50);
        if (value.Mantissa() == 0) {
            ++zeros;
            continue;
        }
        EXPECT_GE(std::fabs(value.Mantissa()), 1.0);
        EXPECT_LT(std::fabs(value.Mantissa()), 10.0);
        // Exponents lie in [-50, 50): a mantissa rounded up to 10 moves one higher, one below 1 lower.
        EXPECT_GE(value.Exponent(), -70);
        EXPECT_LE(value.Exponent(), 50);
    }
    EXPECT_GT(zeros, 40);   // about one in 20
    EXPECT_LT(zeros, 200);
}

}  // namespace
}  // namespace Scripts::Utils::MathUtils
