#pragma once

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks). Decoding is strict: a length
// that is not a multiple of four, a character outside the alphabet, or padding anywhere but at the
// end is a FormatError. Sizes are worked out from the input's size before anything is allocated.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Text {

std::string ToBase64(std::span<const std::uint8_t> bytes);
std::string ToBase64(std::string_view bytes);

// The bytes of the text; FormatError "Invalid Base64 text: ..." for text that is not Base64.
std::vector<std::uint8_t> FromBase64(std::string_view text);

}  // namespace Platform::Text
