/*
 * Turns a generator's cost list into price rows once, at construction, and lets the owner release
 * those rows together.
 */
#include "UI/Screens/ProductionScreen/GeneratorPriceTooltipData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

// _generator is declared before _priceItems, so it is checked and stored before CreateRows
// dereferences it; swapping the two fields would read an unset pointer.
GeneratorPriceTooltipData::GeneratorPriceTooltipData(
    std::shared_ptr<const GameLogic::Modules::Generators::Generator> generator,
    const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& resourceModule)
    : _generator(Platform::NotNull(std::move(generator), "generator")),
      _priceItems(CreateRows(*_generator, Platform::NotNull(resourceModule, "resourceModule"))) {}

std::vector<std::shared_ptr<PriceItemData>> GeneratorPriceTooltipData::CreateRows(
    const GameLogic::Modules::Generators::Generator& generator,
    const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& resourceModule) {
    std::vector<std::shared_ptr<PriceItemData>> rows;
    rows.reserve(generator.Cost().size());
    for (const auto* cost : generator.Cost()) rows.push_back(std::make_shared<PriceItemData>(*cost, resourceModule));
    return rows;
}

// Can be const because it acts on the shared rows and not on the vector, which keeps its entries
// afterwards.
void GeneratorPriceTooltipData::Dispose() const {
    for (const auto& item : _priceItems) item->Dispose();
}

}  // namespace UI::Screens::ProductionScreen
