#pragma once

// The top bar and tab bar's layout numbers (1080 x 1920 units): the top bar with the rank crown,
// three currency panels and the settings button; the tab bar of five tabs at the bottom, the
// locked-tab hints above it; the notification banner under the top bar.

#include "UI/Screens/ScreenPalette.h"
#include "ui/Builders.h"

namespace UI::Screens::CommonScreen {

struct CommonScreenStyle : ScreenPalette {
    static constexpr float Width = 1080.0f;

    // Top bar.
    static constexpr float TopHeight = 130.0f;
    static constexpr Color TopBar = Color::Rgba(0x161922F2);
    static constexpr Vector2 Crown{120.0f, 120.0f};
    static constexpr Vector2 Currency{250.0f, 90.0f};
    static constexpr float CurrencyLeft = 150.0f;
    static constexpr float CurrencySpacing = 16.0f;
    static constexpr Vector2 CurrencyIcon{72.0f, 72.0f};
    static constexpr Vector2 Plus{44.0f, 44.0f};
    static constexpr Vector2 Settings{100.0f, 100.0f};

    // Tab bar.
    static constexpr float BottomHeight = 200.0f;
    static constexpr Color BottomBar = Color::Rgba(0x161922FF);
    static constexpr float TabPitch = 216.0f;
    static constexpr Vector2 Hint{300.0f, 100.0f};
    static constexpr float HintMargin = 10.0f;
    static constexpr Color HintColor = Color::Rgba(0x3D4456FF);

    // Notification banner and the tab hints of the tooltip holder.
    static constexpr Vector2 Banner{1000.0f, 160.0f};
    static constexpr Vector2 BannerIcon{110.0f, 110.0f};
    static constexpr float BannerSeconds = 3.0f;
    static constexpr Vector2 Tooltip{260.0f, 90.0f};

    static inline const LabelStyle Rank{44.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle Amount{40.0f, TextColor, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static inline const LabelStyle PlusText{40.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static inline const LabelStyle HintText{30.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
    static inline const LabelStyle Header{40.0f, Gold, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static inline const LabelStyle Description{32.0f, TextColor, Alignment::UpperLeft, true, TextOverflow::Shrink};
};

}  // namespace UI::Screens::CommonScreen
