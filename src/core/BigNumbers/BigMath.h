#pragma once

// Series helpers over big numbers: random values for tests and tools, and the closed forms of geometric
// and arithmetic price series.

#include "BigNumbers/BigDouble.h"

namespace Scripts::Utils::MathUtils {

class BigMath final {
public:
    // Zero one time in 20; otherwise a mantissa uniform in [0, 10) (a whole number one time in 10) with
    // a random sign, and an exponent uniform in [-absMaxExponent, absMaxExponent).
    static BigDouble RandomBigDouble(double absMaxExponent);

    // How many items of a price series starting at priceStart and growing by the factor priceRatio the
    // resources buy, currentOwned being owned already.
    static BigDouble AffordGeometricSeries(BigDouble resourcesAvailable, BigDouble priceStart, BigDouble priceRatio,
                                           BigDouble currentOwned);
    // The total price of the next numItems items of that series.
    static BigDouble SumGeometricSeries(BigDouble numItems, BigDouble priceStart, BigDouble priceRatio,
                                        BigDouble currentOwned);
    // The same for a price series growing by priceAdd per item.
    static BigDouble AffordArithmeticSeries(BigDouble resourcesAvailable, BigDouble priceStart, BigDouble priceAdd,
                                            BigDouble currentOwned);
    static BigDouble SumArithmeticSeries(BigDouble numItems, BigDouble priceStart, BigDouble priceAdd,
                                         BigDouble currentOwned);
    // Seconds to earn back a purchase's cost at the current rate plus seconds at the added rate.
    static BigDouble EfficiencyOfPurchase(BigDouble cost, BigDouble currentRpS, BigDouble deltaRpS);
};

}  // namespace Scripts::Utils::MathUtils
