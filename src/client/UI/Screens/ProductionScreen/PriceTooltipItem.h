#pragma once

// PriceTooltipItem: one cost row (the item's icon and the price of one unit), used by the price
// tooltip and the production info dialog. The amount's colour is the enabled one while the player
// holds enough, the disabled one otherwise. Init releases the previous binding first; Dispose (also
// when the row is disabled) releases it.

#include "UI/Screens/ProductionScreen/PriceItemData.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

struct PriceRowStyle {
    static constexpr Platform::Ui::Vector2 Size{440.0f, 56.0f};
    static constexpr Platform::Ui::Vector2 IconSize{52.0f, 52.0f};
    static constexpr float FontSize = 38.0f;
    static constexpr Platform::Ui::Color Enabled = Platform::Ui::Color::Rgba(0xFFFFFFFF);
    static constexpr Platform::Ui::Color Disabled = Platform::Ui::Color::Rgba(0xE0584AFF);
};

class PriceTooltipItem final : public Platform::Engine::Component {
public:
    PriceTooltipItem(Platform::Ui::Image& icon, Platform::Ui::Text& amount, Platform::Ui::Color enabledColor,
                     Platform::Ui::Color disabledColor);

    void Init(const PriceItemData& data);
    void Dispose() { _disposableList.Dispose(); }

    // A row of PriceRowStyle::Size under `root`: the icon on the left, the amount beside it.
    static PriceTooltipItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnDisable() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _amount;
    Platform::Ui::Color _enabledColor;
    Platform::Ui::Color _disabledColor;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
