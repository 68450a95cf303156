/*
 * Buys an offer by handing the offer module a payment object that runs the purchase scenario, then
 * passes the outcome to the caller. Control goes from the purchase scenario to the payer's
 * callback, from there to the offer module, and finally to the answer handler given to
 * PurchaseOffer. Both callbacks hold shared pointers instead of this object.
 */
#include "Modules/Offers/OfferPurchase.h"

#include <utility>

#include "errors/NotNull.h"

namespace Modules::Offers {

// Pays through the purchase scenario and starts the reward recording on success, before the offer
// module hears of it (and takes the offer).
class OfferPurchase::Payer final : public GameLogic::Modules::Purchase::IPurchaseModule {
public:
    Payer(std::string target, std::shared_ptr<Scenarios::IScenarioFactory> scenarios,
          std::shared_ptr<Rewards::IRewardViewService> rewards)
        : _target(std::move(target)), _scenarios(std::move(scenarios)), _rewards(std::move(rewards)) {}

    void Purchase(const TypedEntities::Price& price, Callback callback) override {
        // The callback captures the reward service itself and not `this`, because the payer is a
        // local of OfferPurchase::Purchase and is gone when a late answer arrives.
        _scenarios->CreatePurchaseScenario(_target, price, [rewards = _rewards, callback = std::move(callback)](bool success) {
            if (success) rewards->StartRecording();
            if (callback) callback(success, std::nullopt);
        });
    }

private:
    std::string _target;
    std::shared_ptr<Scenarios::IScenarioFactory> _scenarios;
    std::shared_ptr<Rewards::IRewardViewService> _rewards;
};

OfferPurchase::OfferPurchase(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule,
                             std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory,
                             std::shared_ptr<Rewards::IRewardViewService> rewardViewService)
    : _offerModule(Platform::NotNull(std::move(offerModule), "offerModule")),
      _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")) {}

void OfferPurchase::Purchase(const TypedEntities::StoreItemId& id, Done done) {
    // insert reports false for an id already in the set; the ignored call returns without running
    // its own `done`.
    if (!_inFlight->insert(id).second) return;
    // The payer lives only for this call, so the offer module must use the reference before
    // PurchaseOffer returns.
    Payer payer(id.ToString(), _scenarioFactory, _rewardViewService);
    _offerModule->PurchaseOffer(
        id, payer,
        [inFlight = _inFlight, id, rewards = _rewardViewService, done = std::move(done)](bool success,
                                                                                         const std::optional<std::string>&) {
            // Erased before `done` runs, so the handler may start a new purchase of the same
            // offer.
            inFlight->erase(id);
            if (success) rewards->Show();
            if (done) done(success);
        });
}

}  // namespace Modules::Offers
