#include "Logic/Utilities/Decimal.h"

#include <algorithm>
#include <cmath>

#include "errors/Error.h"

namespace Logic::Utilities {

namespace {
constexpr unsigned __int128 MaxCoefficient = (static_cast<unsigned __int128>(1) << 96) - 1;
}

Decimal::Decimal(unsigned __int128 coefficient, int scale) : _coefficient(coefficient), _scale(scale) {
    if (coefficient > MaxCoefficient || scale < 0 || scale > MaxScale)
        throw ::Platform::OverflowError("Value was either too large or too small for a Decimal.");
}

double Decimal::ToDouble() const {
    return static_cast<double>(_coefficient) / std::pow(10.0, _scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Both coefficients are below 2^96, so a product that fits in 96 bits is detected without
    // overflowing 128: check against the quotient instead of multiplying first.
    if (a._coefficient != 0 && b._coefficient > MaxCoefficient / a._coefficient)
        throw ::Platform::OverflowError("Value was either too large or too small for a Decimal.");
    return Decimal(a._coefficient * b._coefficient, a._scale + b._scale);
}

bool operator==(const Decimal& a, const Decimal& b) {
    // Bring both to the larger scale; a coefficient that would leave 128 bits on the way cannot
    // equal the other one, which is below 2^96.
    Decimal low = a._scale <= b._scale ? a : b;
    const Decimal& high = a._scale <= b._scale ? b : a;
    unsigned __int128 coefficient = low._coefficient;
    for (int i = low._scale; i < high._scale; ++i) {
        if (coefficient > MaxCoefficient) return false;
        coefficient *= 10;
    }
    return coefficient == high._coefficient;
}

std::string Decimal::ToString() const {
    std::string digits;
    unsigned __int128 rest = _coefficient;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    while (static_cast<int>(digits.size()) <= _scale) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (_scale > 0) digits.insert(digits.end() - _scale, '.');
    return digits;
}

}  // namespace Logic::Utilities
