/*
 * Converts colours between hex text and float channels through 8-bit values, so a channel that is
 * no multiple of 1/255 comes back rounded from ToHex and Parse.
 */
#include "ui/Color.h"

#include <algorithm>
#include <cmath>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Platform::Ui {

namespace {

// Clamps before scaling, so 1.5 gives 255 and not a value too large for two hex digits; 0.5 gives
// 127.5, which rounds to 128.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Color::Parse(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    if (digits.size() != 6 && digits.size() != 8) throw FormatError("'" + std::string(text) + "' is not a colour");
    std::uint32_t value = 0;
    for (char c : digits) {
        int digit = Text::HexDigitValue(c);
        if (digit < 0) throw FormatError("'" + std::string(text) + "' is not a colour");
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha, so an opaque one is appended: FF8000 becomes 0xFF8000FF.
    if (digits.size() == 6) value = value << 8 | 0xFF;
    return Rgba(value);
}

std::string Color::ToHex() const {
    std::string text = "#";
    for (float channel : {R, G, B, A}) {
        int value = Channel(channel);
        text += Text::HexDigit(value >> 4, true);
        text += Text::HexDigit(value & 0xF, true);
    }
    return text;
}

}  // namespace Platform::Ui
