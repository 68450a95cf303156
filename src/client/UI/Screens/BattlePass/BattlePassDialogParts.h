#pragma once

// BattlePassDialogParts: the style table and the shared parts of the battle-pass dialogs: a
// centred panel over a dim with a title and a close button, a purchase button (state colours,
// icon and price in a centred row) and wrapped body text.

#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::BattlePass {

struct BattlePassDialogStyle {
    static constexpr Platform::Ui::Color Dim = Platform::Ui::Color::Rgba(0x000000A0);
    static constexpr Platform::Ui::Color PanelColor = Platform::Ui::Color::Rgba(0x2B3145FF);
    static constexpr Platform::Ui::Vector2 PanelSize{900.0f, 1000.0f};
    static constexpr Platform::Ui::Color Gold = Platform::Ui::Color::Rgba(0xF2C14EFF);
    static constexpr Platform::Ui::Color TextColor = Platform::Ui::Color::Rgba(0xF4E9D2FF);
    static constexpr Platform::Ui::LabelStyle Title{64.0f, Gold, Platform::Ui::Alignment::MiddleCenter, false,
                                                    Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle Body{44.0f, TextColor, Platform::Ui::Alignment::MiddleCenter, true,
                                                   Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle Price{52.0f, Platform::Ui::Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                    false, Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::Vector2 TitleSize{640.0f, 100.0f};  // clear of the close button
    static constexpr float TitleY = -50.0f;
    static constexpr Platform::Ui::Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Platform::Ui::Color CloseColor = Platform::Ui::Color::Rgba(0xB5483AFF);
    static constexpr Platform::Ui::Vector2 BodySize{780.0f, 220.0f};
    static constexpr Platform::Ui::Vector2 ButtonSize{460.0f, 130.0f};
    static constexpr float IconSize = 96.0f;
    // The purchase button's colours by ShopButtonColor: Green, Blue, Yellow.
    static constexpr Platform::Ui::Color ButtonColors[] = {Platform::Ui::Color::Rgba(0x3FA34DFF),
                                                           Platform::Ui::Color::Rgba(0x3D8BD9FF),
                                                           Platform::Ui::Color::Rgba(0xE8A317FF)};
};

struct DialogFrame {
    Platform::Ui::RectTransform& Panel;
    Platform::Ui::Button& Close;

    Core::DialogParts Parts() const { return {Panel, {&Close}, BattlePassDialogStyle::Dim}; }
};

class BattlePassDialogParts final {
public:
    // The panel with its title (the key's text; none: the dialog writes it) and close button,
    // under a dialog's root.
    static DialogFrame Frame(Platform::Ui::RectTransform& root, const char* titleKey);
    // Wrapped text of the key (none: the dialog writes it), its top `y` below the parent's top.
    static Platform::Ui::Text& Body(Platform::Ui::RectTransform& parent, const char* name, const char* key, float y);
    // A purchase button, its top `y` below the parent's top.
    static Views::Elements::ShopPurchaseButton& PriceButton(Platform::Ui::RectTransform& parent, const char* name, float y);
};

}  // namespace UI::Screens::BattlePass
