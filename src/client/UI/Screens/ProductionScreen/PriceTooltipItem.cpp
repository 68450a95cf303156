/*
 * Binds a row's icon, text and colour to one price item, and builds the nodes that make up such a
 * row. The icon is set once per Init, while the amount and its colour follow the data through
 * _disposableList.
 */
#include "UI/Screens/ProductionScreen/PriceTooltipItem.h"

#include "Game/Assets/IconsManager.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"

namespace UI::Screens::ProductionScreen {

using Style = PriceRowStyle;

PriceTooltipItem::PriceTooltipItem(Platform::Ui::Image& icon, Platform::Ui::Text& amount, Platform::Ui::Color enabledColor,
                                   Platform::Ui::Color disabledColor)
    : _icon(&icon), _amount(&amount), _enabledColor(enabledColor), _disabledColor(disabledColor) {}

void PriceTooltipItem::Init(const PriceItemData& data) {
    // Without this, a reused row would go on following the item it showed before.
    Dispose();
    if (auto* icon = _icon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetItemIcon(data.Item()).value_or(""));
    auto* amount = _amount.Get();
    if (!amount) return;
    _disposableList += Util::ObservableExtension::BindText(data.Amount(), *amount);
    _disposableList += data.IsEnough().Subscribe([this](const bool& enough) {
        // The label is looked up again at each change, since it may have been destroyed after
        // Init.
        if (auto* label = _amount.Get()) label->SetColor(enough ? _enabledColor : _disabledColor);
    });
}

PriceTooltipItem& PriceTooltipItem::Build(Platform::Ui::RectTransform& root) {
    using namespace Platform::Ui;
    root.SetSizeDelta(Style::Size);
    auto& icon = Icon("Icon", root, "");
    icon.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::IconSize);
    icon.SetRaycastTarget(false);
    auto& amount = Label("Amount", root, {Style::FontSize, Style::Enabled, Alignment::MiddleLeft, false, TextOverflow::Shrink});
    // The text starts 52 + 14 = 66 from the left edge, which leaves a gap of 14 beside the icon.
    amount.Node().Stretch(Padding::Left(Style::IconSize.X + 14.0f));
    return root.Owner().AddComponent<PriceTooltipItem>(icon, amount, Style::Enabled, Style::Disabled);
}

}  // namespace UI::Screens::ProductionScreen
