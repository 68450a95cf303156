/*
 * Computes levels in a wider type and narrows to int only after a range test, so nothing wraps.
 * Checked is the shared gate for arithmetic and signed input, while unsigned and double input test
 * their own ranges and text relies on ParseInt32. Level::FromJson picks the From function by the
 * kind of token.
 */
#include "TypedEntities/Level.h"

#include <cmath>
#include <limits>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace TypedEntities {

namespace {

[[noreturn]] void ThrowOutOfRange(const std::string& what) {
    throw Platform::OverflowError("Level " + what + " is outside the int range");
}

Level Checked(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        ThrowOutOfRange(std::to_string(value));
    }
    return Level(static_cast<int>(value));
}

}  // namespace

Level Level::Next() const { return Checked(static_cast<std::int64_t>(_value) + 1); }

// Level 0 gives -1 without an error; only the lowest int throws.
int Level::AsIndex() const { return Checked(static_cast<std::int64_t>(_value) - 1).Value(); }

Level operator+(Level a, Level b) { return Checked(static_cast<std::int64_t>(a._value) + b._value); }

Level operator-(Level a, Level b) { return Checked(static_cast<std::int64_t>(a._value) - b._value); }

Level Level::FromInteger(std::int64_t value) { return Checked(value); }

Level Level::FromUnsigned(std::uint64_t value) {
    // Compared as unsigned: a cast to int64 first would turn 2^64 - 1 into -1, which Checked
    // accepts.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ThrowOutOfRange(std::to_string(value));
    return Level(static_cast<int>(value));
}

Level Level::FromDouble(double value) {
    // Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    double rounded = std::round(value);
    // std::round sends halves away from zero, so exact halves are redone: 2.5 / 2 = 1.25 rounds to
    // 1 and doubles to 2.
    if (std::fabs(value - std::trunc(value)) == 0.5) rounded = 2.0 * std::round(value / 2.0);
    // NaN fails both comparisons, so the negated form makes it throw instead of reaching the cast.
    if (!(rounded >= static_cast<double>(std::numeric_limits<int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<int>::max()))) {
        ThrowOutOfRange(Platform::Text::FormatGeneral(value, 15));
    }
    return Level(static_cast<int>(rounded));
}

Level Level::FromText(std::string_view text) {
    // The platform's integer text rules: white space and a sign allowed; FormatError for other text,
    // OverflowError outside the int range.
    return Level(Platform::Text::ParseInt32(text));
}

}  // namespace TypedEntities
