/*
 * Random big numbers and closed forms for price series, each computed in constant time with no
 * loop over items. The Afford functions invert the matching Sum functions: they solve the sum for
 * the item count and floor it to whole items. All four first shift the start price by
 * currentOwned.
 */
#include "BigNumbers/BigMath.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Scripts::Utils::MathUtils {
namespace {

// A uniform double in [0, 1) from the generator made on first use.
double NextDouble() {
    // Seeded once and shared by all later calls, so the sequence differs from run to run.
    static std::mt19937_64 generator{std::random_device{}()};
    return std::generate_canonical<double, 53>(generator);
}

}  // namespace

BigDouble BigMath::RandomBigDouble(double absMaxExponent) {
    if (NextDouble() * 20 < 1) {
        return BigDouble::Normalize(0, 0);
    }
    double mantissa = NextDouble() * 10;
    if (NextDouble() * 10 < 1) {
        mantissa = std::nearbyint(mantissa);
    }
    if (NextDouble() < 0.5) {
        mantissa = -mantissa;
    }
    // With absMaxExponent 5, a draw of 0.99 gives floor(9.9) - 5 = 4, so the upper bound is not
    // reached.
    const double exponent = std::floor(NextDouble() * absMaxExponent * 2) - absMaxExponent;
    // The clamp keeps the cast within int64 range for a huge absMaxExponent.
    return BigDouble::Normalize(mantissa, static_cast<std::int64_t>(std::clamp(exponent, -0x1p62, 0x1p62)));
}

BigDouble BigMath::AffordGeometricSeries(BigDouble resourcesAvailable, BigDouble priceStart, BigDouble priceRatio,
                                         BigDouble currentOwned) {
    const BigDouble actualStart = priceStart * BigDouble::Pow(priceRatio, currentOwned);
    // priceRatio must not be 1, since its logarithm is the divisor. Start 10, ratio 2 and
    // resources 75 give log(8.5) / log(2) = 3.09, so 3 items (10 + 20 + 40 = 70).
    return BigDouble::Floor(BigDouble::Log10(resourcesAvailable / actualStart * (priceRatio - BigDouble(1.0)) + BigDouble(1.0)) /
                            BigDouble::Log10(priceRatio));
}

BigDouble BigMath::SumGeometricSeries(BigDouble numItems, BigDouble priceStart, BigDouble priceRatio,
                                      BigDouble currentOwned) {
    return priceStart * BigDouble::Pow(priceRatio, currentOwned) * (BigDouble(1.0) - BigDouble::Pow(priceRatio, numItems)) /
           (BigDouble(1.0) - priceRatio);
}

BigDouble BigMath::AffordArithmeticSeries(BigDouble resourcesAvailable, BigDouble priceStart, BigDouble priceAdd,
                                          BigDouble currentOwned) {
    const BigDouble actualStart = priceStart + currentOwned * priceAdd;
    const BigDouble b = actualStart - priceAdd / BigDouble(2.0);
    // The positive root of a quadratic in the item count. Start 10, step 5 and resources 50 give b
    // = 7.5, w = 556.25 and (23.58 - 7.5) / 5 = 3.2, so 3 items.
    const BigDouble w = BigDouble::Pow(b, std::int64_t{2}) + priceAdd * resourcesAvailable * BigDouble(2.0);
    return BigDouble::Floor((BigDouble::Sqrt(w) - b) / priceAdd);
}

BigDouble BigMath::SumArithmeticSeries(BigDouble numItems, BigDouble priceStart, BigDouble priceAdd,
                                       BigDouble currentOwned) {
    const BigDouble actualStart = priceStart + currentOwned * priceAdd;
    return numItems / BigDouble(2.0) * (BigDouble(2.0) * actualStart + (numItems - BigDouble(1.0)) * priceAdd);
}

BigDouble BigMath::EfficiencyOfPurchase(BigDouble cost, BigDouble currentRpS, BigDouble deltaRpS) {
    return cost / currentRpS + cost / deltaRpS;
}

}  // namespace Scripts::Utils::MathUtils
