/*
 * Makes UUID texts from random bytes and checks the shape of given ones, whatever their version.
 */
#include "services/Uuid.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <random>

#include "text/NumberText.h"

namespace Platform::Services {

std::string NewUuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        // Splits each 32-bit word into four bytes, lowest first.
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    // Fixes the top two bits, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant

    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes land at text positions 8, 13, 18 and 23, where IsUuid expects
        // them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Text::HexDigit(bytes[i] >> 4));
        text.push_back(Text::HexDigit(bytes[i] & 0x0F));
    }
    return text;
}

bool IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: isxdigit is undefined for a negative char.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace Platform::Services
