#pragma once

// OfferPurchase: the one way to buy a live offer (the offer panel's price action, the shop and the
// offer scenarios use it). Purchase(id) asks the offer module to buy the offer, paying through the
// purchase scenario with the offer's store item id as its target:
//   - on success the reward recording starts before the offer module takes the offer, so what the
//     offer grants is recorded; then the reward screen is shown and `done(true)` runs;
//   - on failure nothing is recorded, taken or granted, and `done(false)` runs;
//   - an offer that is not live (taken, ended, never shown) starts no scenario and charges
//     nothing: `done(false)` at once;
//   - while one purchase of an offer is unanswered, another of the same offer is ignored (a double
//     tap pays once). The purchase scenario may answer twice (a failed game-currency purchase can
//     offer a way out); each answer is handed on.
// An answer arriving after this object is gone is still granted and shown (the recording it
// started is always closed by Show).

#include <functional>
#include <memory>
#include <set>

#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "TypedEntities/StoreItemId.h"

namespace Modules::Offers {

class OfferPurchase final {
public:
    using Done = std::function<void(bool success)>;

    // Every argument is required (ArgumentNullError).
    OfferPurchase(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule,
                  std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory,
                  std::shared_ptr<Rewards::IRewardViewService> rewardViewService);

    void Purchase(const TypedEntities::StoreItemId& id, Done done = {});
    bool IsPurchasing(const TypedEntities::StoreItemId& id) const { return _inFlight->contains(id); }

private:
    class Payer;

    std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> _offerModule;
    std::shared_ptr<Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<Rewards::IRewardViewService> _rewardViewService;
    // Shared with the answers, which may come after this object is gone.
    std::shared_ptr<std::set<TypedEntities::StoreItemId>> _inFlight = std::make_shared<std::set<TypedEntities::StoreItemId>>();
};

}  // namespace Modules::Offers
