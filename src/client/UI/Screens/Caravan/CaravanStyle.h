/*
 * Fixes the geometry, colours and label styles that the air-drop dialog's builder reads. The
 * chrome is taken from the alert style, so a change there also shows here, while the sizes and
 * positions of the content are set locally and depend on each other.
 */
#pragma once

// CaravanStyle: the layout numbers and colours of the air-drop dialog (tops below the panel's top).

#include "UI/Screens/Alerts/AlertStyle.h"
#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::Caravan {

struct CaravanStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    using LabelStyle = Platform::Ui::LabelStyle;
    using Alignment = Platform::Ui::Alignment;
    using TextOverflow = Platform::Ui::TextOverflow;

    // The dialog chrome the alerts set.
    static constexpr Color Dim = Alerts::AlertStyle::Dim;
    static constexpr Color Panel = Alerts::AlertStyle::Panel;
    static constexpr Color Gold = Alerts::AlertStyle::Gold;
    static constexpr Color TextColor = Alerts::AlertStyle::TextColor;
    // The rows must fit this height: title 40 to 140, picture 170 to 430, amount 450 to 550,
    // message 570 to 730, button 800 to 940, which leaves 60 at the bottom. Raising one size means
    // moving the rows below it.
    static constexpr Vector2 PanelSize{860.0f, 1000.0f};
    static constexpr Vector2 CloseSize = Alerts::AlertStyle::CloseSize;
    static constexpr Color CloseColor = Alerts::AlertStyle::CloseColor;
    static constexpr LabelStyle Close = Alerts::AlertStyle::Close;
    static constexpr Vector2 TitleSize{600.0f, 100.0f};
    static constexpr float TitleY = 40.0f;
    static constexpr LabelStyle Title{60.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 RewardImage{260.0f, 260.0f};
    static constexpr float RewardImageY = 170.0f;
    static constexpr Vector2 RewardSize{700.0f, 100.0f};
    static constexpr float RewardY = 450.0f;
    // White is just the starting colour; binding replaces it with the palette's colour for the
    // reward.
    static constexpr LabelStyle Reward{80.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 MessageSize{760.0f, 160.0f};
    static constexpr float MessageY = 570.0f;
    static constexpr LabelStyle Message{42.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
    static constexpr Vector2 ButtonSize{520.0f, 140.0f};
    static constexpr float ButtonY = 800.0f;
    // The builder pads this label by 14 on each side, so its text has 492 by 112 of the 520 by 140
    // button.
    static constexpr LabelStyle ButtonLabel{50.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    // The take button's looks: 0 free, 1 paid with an ad.
    static constexpr Color Free = Color::Rgba(0x3FA34DFF);
    static constexpr Color Ad = Color::Rgba(0x3D8BD9FF);
};

}  // namespace UI::Screens::Caravan
