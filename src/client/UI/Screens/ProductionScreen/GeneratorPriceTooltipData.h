#pragma once

// GeneratorPriceTooltipData: the cost of one unit of a generator for the price tooltip: one
// PriceItemData per cost entry, in the generator's cost order. It is a value (the tooltip carries
// a copy): copies share the rows, and Dispose of any copy releases them.

#include <memory>
#include <vector>

#include "GameLogic/Modules/Generators/Generator.h"
#include "UI/Screens/ProductionScreen/PriceItemData.h"

namespace UI::Screens::ProductionScreen {

class GeneratorPriceTooltipData final {
public:
    // Throws ArgumentNullError for an empty generator or resource module.
    GeneratorPriceTooltipData(std::shared_ptr<const GameLogic::Modules::Generators::Generator> generator,
                              const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& resourceModule);

    const std::shared_ptr<const GameLogic::Modules::Generators::Generator>& Generator() const { return _generator; }
    const std::vector<std::shared_ptr<PriceItemData>>& PriceItems() const { return _priceItems; }

    void Dispose() const;

    // One row per cost entry of `generator`, in its order.
    static std::vector<std::shared_ptr<PriceItemData>> CreateRows(
        const GameLogic::Modules::Generators::Generator& generator,
        const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& resourceModule);

private:
    std::shared_ptr<const GameLogic::Modules::Generators::Generator> _generator;
    std::vector<std::shared_ptr<PriceItemData>> _priceItems;
};

}  // namespace UI::Screens::ProductionScreen
