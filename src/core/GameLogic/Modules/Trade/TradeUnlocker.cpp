/*
 * Follows the unlock flags of each industry and of the generator making its product, and patches
 * the product's trade with 1 or 0. Both flags lead to the same refresh, which reads them afresh,
 * so it does not matter which one changes first.
 */
#include "GameLogic/Modules/Trade/TradeUnlocker.h"

#include <utility>

#include "Utils/Logger/Log.h"

namespace GameLogic::Modules::Trade {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TradeUnlocker::TradeUnlocker(std::shared_ptr<TradeProcessor> statsProcessor,
                             std::shared_ptr<Industries::IIndustryModule> industryModule,
                             std::shared_ptr<Generators::GeneratorsModule> generators)
    : _statsProcessor(std::move(statsProcessor)),
      _industryModule(std::move(industryModule)),
      _generators(std::move(generators)) {
    for (const ItemId& id : _industryModule->Industries()) {
        const Industries::IIndustry& industry = _industryModule->GetIndustry(id);
        const std::shared_ptr<Generators::Generator> generator = _generators->GetGeneratorForResource(industry.ProducingItem());
        const Generators::Generator* producer = generator.get();
        // The callback holds a reference to the industry and a raw pointer to the generator; the
        // two modules kept as members own these objects, so they must stay held while the
        // subscriptions live.
        const auto refresh = [this, &industry, producer](const bool&) { RefreshIndustryTrade(industry, producer); };
        _disposableList += industry.IsUnlocked().Subscribe(refresh);
        if (producer) {
            _disposableList += producer->Status().IsUnlocked().Subscribe(refresh);
        } else {
            Logic::Platform::Logger::Log::Error("No generator produces " + industry.ProducingItem().ToString() +
                                                ", the product of industry " + id.ToString());
        }
    }
}

TradeUnlocker::~TradeUnlocker() { _disposableList.Dispose(); }

void TradeUnlocker::Dispose() { _disposableList.Dispose(); }

void TradeUnlocker::RefreshIndustryTrade(const Industries::IIndustry& industry, const Generators::Generator* generator) {
    // A null generator ends the test before its status is read. An unlocked industry with a locked
    // generator still gives 0.
    const bool unlocked = industry.IsUnlocked().Value() && generator && generator->Status().IsUnlocked().Value();
    _statsProcessor->PatchStats(industry.ProducingItem(), industry.ProducingItem(),
                                TradeStats{unlocked ? BigDouble::One : BigDouble::Zero});
}

}  // namespace GameLogic::Modules::Trade
