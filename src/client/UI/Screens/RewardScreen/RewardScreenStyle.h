/*
 * Holds constants and shared widget styles only, with no behaviour. Positive y points up. Many
 * offsets depend on the sizes of their neighbours, so a changed size usually means moving the
 * elements above and below it as well. The styles are inline, so every source that includes them
 * uses the same objects.
 */
#pragma once

// The reward screen's layout numbers (UI units of the 1080 x 1920 canvas; positions from its
// centre) and colours, used by its template.

#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::RewardScreen {

struct RewardScreenStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    // The last byte is the alpha: 0xF0 of 0xFF is about 94 %, so the game stays faintly visible
    // beneath.
    static constexpr Color Dim = Color::Rgba(0x10131CF0);
    static constexpr float BackgroundIn = 0.25f;   // seconds
    static constexpr float BackgroundOut = 0.25f;
    static constexpr float StateIn = 0.3f;
    // Also the length of the rank-up view's "Hide" state, which completes 0.1 s early, here after
    // 0.15 s; keep it above that lead.
    static constexpr float StateOut = 0.25f;
    static constexpr float PreviewIn = 0.25f;
    static constexpr float PreviewOut = 0.2f;

    // Buttons along the bottom
    static constexpr Vector2 ButtonSize{480.0f, 130.0f};
    static constexpr Vector2 SecondButtonSize{480.0f, 110.0f};
    static constexpr float ButtonY = -700.0f;
    // The first button spans y -635 to -765 and this one -795 to -905, which leaves 30 between
    // them and 55 to the canvas's lower edge at -960.
    static constexpr float SecondButtonY = -850.0f;
    inline static const Platform::Ui::ButtonStyle Continue{
        "button", Color::Rgba(0x4CAF50FF),
        {48.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false, Platform::Ui::TextOverflow::Shrink},
        Platform::Ui::Padding::All(12.0f)};
    inline static const Platform::Ui::ButtonStyle Fast{
        "button", Color::Rgba(0x3D8BD9FF),
        {40.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false, Platform::Ui::TextOverflow::Shrink},
        Platform::Ui::Padding::All(12.0f)};

    // Texts
    inline static const Platform::Ui::LabelStyle Title{64.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                       false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Amount{52.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                        false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Body{36.0f, Color::Rgba(0xC9CED8FF), Platform::Ui::Alignment::UpperCenter,
                                                      true, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Stat{40.0f, Color::Rgba(0x8BE08FFF), Platform::Ui::Alignment::MiddleLeft,
                                                      false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Small{34.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                       false, Platform::Ui::TextOverflow::Shrink};

    // Chest
    // Each half is a 2:1 picture (its sprite keeps its proportions): the two meet at y 60.
    static constexpr Vector2 ChestHalf{520.0f, 260.0f};
    // Half of the picture's height is 130, so the seam is at 190 - 130 = 60 from above and at -70
    // + 130 = 60 from below.
    static constexpr float ChestTopY = 190.0f;
    static constexpr float ChestBottomY = -70.0f;

    // Item
    static constexpr Vector2 Ribbon{620.0f, 96.0f};
    static constexpr float RibbonY = 760.0f;
    static constexpr Vector2 NameSize{960.0f, 100.0f};
    static constexpr float NameY = 640.0f;
    static constexpr float CardScale = 1.3f;
    // A 300 x 420 card at scale 1.3 is 546 high and spans y 7 to 553, between the name's lower
    // edge at 590 and the amount's upper edge at -5.
    static constexpr float CardY = 280.0f;
    static constexpr Vector2 CardAmountSize{400.0f, 70.0f};
    static constexpr float CardAmountY = -40.0f;
    static constexpr float StatsY = -140.0f;
    static constexpr Vector2 StatIcon{64.0f, 64.0f};
    static constexpr Vector2 StatLabel{280.0f, 64.0f};
    static constexpr Vector2 ProgressSize{640.0f, 56.0f};
    static constexpr float ProgressY = -240.0f;
    inline static const Platform::Ui::BarStyle Progress{"bar_back", Color::Rgba(0x14161CFF), "bar_fill", Color::Rgba(0x4CAF50FF)};
    static constexpr Vector2 ItemIcon{380.0f, 380.0f};
    static constexpr float ItemIconY = 280.0f;
    static constexpr float ItemAmountY = 20.0f;
    static constexpr Vector2 DescSize{920.0f, 200.0f};
    // Spans y -320 to -520, below the progress bar, which ends at -268, and above the button,
    // which starts at -635.
    static constexpr float DescY = -420.0f;

    // Summary
    static constexpr int Cells = 9;
    // Exceeds Cell by 80 across and 60 down, which is the gap between neighbours one step apart.
    static constexpr Vector2 Spacing{320.0f, 400.0f};
    static constexpr Vector2 Cell{240.0f, 340.0f};
    static constexpr float CellCardScale = 0.7f;
    static constexpr Vector2 CellIcon{200.0f, 200.0f};
    static constexpr Vector2 CellLabel{240.0f, 60.0f};
    static constexpr float FlyFromY = -1200.0f;
    static constexpr float FlyToY = 1200.0f;

    // Rank-up
    static constexpr int PreviewSlots = 6;
    static constexpr Vector2 Avatar{360.0f, 360.0f};
    static constexpr float AvatarY = 560.0f;
    static constexpr float RankNameY = 320.0f;
    static constexpr float UnlocksY = 190.0f;
    static constexpr float PreviewScale = 0.6f;
    // A preview card is 180 x 252 at scale 0.6, so this step leaves gaps of 120 and 38. The second
    // row ends at y -290 - 126 = -416, well above the button.
    static constexpr Vector2 PreviewSpacing{300.0f, 290.0f};
    static constexpr float PreviewTopY = 0.0f;
};

}  // namespace UI::Screens::RewardScreen
