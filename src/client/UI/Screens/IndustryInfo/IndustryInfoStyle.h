#pragma once

// IndustryInfoStyle: the layout numbers and colours of the old industry info dialog.

#include "UI/Screens/Alerts/AlertStyle.h"
#include "UI/Screens/ScreenPalette.h"

namespace UI::Screens::IndustryInfo {

struct IndustryInfoStyle : ScreenPalette {
    static constexpr Color Dim = Alerts::AlertStyle::Dim;
    static constexpr Vector2 PanelSize{1000.0f, 1700.0f};
    static constexpr float Margin = 20.0f;
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr LabelStyle Close{56.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 TitleSize{820.0f, 110.0f};
    static constexpr LabelStyle Title{56.0f, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr float UpperTop = 150.0f;
    static constexpr Vector2 UpperSize{960.0f, 820.0f};
    // The researcher rows, a scroll list under the upper block.
    static constexpr float RowsTop = 990.0f;
    static constexpr float RowsBottom = 20.0f;
    static constexpr float RowSpacing = 12.0f;
};

}  // namespace UI::Screens::IndustryInfo
