/*
 * Converts between bytes and Base64 text by packing three bytes, or four 6-bit digits, into one
 * 24-bit number. Both directions use the same alphabet, from which the decoding table is built at
 * compile time.
 */
#include "text/Base64.h"

#include <array>

#include "errors/Error.h"

namespace Platform::Text {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks a character outside the alphabet; 0 cannot, as it is the value of 'A'.
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto Decoding = DecodeTable();

[[noreturn]] void Refuse(const std::string& why) { throw FormatError("Invalid Base64 text: " + why); }

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += Alphabet[(n >> 6) & 63];
        text += Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" alone gives 19 and 16, then two '=', so "TQ==".
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
        text += Alphabet[(n >> 18) & 63];
        text += Alphabet[(n >> 12) & 63];
        text += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    return ToBase64(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) Refuse("its length " + std::to_string(text.size()) + " is not a multiple of 4");
    std::size_t padding = 0;
    // The length is a multiple of four here, so a text that is not empty has a character before
    // its last.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<std::uint8_t> bytes;
    // "TQ==" reserves 4 / 4 * 3 - 2 = 1 byte.
    bytes.reserve(text.size() / 4 * 3 - padding);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            n <<= 6;
            // Counted padding only shifts in zeros. Any other '=' reaches the table, where it is
            // -1, and is refused.
            if (j >= digits) continue;
            const char c = text[i + j];
            const std::int8_t value = Decoding[static_cast<unsigned char>(c)];
            if (value < 0) Refuse("bad character at " + std::to_string(i + j));
            n |= static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(n >> 16));
        // Two digits carry one byte, three carry two and four carry three.
        if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(n >> 8));
        if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(n));
    }
    return bytes;
}

}  // namespace Platform::Text
