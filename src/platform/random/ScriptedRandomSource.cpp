/*
 * Plays back scripted numbers in place of random draws. The operations share one queue: Take
 * removes the front value, and the caller then checks it against its own range, so a refused value
 * is already used up when the error is thrown.
 */
#include "random/ScriptedRandomSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "errors/Error.h"

namespace Platform {

namespace {

[[noreturn]] void ThrowOutOfRange(double value, const std::string& range) {
    throw InvalidOperationError(fmt::format("The scripted random value {} is outside {}.", value, range));
}

}  // namespace

double ScriptedRandomSource::Take() {
    if (_values.empty()) throw InvalidOperationError("The random script has run out of values.");
    const double value = _values.front();
    _values.pop_front();
    return value;
}

float ScriptedRandomSource::Value() {
    const double value = Take();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0 && value <= 1)) ThrowOutOfRange(value, "[0, 1]");
    return static_cast<float>(value);
}

float ScriptedRandomSource::Range(float min, float max) {
    const double value = Take();
    const float result = static_cast<float>(value);
    // Compares after narrowing: a scripted 0.1 is slightly below 0.1f as a double, yet matches
    // that bound as a float.
    if (!(result >= std::min(min, max) && result <= std::max(min, max)))
        ThrowOutOfRange(value, fmt::format("[{}, {}]", min, max));
    return result;
}

int ScriptedRandomSource::Range(int min, int max) {
    if (min >= max) return min;
    const double value = Take();
    // For (0, 5) a 4 passes while 5 and 2.5 are refused.
    if (!(value >= min && value < max && std::floor(value) == value))
        ThrowOutOfRange(value, fmt::format("the whole numbers of [{}, {})", min, max));
    return static_cast<int>(value);
}

}  // namespace Platform
