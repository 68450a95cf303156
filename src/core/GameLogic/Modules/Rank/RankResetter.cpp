/*
 * Listens to the rank and puts the world's progress back to its start whenever the rank changes.
 * It follows the published rank and not RankUp itself, so a rank set by force resets the world
 * too.
 */
#include "GameLogic/Modules/Rank/RankResetter.h"

#include <utility>

#include "rx/Operators.h"

namespace GameLogic::Modules::Rank {

RankResetter::RankResetter(std::shared_ptr<IRankModule> rankModule,
                           std::shared_ptr<Science::IScienceCollectModule> scienceCollector,
                           std::shared_ptr<Resource::IResourceModule> resources,
                           std::shared_ptr<Generators::GeneratorsModule> generators,
                           std::shared_ptr<Trade::ITradeModule> tradeModule,
                           std::shared_ptr<Missions::IMissionsModule> missionsModule,
                           std::shared_ptr<const std::vector<Balance::ResourceData>> resourcesBalance)
    : _rankModule(std::move(rankModule)),
      _resources(std::move(resources)),
      _resourcesBalance(std::move(resourcesBalance)),
      _generators(std::move(generators)),
      _tradeModule(std::move(tradeModule)),
      _scienceCollector(std::move(scienceCollector)),
      _missionsModule(std::move(missionsModule)) {
    // Subscribing delivers the current rank at once; skipping that first value keeps a freshly
    // loaded world from being reset.
    _disposableList += Platform::Rx::Skip(_rankModule->Rank(), 1).Subscribe([this](const TypedEntities::Level&) { Reset(); });
}

// The handler captures this, so the subscription must end before the object does.
RankResetter::~RankResetter() { _disposableList.Dispose(); }

void RankResetter::Dispose() { _disposableList.Dispose(); }

void RankResetter::Reset() {
    if (_resourcesBalance) {
        for (const Balance::ResourceData& resource : *_resourcesBalance) {
            // The amount is overwritten, not adjusted: 5000 held with a StartingQty of 10 ends as
            // 10.
            if (resource.Resettable) _resources->SetAmount(resource.Id, resource.StartingQty);
        }
    }
    // Generators and trades are called without a null check, so both must be present.
    _generators->Reset();
    _tradeModule->Reset();
    if (_scienceCollector) _scienceCollector->Reset();
    if (_missionsModule) _missionsModule->Reset();
}

}  // namespace GameLogic::Modules::Rank
