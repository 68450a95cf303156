/*
 * Compile-time constants that the old reward screen's template reads while it builds its nodes, so
 * a change here moves or recolours that screen without touching the builder. Positions are centre
 * offsets with Y growing upwards, so negative values lie in the lower half. The top and bottom
 * edges of the 1920 layout are at 960 and -960.
 */
#pragma once

// RewardScreenViewStyle: the layout numbers and colours of the old reward screen (positions from
// the screen's centre, 1080 x 1920).

#include "UI/Screens/ScreenPalette.h"
#include "ui/Builders.h"

namespace UI::Screens::Old {

// The base supplies Green, Gold and TextColor used below, and the Panel colour that the template
// reads through this type.
struct RewardScreenViewStyle : ScreenPalette {
    static constexpr Color Dim = Color::Rgba(0x10131CF0);
    static constexpr float BackgroundIn = 0.25f;  // seconds
    static constexpr float BackgroundOut = 0.25f;
    static constexpr float StateIn = 0.3f;
    static constexpr float StateOut = 0.25f;

    static constexpr Vector2 ButtonSize{480.0f, 130.0f};
    static constexpr float ButtonY = -700.0f;
    // Clears the first button: that one spans -765 to -635 and this one -915 to -785, which leaves
    // 20 between them.
    static constexpr float SecondButtonY = -850.0f;
    static constexpr Vector2 SmallButtonSize{360.0f, 110.0f};
    static constexpr LabelStyle ButtonLabel{48.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Color ContinueColor = Green;
    static constexpr Color FastColor = Color::Rgba(0x3D8BD9FF);

    static constexpr Vector2 ChestIcon{520.0f, 520.0f};
    static constexpr float ChestY = 100.0f;
    static constexpr const char* ChestSprite = "iron_chest_closed";
    static constexpr Vector2 ItemIcon{380.0f, 380.0f};
    static constexpr float ItemY = 200.0f;
    static constexpr const char* ItemSprite = "crowns";

    static constexpr Vector2 RankIcon{360.0f, 360.0f};
    static constexpr float RankY = 250.0f;
    static constexpr Vector2 LineSize{900.0f, 100.0f};
    static constexpr float RankLabelY = 560.0f;
    // The 100-high line spans -70 to 30, under the rank icon, whose lower edge is at 250 - 180 =
    // 70.
    static constexpr float RankNameY = -20.0f;
    static constexpr float MoreY = -160.0f;
    static constexpr LabelStyle Title{64.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Body{44.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};

    // The researcher-upgrade panel.
    static constexpr Vector2 UpgradePanel{900.0f, 900.0f};
    static constexpr Vector2 UpgradeIcon{260.0f, 260.0f};
    static constexpr Vector2 StatIcon{80.0f, 80.0f};
    static constexpr Vector2 ValueSize{500.0f, 100.0f};
    static constexpr LabelStyle Value{72.0f, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr Color UpdatedValue = Color::Rgba(0x7CE05AFF);
    static constexpr float FadeTime = 0.3f;
    static constexpr float CountUpTime = 1.0f;

    // The summary: where its cells fly from and to.
    static constexpr float FlyFromY = -1200.0f;
    // Both ends lie 240 beyond the half-height of 960, so cells start and finish outside the
    // layout.
    static constexpr float FlyToY = 1200.0f;
};

}  // namespace UI::Screens::Old
