/*
 * Converts between integer channels and float colours and prints the channels as hex; alpha is not
 * stored, and comes out as fully opaque.
 */
#include "Logic/Models/Game/IntColor.h"

#include <cstdio>

#include "Logic/Game/BigNumber.h"

namespace Logic::Models::Game {

IntColor IntColor::FromColor(const Util::Color& c) {
    // 0.5 gives 127.5 and so 127. The mask wraps rather than clamps: a product of 256 becomes 0.
    auto channel = [](float v) { return Logic::Game::SaturatingInt32(static_cast<double>(v * 255.0F)) & 0xFF; };
    return IntColor(channel(c.R), channel(c.G), channel(c.B));
}

Util::Color IntColor::ToColor() const {
    return Util::Color{static_cast<float>(R) / 255.0F, static_cast<float>(G) / 255.0F, static_cast<float>(B) / 255.0F, 1.0F};
}

std::string IntColor::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02XFF", static_cast<unsigned>(R) & 0xFFu, static_cast<unsigned>(G) & 0xFFu,
                  static_cast<unsigned>(B) & 0xFFu);
    return text;
}

}  // namespace Logic::Models::Game
