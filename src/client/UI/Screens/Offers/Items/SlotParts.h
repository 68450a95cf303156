#pragma once

// SlotParts: the parts every offer slot is made of: its root of the slot size, a back image, an
// icon, the amount and the name lines, placed from the slot's top.

#include "UI/Screens/Offers/OfferStyle.h"
#include "ui/Builders.h"

namespace UI::Screens::Offers::Items {

struct SlotParts {
    Platform::Ui::RectTransform& Root;
    Platform::Ui::Image& Back;
    Platform::Ui::Text& Amount;
    Platform::Ui::Text& Name;

    static SlotParts Build(Platform::Ui::RectTransform& parent, const char* name, Platform::Ui::Color back) {
        using Style = OfferStyle;
        auto& root = Platform::Ui::Child(name, parent).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::SlotSize);
        auto& image = root.Add<Platform::Ui::Image>("card_frame").SetColor(back);
        auto& amount = Platform::Ui::Label("Amount", root, Style::SlotAmount);
        amount.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::SlotAmountY}, Style::SlotLine);
        auto& label = Platform::Ui::Label("Name", root, Style::SlotName);
        label.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::SlotNameY}, Style::SlotLine);
        return {root, image, amount, label};
    }
    // The slot's icon, at the top.
    static Platform::Ui::Image& Icon(Platform::Ui::RectTransform& root) {
        auto& icon = Platform::Ui::Icon("Icon", root, "");
        icon.Node().Pin({0.5f, 1.0f}, {0.0f, -OfferStyle::SlotIconY}, OfferStyle::SlotIcon);
        return icon;
    }
};

}  // namespace UI::Screens::Offers::Items
