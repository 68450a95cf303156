#pragma once

// Colours as six hexadecimal digits "RRGGBB" (no '#', no alpha).

#include <string>
#include <string_view>

#include "Utils/Color.h"

namespace Util {

class ColorUtils final {
public:
    ColorUtils() = delete;

    // Reads the first six characters as red, green and blue bytes, each divided by 255; alpha 1.
    // Fewer than six characters or a non-hexadecimal digit is a FormatError.
    static Color Parse(std::string_view color);
    // Red, green and blue times 255, cut to a byte (clamped to 0..255), as upper-case digits.
    static std::string ToHex(const Color& c);
};

}  // namespace Util
