#include "Utils/ColorUtils.h"

#include <cmath>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Util {

namespace {

// The channel times 255, truncated as a byte cast would; out-of-range values are clamped, since
// converting them to a byte is undefined.
unsigned ToByte(float channel) {
    const float scaled = channel * 255.0F;
    if (!(scaled > 0.0F)) return 0;  // also NaN
    if (scaled >= 255.0F) return 255;
    return static_cast<unsigned>(scaled);
}

}  // namespace

Color ColorUtils::Parse(std::string_view color) {
    auto fail = [color] { return Platform::FormatError("Invalid colour \"" + std::string(color) + "\""); };
    if (color.size() < 6) throw fail();
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = Platform::Text::HexDigitValue(color[2 * i]);
        const int low = Platform::Text::HexDigitValue(color[2 * i + 1]);
        if (high < 0 || low < 0) throw fail();
        channels[i] = static_cast<float>(high * 16 + low) / 255.0F;
    }
    return Color{channels[0], channels[1], channels[2], 1.0F};
}

std::string ColorUtils::ToHex(const Color& c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (float channel : {c.R, c.G, c.B}) {
        const unsigned byte = ToByte(channel);
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

}  // namespace Util
