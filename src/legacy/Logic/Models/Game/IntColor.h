#pragma once

// A colour packed as 0xRRGGBB in an int (bits above 23 are ignored).

#include <cstdint>
#include <string>

#include "Utils/Color.h"

namespace Logic::Models::Game {

struct IntColor {
    std::int32_t R = 0, G = 0, B = 0;

    IntColor() = default;
    IntColor(std::int32_t packed)  // NOLINT(google-explicit-constructor): the old config converts freely
        : R((packed >> 16) & 0xFF), G((packed >> 8) & 0xFF), B(packed & 0xFF) {}
    IntColor(std::int32_t r, std::int32_t g, std::int32_t b) : R(r), G(g), B(b) {}
    // Each channel times 255, truncated, low 8 bits kept.
    static IntColor FromColor(const Util::Color& c);

    Util::Color ToColor() const;
    // "#RRGGBBFF".
    std::string ToString() const;
};

}  // namespace Logic::Models::Game
