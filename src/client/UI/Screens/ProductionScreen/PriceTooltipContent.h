#pragma once

// PriceTooltipContent: the price tooltip's content, the template "PriceTooltip" of the "Tooltips"
// set: up to five cost rows (PriceTooltipItem), made at the first Init; rows past the price items
// are hidden, and price items past the fifth are not shown.

#include <vector>

#include "UI/Screens/ProductionScreen/GeneratorPriceTooltipData.h"
#include "UI/Screens/ProductionScreen/PriceTooltipItem.h"
#include "UI/Tooltips/TooltipContent.h"
#include "engine/WeakRef.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::ProductionScreen {

class PriceTooltipContent final : public Tooltips::TooltipContent<GeneratorPriceTooltipData> {
public:
    static constexpr const char* TemplateName = "PriceTooltip";
    static constexpr int RowCount = 5;
    static constexpr float RowSpacing = 6.0f;

    using TooltipContent<GeneratorPriceTooltipData>::Init;
    void Init(const GeneratorPriceTooltipData& data) override;

    static void Register(Platform::Ui::TemplateRegistry& registry);

private:
    std::vector<Platform::Engine::WeakRef<PriceTooltipItem>> _items;
};

}  // namespace UI::Screens::ProductionScreen
