#pragma once

// An exact decimal number: a 96-bit unsigned coefficient and a scale of 0..28 decimal places,
// value = coefficient / 10^scale. Only what the old random generator needs: products that stay
// exact, equality of the value and the text with every place of the scale.

#include <cstdint>
#include <string>

namespace Logic::Utilities {

class Decimal final {
public:
    static constexpr int MaxScale = 28;

    Decimal() = default;
    // Throws OverflowError when the coefficient needs more than 96 bits or the scale is not 0..28.
    Decimal(unsigned __int128 coefficient, int scale);
    static Decimal FromUInt32(std::uint32_t value) { return Decimal(value, 0); }

    unsigned __int128 Coefficient() const { return _coefficient; }
    int Scale() const { return _scale; }
    double ToDouble() const;

    // The exact product; OverflowError when it does not fit (no rounding).
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Equal values, whatever their scales (1.0 == 1.00).
    friend bool operator==(const Decimal& a, const Decimal& b);

    // "0.00000000023283064365387": every place of the scale, trailing zeros kept.
    std::string ToString() const;

private:
    unsigned __int128 _coefficient = 0;
    int _scale = 0;
};

}  // namespace Logic::Utilities
