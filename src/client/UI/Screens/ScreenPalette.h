#pragma once

// ScreenPalette: the colours the game's screens share, and the type names their style tables use.
// A screen's style table derives from it and adds its own sizes, labels and colours.

#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens {

struct ScreenPalette {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    using LabelStyle = Platform::Ui::LabelStyle;
    using Alignment = Platform::Ui::Alignment;
    using TextOverflow = Platform::Ui::TextOverflow;

    static constexpr Color Background = Color::Rgba(0x1E2230FF);
    static constexpr Color Panel = Color::Rgba(0x2B3145FF);
    static constexpr Color Cell = Color::Rgba(0x3A4160FF);
    static constexpr Color Gold = Color::Rgba(0xF2C14EFF);
    static constexpr Color Green = Color::Rgba(0x3FA34DFF);
    static constexpr Color Grey = Color::Rgba(0x5A5F6EFF);
    static constexpr Color TextColor = Color::Rgba(0xF4E9D2FF);
    static constexpr Color DarkText = Color::Rgba(0x2B3145FF);
};

}  // namespace UI::Screens
