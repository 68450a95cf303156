/*
 * Fixes sizes, offsets, text styles and colours at compile time for the dialog builders. The Y
 * values are distances down from the panel's top edge, written positive and negated where an
 * element is pinned, so a block's bottom is its Y plus its height. Changing one size therefore
 * means checking the next block's Y and the panel's height.
 */
#pragma once

// AlertStyle: the layout numbers and colours of the alert and the missing-currency dialogs.

#include "UI/Screens/ScreenPalette.h"

namespace UI::Screens::Alerts {

struct AlertStyle : ScreenPalette {
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color CloseColor = Color::Rgba(0xB5483AFF);
    static constexpr LabelStyle Close{56.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};

    // The alert.
    static constexpr Vector2 AlertSize{860.0f, 600.0f};
    static constexpr Vector2 MessageSize{780.0f, 340.0f};
    static constexpr float MessageY = 40.0f;  // tops below the panel's top
    static constexpr LabelStyle Message{46.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
    static constexpr Vector2 ButtonRow{800.0f, 130.0f};
    // The message ends at 40 + 340 = 380, which leaves 40 above this row; the row ends at 420 +
    // 130 = 550 of the panel's 600.
    static constexpr float ButtonRowY = 420.0f;
    static constexpr Vector2 ButtonSize{360.0f, 120.0f};
    // Two buttons and one gap take 2 * 360 + 30 = 750 of the row's 800; a third button would need
    // 1140.
    static constexpr float ButtonSpacing = 30.0f;
    static constexpr LabelStyle ButtonLabel{48.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    // The buttons' colours by AlertBtn: Green, Red, Yellow, Gray, Invisible.
    static constexpr Color ButtonColors[] = {Color::Rgba(0x3FA34DFF), Color::Rgba(0xC0392BFF), Color::Rgba(0xE8A317FF),
                                             Color::Rgba(0x6B7080FF), Color::Clear()};

    // The missing-currency dialogs.
    static constexpr Vector2 InfoSize{860.0f, 820.0f};
    // Centred in 860, the title ends at 730; the close button, 100 wide and 20 from the right
    // edge, starts at 740.
    static constexpr Vector2 TitleSize{600.0f, 100.0f};
    static constexpr float TitleY = 40.0f;
    static constexpr LabelStyle Title{60.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 SubheaderSize{780.0f, 90.0f};
    static constexpr float SubheaderY = 170.0f;
    static constexpr LabelStyle Subheader{46.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 AmountRow{700.0f, 140.0f};
    static constexpr float AmountY = 300.0f;
    static constexpr Vector2 AmountIcon{120.0f, 120.0f};
    static constexpr LabelStyle Amount{72.0f, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr Vector2 ActionSize{520.0f, 140.0f};
    static constexpr float ActionY = 560.0f;
    static constexpr Color ActionColor = Color::Rgba(0x3FA34DFF);
    static constexpr Color ActionDisabled = Color::Rgba(0x6B7080FF);
    static constexpr LabelStyle Action{52.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float ActionIcon = 90.0f;
};

}  // namespace UI::Screens::Alerts
