#pragma once

// The production screen's layout numbers (1080 x 1920 units), top to bottom: room for the top bar,
// the buy-amount and boost panel, the industry tabs, the generator list with the air-drop lane over its top, the
// rank progress, the mission rows, and room for the tab bar at the bottom.

#include "UI/Screens/ScreenPalette.h"
#include "ui/Builders.h"

namespace UI::Screens::ProductionScreen {

struct ProductionScreenStyle : ScreenPalette {
    static constexpr float Margin = 20.0f;
    static constexpr float TopInset = 130.0f;     // the top bar's room
    static constexpr float BottomInset = 200.0f;  // the tab bar's room

    // Upper panel.
    static constexpr float PanelHeight = 140.0f;
    static constexpr Vector2 PanelButton{300.0f, 100.0f};
    static constexpr Vector2 BoostHint{380.0f, 96.0f};
    static constexpr Vector2 LockedHint{460.0f, 96.0f};
    static constexpr Color Orange = Color::Rgba(0xD9822BFF);
    static constexpr Color Hint = Color::Rgba(0x3D4456FF);

    // Industry tabs.
    static constexpr float TabsHeight = 170.0f;
    static constexpr Vector2 Tab{200.0f, 150.0f};
    static constexpr Vector2 TabIcon{84.0f, 84.0f};
    static constexpr Vector2 Badge{44.0f, 44.0f};
    static constexpr Color Selected = Color::Rgba(0x4A5578FF);
    static constexpr Color Red = Color::Rgba(0xE0584AFF);

    // Generator list and the air-drop lane.
    static constexpr float ListTop = TopInset + PanelHeight + TabsHeight;
    static constexpr float ListSpacing = 16.0f;
    static constexpr float LaneHeight = 160.0f;
    static constexpr Vector2 Marker{220.0f, 140.0f};

    // Unlock panel.
    static constexpr Color Shade = Color::Rgba(0x15171DE6);
    static constexpr Vector2 UnlockIcon{200.0f, 200.0f};
    static constexpr Vector2 UnlockButton{520.0f, 120.0f};

    // Rank progress and missions.
    static constexpr float MissionsHeight = 250.0f;
    static constexpr float RankHeight = 100.0f;
    static constexpr float ListBottom = BottomInset + MissionsHeight + RankHeight + 10.0f;
    static constexpr Vector2 Mission{330.0f, 220.0f};
    static constexpr Vector2 MissionIcon{72.0f, 72.0f};
    static constexpr Vector2 MissionBar{290.0f, 40.0f};
    static constexpr Color Completed = Color::Rgba(0x2F6B3AFF);
    static constexpr Vector2 RankUp{240.0f, 84.0f};
    static constexpr int RankSegments = 7;

    static inline const LabelStyle Button{40.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle HintText{32.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
    static inline const LabelStyle Amount{32.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle BadgeText{26.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle Price{56.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle Description{30.0f, TextColor, Alignment::UpperLeft, true, TextOverflow::Shrink};
    static inline const LabelStyle Progress{28.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle Rank{40.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle Flag{38.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
};

}  // namespace UI::Screens::ProductionScreen
