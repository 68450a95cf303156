/*
 * Stacks the price rows from top to bottom, binds them to the given price items and sizes the
 * tooltip to fit. The rows are built once and reused, so a later Init only rebinds, shows or hides
 * them.
 */
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"

#include "UI/Tooltips/TooltipManager.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::ProductionScreen {

using Platform::Ui::RectTransform;

void PriceTooltipContent::Init(const GeneratorPriceTooltipData& data) {
    auto& root = *RectTransform::Of(Owner());
    if (_items.empty()) {
        for (int i = 0; i < RowCount; ++i) {
            auto& row = Platform::Ui::Child("Price" + std::to_string(i), root);
            auto& item = PriceTooltipItem::Build(row);
            // Row 0 starts 6 below the top and each next row 62 lower: row 2 is at -6 - 2 * (56 +
            // 6) = -130.
            row.Pin({0.5f, 1.0f}, {0.0f, -RowSpacing - static_cast<float>(i) * (PriceRowStyle::Size.Y + RowSpacing)},
                    PriceRowStyle::Size);
            _items.emplace_back(&item);
        }
    }
    const auto& prices = data.PriceItems();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* item = _items[i].Get();
        if (!item) continue;
        const bool shown = i < prices.size() && prices[i];
        // Hiding a row also ends its binding through PriceTooltipItem::OnDisable, so only shown
        // rows need Init.
        item->Owner().SetActive(shown);
        if (shown) item->Init(*prices[i]);
    }
    const auto shownRows = static_cast<float>(std::min<std::size_t>(prices.size(), _items.size()));
    // With three items the height is 6 + 3 * (56 + 6) = 192, and the width is 440 + 2 * 6 = 452.
    root.SetSizeDelta({PriceRowStyle::Size.X + 2 * RowSpacing, RowSpacing + shownRows * (PriceRowStyle::Size.Y + RowSpacing)});
}

void PriceTooltipContent::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Tooltips::TooltipManager::TemplateSet, TemplateName,
                      [](RectTransform& root) { root.Add<PriceTooltipContent>(); });
}

}  // namespace UI::Screens::ProductionScreen
