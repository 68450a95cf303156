/*
 * Parses text into an int, a bool or a float and gives the caller's default when the text doesn't
 * fit.
 */
#include "Utils/StringUtil.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Util {

int StringUtil::ParseInt(std::string_view s, int defaultValue) {
    return Platform::Text::TryParseInt32(s).value_or(defaultValue);
}

bool StringUtil::ParseBool(std::string_view s, bool defaultValue) {
    // Lowercases s but not word, so word must be in lower case: "TRUE" matches, " true" doesn't.
    auto equals = [s](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return defaultValue;
}

float StringUtil::ParseFloat(std::string_view s, float defaultValue) {
    const auto parsed = Platform::Text::TryParseDouble(s, Platform::Text::GroupSeparators::Allowed);
    if (!parsed) return defaultValue;
    const double value = *parsed;
    // Tested before the narrowing cast; a parsed infinity or NaN passes through to the result.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(value);
}

}  // namespace Util
