#pragma once

// The amount type of the old state and config: a live BigDouble plus the stored (mantissa,
// exponent) pair that the old codec writes and reads. Every operation works on the live value; the
// pair only changes through construction, Save and Initialize. Operators never change an operand.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BigNumbers/BigDouble.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Game {

using Scripts::Utils::MathUtils::BigDouble;

// A double as a 32-bit count: truncated toward zero, NaN gives 0, anything past the int32 range
// gives its min or max. Every double-to-count conversion of the old rules goes through it.
std::int32_t SaturatingInt32(double value) noexcept;
// The same for 64-bit counts (the int64 max is not a double: 2^63 and above give the max).
std::int64_t SaturatingInt64(double value) noexcept;

class BigNumber final : public Protobuf::ProtoObject {
public:
    BigNumber() = default;
    BigNumber(int n);        // NOLINT(google-explicit-constructor): amounts mix freely with ints
    BigNumber(BigDouble v);  // NOLINT(google-explicit-constructor): kept unnormalized
    // A floating-point amount keeps its fraction (without this, 1.5 would convert to the int 1).
    template <std::floating_point F>
    BigNumber(F v) : BigNumber(BigDouble(static_cast<double>(v))) {}  // NOLINT(google-explicit-constructor)

    const BigDouble& Value() const { return _value; }
    // Replaces the live value only; the stored pair keeps the old one until Save.
    void UpdateValue(BigDouble v) { _value = v; }
    // Reads the stored pair into the live value, unchanged (the codec calls it after a read).
    void Initialize() { _value = BigDouble(_mantissa, _exponent); }
    void Save() {
        _mantissa = _value.Mantissa();
        _exponent = _value.Exponent();
    }

    double StoredMantissa() const { return _mantissa; }
    std::int64_t StoredExponent() const { return _exponent; }

    std::int32_t ToInt() const noexcept { return SaturatingInt32(_value.ToDouble()); }
    float ToFloat() const noexcept { return static_cast<float>(_value.ToDouble()); }
    std::string ToString() const { return _value.ToString(); }

    // Tolerant equality of the live values.
    bool Equals(const BigNumber& other) const { return _value.Equals(other._value); }
    // From the stored pair (so it can differ from what Equals looks at after UpdateValue).
    std::int32_t GetHashCode() const noexcept;

    friend BigNumber operator-(const BigNumber& a) { return BigNumber(-a._value); }
    friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return BigNumber(a._value + b._value); }
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return BigNumber(a._value - b._value); }
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b) { return BigNumber(a._value * b._value); }
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b) { return BigNumber(a._value / b._value); }

    // Text with letter suffixes (150M, 2,5B, 1AA, 1.5E+20); nullptr for an empty text, FormatError
    // for a text that is not a number or whose single-letter suffix is not M, B or T.
    static std::shared_ptr<BigNumber> Parse(std::string_view text);

    static BigDouble Lerp(const BigNumber& a, const BigNumber& b, double t) { return Lerp(a._value, b._value, t); }
    static BigDouble Lerp(BigDouble a, BigDouble b, double t) { return a + (b - a) * BigDouble(t); }
    static BigDouble Lerp(BigDouble a, BigDouble b, float t) { return Lerp(a, b, static_cast<double>(t)); }

    // The members the codec reads and writes, under these names.
    double _mantissa = 0.0;
    std::int64_t _exponent = 0;

private:
    BigDouble _value;
};

using BigNumberPtr = std::shared_ptr<BigNumber>;

// Comparisons of possibly missing numbers: == holds for two missing, ordering is false whenever one
// is missing. Max/Min return one of the operands itself, b on a tie or a missing operand.
bool Equal(const BigNumberPtr& a, const BigNumberPtr& b);
inline bool NotEqual(const BigNumberPtr& a, const BigNumberPtr& b) { return !Equal(a, b); }
bool Less(const BigNumberPtr& a, const BigNumberPtr& b);
bool Greater(const BigNumberPtr& a, const BigNumberPtr& b);
bool LessOrEqual(const BigNumberPtr& a, const BigNumberPtr& b);
bool GreaterOrEqual(const BigNumberPtr& a, const BigNumberPtr& b);
const BigNumberPtr& Max(const BigNumberPtr& a, const BigNumberPtr& b);
const BigNumberPtr& Min(const BigNumberPtr& a, const BigNumberPtr& b);

}  // namespace Logic::Game
