/*
 * Builds the node trees that battle-pass dialogs share, taking sizes and colours from the style
 * table. A dialog calls Frame first, then hangs Body and PriceButton on a parent such as the
 * returned panel, choosing each one's vertical place itself.
 */
#include "UI/Screens/BattlePass/BattlePassDialogParts.h"

#include "Localization/LText.h"
#include "UI/Views/Elements/StateColorView.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassDialogStyle;

DialogFrame BattlePassDialogParts::Frame(RectTransform& root, const char* titleKey) {
    root.Stretch();
    auto& panel = RectTransform::Create("Panel", &root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
    panel.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::PanelColor);
    auto& title = Platform::Ui::Label("Title", panel, Style::Title);
    // The 640-wide title centred in the 900-wide panel ends 130 from the right edge, while the
    // close button reaches only 120 in (20 inset plus 100 wide), so widening either makes them
    // overlap.
    title.Node().Pin({0.5f, 1.0f}, {0.0f, Style::TitleY}, Style::TitleSize);
    if (titleKey) title.Owner().AddComponent<Localization::LText>(titleKey);
    auto& close = RectTransform::Create("Close", &panel).Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);
    close.Add<Platform::Ui::Image>("button_close").SetColor(Style::CloseColor);
    return {panel, close.Add<Platform::Ui::Button>()};
}

Platform::Ui::Text& BattlePassDialogParts::Body(RectTransform& parent, const char* name, const char* key, float y) {
    auto& body = Platform::Ui::Label(name, parent, Style::Body);
    // The offset is negated because positive y points up: a y of 200 puts the top 200 below the
    // parent's.
    body.Node().Pin({0.5f, 1.0f}, {0.0f, -y}, Style::BodySize);
    if (key) body.Owner().AddComponent<Localization::LText>(key);
    return body;
}

Views::Elements::ShopPurchaseButton& BattlePassDialogParts::PriceButton(RectTransform& parent, const char* name, float y) {
    auto& root = Platform::Ui::Child(name, parent).Pin({0.5f, 1.0f}, {0.0f, -y}, Style::ButtonSize);
    // The colours are passed by position, so their order in the style table matters.
    return Views::Elements::ShopPurchaseButton::Build(
        root, std::vector<Platform::Ui::Color>(std::begin(Style::ButtonColors), std::end(Style::ButtonColors)), Style::Price,
        Style::IconSize);
}

}  // namespace UI::Screens::BattlePass
