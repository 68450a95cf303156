#pragma once

// UTF-8 well-formedness (RFC 3629): no overlong forms, no encoded surrogates, nothing past U+10FFFF.

#include <cstddef>
#include <string_view>

namespace Platform::Text {

// The length of the well-formed UTF-8 sequence that starts at `at` in `text`, 0 when it is
// ill-formed (cut, overlong, a surrogate, past U+10FFFF, a stray continuation byte).
constexpr std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const std::size_t left = text.size() - at;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[at + i])); };
    const auto in = [&](std::size_t i, unsigned lo, unsigned hi) { return i < left && byte(i) >= lo && byte(i) <= hi; };
    const unsigned first = byte(0);
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const unsigned lo = first == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = first == 0xED ? 0x9F : 0xBF;
        return in(1, lo, hi) && in(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const unsigned lo = first == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = first == 0xF4 ? 0x8F : 0xBF;
        return in(1, lo, hi) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// The offset of the first ill-formed sequence, or npos when the whole text is well-formed.
constexpr std::size_t FindInvalidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

}  // namespace Platform::Text
