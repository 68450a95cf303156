#pragma once

// Invariant text of values and forgiving parses that fall back to a default.

#include <concepts>
#include <string>
#include <string_view>

#include "text/NumberText.h"

namespace Util {

class StringUtil final {
public:
    StringUtil() = delete;

    // Integers in decimal, floats with 7 and doubles with 15 significant digits, booleans as
    // "True"/"False", text as it is.
    template <typename T>
    static std::string ToStringInvariant(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::integral<T>) {
            return std::to_string(value);
        } else if constexpr (std::same_as<T, float>) {
            return Platform::Text::FormatGeneral(value, 7);
        } else if constexpr (std::floating_point<T>) {
            return Platform::Text::FormatGeneral(static_cast<double>(value), 15);
        } else {
            return std::string(std::string_view(value));
        }
    }

    static int ParseInt(std::string_view s, int defaultValue);
    // "true" or "false" in any case.
    static bool ParseBool(std::string_view s, bool defaultValue);
    // Signs, a point, an exponent and ',' digit groups are accepted; a value beyond float's range
    // gives the default.
    static float ParseFloat(std::string_view s, float defaultValue);
};

}  // namespace Util
