/*
 * Gives the trade panel's builder its sizes, colours and label styles as constants, with no
 * behaviour or state of its own. The panel's height is worked out from the row count, row height
 * and spacing, so a change to any of these resizes the panel with it.
 */
#pragma once

// The kingdom screen's layout numbers (1080 x 1920 units): the trade panel above the tab bar, its
// header, and eight trade rows.

#include "UI/Screens/ScreenPalette.h"
#include "ui/Builders.h"

namespace UI::Screens::Kingdom {

struct KingdomStyle : ScreenPalette {
    static constexpr int Rows = 8;
    static constexpr float BottomInset = 200.0f;  // the tab bar's room
    static constexpr float HeaderHeight = 150.0f;
    static constexpr Vector2 Row{1040.0f, 120.0f};
    static constexpr float RowSpacing = 10.0f;
    // The header's 150, eight rows of 120 with 10 of spacing each, and 20 more give 150 + 8 * 130
    // + 20 = 1210. Against a height of 1920 less BottomInset, 510 units stay free.
    static constexpr Vector2 PanelSize{1080.0f, HeaderHeight + Rows * (Row.Y + RowSpacing) + 20.0f};

    static constexpr Vector2 SoftIcon{90.0f, 90.0f};
    static constexpr Vector2 ShopButton{220.0f, 100.0f};
    static constexpr Vector2 ShowHideButton{160.0f, 100.0f};
    static constexpr Vector2 TradeIcon{90.0f, 90.0f};
    static constexpr Vector2 SmallIcon{48.0f, 48.0f};
    static constexpr Vector2 Bar{320.0f, 32.0f};
    static constexpr Vector2 TakeButton{200.0f, 90.0f};
    static constexpr Color LockedRow = Color::Rgba(0x23262EFF);

    static inline const LabelStyle Current{48.0f, Gold, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static inline const LabelStyle Button{40.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle Bonus{38.0f, TextColor, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static inline const LabelStyle Target{32.0f, Color::Rgba(0xC8CCD6FF), Alignment::MiddleLeft, false, TextOverflow::Shrink};
};

}  // namespace UI::Screens::Kingdom
