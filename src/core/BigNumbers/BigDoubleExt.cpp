#include "BigNumbers/BigDoubleExt.h"

#include <cmath>

#include "errors/Error.h"

namespace Scripts::Utils::MathUtils {

BigDouble BigDoubleExt::RoundVisible(BigDouble value, int visibleCount) {
    if (visibleCount < 1 || visibleCount > BigDouble::MaxSignificantDigits) {
        throw Platform::ArgumentOutOfRangeError(
            fmt::format("The number of visible digits must be between 1 and {}, not {}.", BigDouble::MaxSignificantDigits, visibleCount));
    }
    // The scale is computed in single precision, as the digit count comes from display code.
    const auto scale = static_cast<double>(static_cast<float>(std::pow(10.0, visibleCount - 1)));
    const BigDouble rounded = BigDouble::Round(BigDouble(value.Mantissa() * scale));
    const double mantissa = (rounded * BigDouble(std::pow(10.0, 1 - visibleCount))).ToDouble();
    return {mantissa, value.Exponent()};
}

}  // namespace Scripts::Utils::MathUtils
