/*
 * Supplies compile-time constants for the dialog's layout and colours and holds no state. Part of
 * the colours comes from ScreenPalette and AlertStyle, so a change there also recolours this
 * dialog. The sizes and offsets depend on one another and have to be changed together.
 */
#pragma once

// MissionInfoStyle: the layout numbers and colours of the old mission info dialog.

#include "UI/Screens/Alerts/AlertStyle.h"
#include "UI/Screens/ScreenPalette.h"
#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::MissionInfo {

struct MissionInfoStyle : ScreenPalette {
    static constexpr Color Dim = Alerts::AlertStyle::Dim;
    static constexpr Vector2 PanelSize{900.0f, 1000.0f};
    static constexpr float Margin = 40.0f;
    static constexpr Vector2 CloseSize{110.0f, 110.0f};
    static constexpr LabelStyle Close{64.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 LineSize{760.0f, 80.0f};
    // With LineSize.Y of 80 the header ends at 60 + 80 = 140, before RewardNameY at 180, and the
    // reward name ends at 260, before ProgressY at 300. The 90-high icon ends at 390, before
    // CardsY at 460.
    static constexpr float HeaderY = 60.0f;
    static constexpr LabelStyle Header{60.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float RewardNameY = 180.0f;
    static constexpr LabelStyle Line{42.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float ProgressY = 300.0f;
    static constexpr Vector2 ProgressIcon{90.0f, 90.0f};
    static constexpr Vector2 ProgressTextSize{300.0f, 80.0f};
    // The card labels, one per granted rarity, in a row.
    static constexpr float CardsY = 460.0f;
    static constexpr Vector2 CardsSize{760.0f, 120.0f};
    static constexpr Vector2 CardLabelSize{170.0f, 120.0f};
    // Four labels, one per entry of RarityColors, take 4 * 170 + 3 * 20 = 740 of the row's 760; a
    // fifth would need 930 and not fit.
    static constexpr float CardSpacing = 20.0f;
    static constexpr LabelStyle CardLabel{52.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    // Common, Rare, Epic, Supreme.
    static constexpr Color RarityColors[] = {Color::Rgba(0xC9CED6FF), Color::Rgba(0x4FA3F7FF), Color::Rgba(0xB56CF0FF),
                                             Color::Rgba(0xF5B942FF)};
    static constexpr Vector2 ClaimSize{460.0f, 130.0f};
    static constexpr float ClaimBottom = 60.0f;
    static constexpr LabelStyle ClaimLabel{52.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
};

}  // namespace UI::Screens::MissionInfo
