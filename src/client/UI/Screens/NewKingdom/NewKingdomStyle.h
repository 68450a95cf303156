/*
 * Fixes the dialog's vertical layout and its colours, of which panel, gold and text follow
 * AlertStyle. The screen pins each block at its own offset, so a Y plus its height has to stay
 * below the next Y.
 */
#pragma once

// NewKingdomStyle: the layout numbers and colours of the new kingdom dialog (tops below the
// panel's top).

#include "UI/Screens/Alerts/AlertStyle.h"
#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::NewKingdom {

struct NewKingdomStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    using LabelStyle = Platform::Ui::LabelStyle;
    using Alignment = Platform::Ui::Alignment;
    using TextOverflow = Platform::Ui::TextOverflow;

    // The dialog chrome the alerts set.
    static constexpr Color Dim = Color::Rgba(0x000000C0);  // darker: the rank-up is the way on
    static constexpr Color Panel = Alerts::AlertStyle::Panel;
    static constexpr Color Gold = Alerts::AlertStyle::Gold;
    static constexpr Color TextColor = Alerts::AlertStyle::TextColor;
    static constexpr Vector2 PanelSize{900.0f, 1100.0f};
    static constexpr Vector2 TitleSize{780.0f, 100.0f};
    static constexpr float TitleY = 40.0f;
    static constexpr LabelStyle Title{64.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 MessageSize{780.0f, 120.0f};
    // The title ends at 40 + 100 = 140, just above this, and the message ends at 150 + 120 = 270,
    // before RowsY at 290.
    static constexpr float MessageY = 150.0f;
    static constexpr LabelStyle Message{40.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
    static constexpr float RowsY = 290.0f;
    // Five rows and four gaps share the 710 - 290 = 420 down to BonusY: a row height above (420 -
    // 32) / 5 = 77.6 would run into the bonus line.
    static constexpr float RowGap = 8.0f;
    static constexpr Vector2 BonusSize{780.0f, 60.0f};
    static constexpr float BonusY = 710.0f;
    // Aligned left while BonusValue is aligned right, because both labels stretch over the same
    // bonus row.
    static constexpr LabelStyle Bonus{40.0f, TextColor, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr LabelStyle BonusValue{44.0f, Color::Rgba(0x8FC7FFFF), Alignment::MiddleRight, false, TextOverflow::Shrink};
    static constexpr Vector2 ButtonSize{520.0f, 140.0f};
    // The button ends at 890 + 140 = 1030, which leaves 70 above the panel's bottom at 1100.
    static constexpr float ButtonY = 890.0f;
    static constexpr Color Button = Color::Rgba(0x3FA34DFF);
    static constexpr LabelStyle ButtonLabel{52.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
};

}  // namespace UI::Screens::NewKingdom
