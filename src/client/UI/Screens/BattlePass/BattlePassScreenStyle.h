#pragma once

// BattlePassScreenStyle: the look of the battle-pass screen, its level rows, quest slots and the
// buy-a-level dialog, in UI units of the 1080 x 1920 canvas.

#include "UI/Screens/ScreenPalette.h"

namespace UI::Screens::BattlePass {

struct BattlePassScreenStyle : ScreenPalette {
    static constexpr Color EliteCell = Color::Rgba(0x4A3A68FF);
    static constexpr Color Cover = Color::Rgba(0x000000A0);

    static constexpr LabelStyle Title{64.0f, Gold, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr LabelStyle Timer{44.0f, TextColor, Alignment::MiddleRight, false, TextOverflow::Shrink};
    static constexpr LabelStyle Badge{72.0f, DarkText, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Body{40.0f, TextColor, Alignment::MiddleLeft, true, TextOverflow::Shrink};
    static constexpr LabelStyle Centered{44.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    // Text on gold: dark, for contrast.
    static constexpr LabelStyle OnGold{44.0f, DarkText, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Color Tab = Color::Rgba(0x4A5A8AFF);
    static constexpr LabelStyle Small{34.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Amount{44.0f, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};

    // Header: title, season timer, level badge, progress, next-level button and the premium block.
    static constexpr float HeaderHeight = 340.0f;
    static constexpr float Margin = 40.0f;
    static constexpr Vector2 TitleSize{600.0f, 80.0f};
    static constexpr Vector2 TimerSize{360.0f, 80.0f};
    static constexpr Vector2 LevelBadgeSize{130.0f, 130.0f};
    static constexpr float LevelBadgeY = -100.0f;
    static constexpr Vector2 ProgressSize{650.0f, 64.0f};
    static constexpr float ProgressX = 200.0f;
    static constexpr float ProgressY = -133.0f;
    static constexpr Vector2 NextLevelSize{130.0f, 90.0f};
    static constexpr float NextLevelY = -120.0f;
    static constexpr Vector2 EliteSize{760.0f, 90.0f};
    static constexpr float EliteBottom = 18.0f;

    // Page tabs under the header.
    static constexpr float TabsY = -352.0f;
    static constexpr Vector2 TabSize{510.0f, 96.0f};
    static constexpr float PageTop = 460.0f;

    // Reward track page: column captions, the scrolled track and the extra reward at the bottom.
    static constexpr float CaptionHeight = 60.0f;
    static constexpr float ExtraHeight = 220.0f;
    static constexpr float TrackSpacing = 14.0f;
    static constexpr float ExtraIcon = 140.0f;
    static constexpr Vector2 ExtraTakeSize{240.0f, 110.0f};

    // One level of the track.
    static constexpr float RowHeight = 220.0f;
    static constexpr Vector2 RowBadgeSize{120.0f, 120.0f};
    static constexpr float CellWidth = 430.0f;
    static constexpr float CellHeight = 200.0f;
    static constexpr float RewardIcon = 120.0f;
    static constexpr Vector2 InfoSize{64.0f, 64.0f};
    static constexpr Vector2 MarkSize{90.0f, 90.0f};

    // One quest slot.
    static constexpr float SlotHeight = 180.0f;
    static constexpr float SlotSpacing = 10.0f;
    static constexpr Vector2 SlotButtonSize{220.0f, 76.0f};
    static constexpr float SlotIcon = 56.0f;

    // Buy-a-level dialog.
    static constexpr Vector2 LevelDialogBadge{200.0f, 200.0f};
    static constexpr float LevelDialogBadgesY = 420.0f;  // the badges' top below the panel's top
    static constexpr float LevelDialogMessageY = 170.0f;
    static constexpr float LevelDialogPriceY = 780.0f;
};

}  // namespace UI::Screens::BattlePass
