#pragma once

#include "BigNumbers/BigDouble.h"

namespace Scripts::Utils::MathUtils {

class BigDoubleExt final {
public:
    // The mantissa rounded to visibleCount significant digits, the exponent kept. The result is not
    // normalized: 9.996 at 3 digits is (10.0, exponent), not (1.0, exponent + 1). A count outside
    // 1..17 is an ArgumentOutOfRangeError.
    static BigDouble RoundVisible(BigDouble value, int visibleCount);
};

}  // namespace Scripts::Utils::MathUtils
