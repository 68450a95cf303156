#pragma once

// OfferStyle: the layout numbers and colours of the offer panel and its slot views.

#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::Offers {

struct OfferStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    using LabelStyle = Platform::Ui::LabelStyle;
    using Alignment = Platform::Ui::Alignment;
    using TextOverflow = Platform::Ui::TextOverflow;

    // The panel.
    static constexpr Vector2 PanelSize{900.0f, 1000.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3145FF);
    static constexpr Color Gold = Color::Rgba(0xF2C14EFF);
    static constexpr Color TextColor = Color::Rgba(0xF4E9D2FF);
    static constexpr LabelStyle Name{60.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 NameSize{640.0f, 100.0f};  // clear of a dialog's close button
    static constexpr float NameY = 40.0f;               // tops below the panel's top
    static constexpr float TimerY = 150.0f;
    static constexpr Vector2 TimerSize{360.0f, 64.0f};  // between the badge and the panel's right edge
    static constexpr LabelStyle Timer{44.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    // The badge, at the left of the timer's row (clear of the name).
    static constexpr Vector2 ProfitSize{220.0f, 90.0f};
    static constexpr Vector2 ProfitPosition{20.0f, -140.0f};
    static constexpr Color ProfitBack = Color::Rgba(0xC0392BFF);
    static constexpr LabelStyle Profit{40.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float LayoutsY = 250.0f;
    static constexpr Vector2 LayoutsSize{860.0f, 440.0f};
    static constexpr float SlotSpacing = 16.0f;
    static constexpr float PriceY = 780.0f;
    static constexpr Vector2 ButtonSize{460.0f, 130.0f};
    static constexpr LabelStyle Price{52.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float IconSize = 96.0f;
    // The purchase button's colours by ShopButtonColor: Green, Blue, Yellow.
    static constexpr Color ButtonColors[] = {Color::Rgba(0x3FA34DFF), Color::Rgba(0x3D8BD9FF), Color::Rgba(0xE8A317FF)};

    // A slot.
    static constexpr Vector2 SlotSize{200.0f, 340.0f};
    static constexpr Vector2 SlotIcon{130.0f, 130.0f};
    static constexpr float SlotIconY = 20.0f;
    static constexpr LabelStyle SlotAmount{44.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float SlotAmountY = 170.0f;
    static constexpr Vector2 SlotLine{184.0f, 56.0f};
    static constexpr LabelStyle SlotName{30.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float SlotNameY = 240.0f;
    // A researcher slot: the card on top, then the two lines.
    static constexpr float CardAmountY = 226.0f;
    static constexpr float CardNameY = 282.0f;
    // A resource slot's back by state: hard currency, soft currency, time skip, soft of an event.
    static constexpr Color ResourceBacks[] = {Color::Rgba(0x6A3FA0FF), Color::Rgba(0x3C6E47FF), Color::Rgba(0x2F5F8AFF),
                                              Color::Rgba(0x9A5B2AFF)};
    static constexpr Color ChestBack = Color::Rgba(0x7A4E2DFF);
    static constexpr Vector2 InfoSize{56.0f, 56.0f};
    static constexpr Color InfoColor = Color::Rgba(0x3D8BD9FF);
    static constexpr LabelStyle Info{40.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float CardScale = 0.5f;  // the 300 x 420 card in a slot
};

}  // namespace UI::Screens::Offers
