/*
 * Prepares an offer's panel data and hands it to the scenario factory. The data carries the
 * purchase callback, so a tap on the price leads to OfferPurchase. A failure to create the data is
 * logged and ends the presentation.
 */
#include "Modules/Offers/OfferPresenter.h"

#include <exception>
#include <utility>

#include "Modules/Scenarios/ShowOfferScenario.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Modules::Offers {

OfferPresenter::OfferPresenter(std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory,
                               std::shared_ptr<UI::Screens::Offers::IOfferDataFactory> offerDataFactory,
                               std::shared_ptr<OfferPurchase> offerPurchase, std::shared_ptr<UI::Core::IUIManager> uiManager)
    : _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _offerDataFactory(Platform::NotNull(std::move(offerDataFactory), "offerDataFactory")),
      _offerPurchase(Platform::NotNull(std::move(offerPurchase), "offerPurchase")),
      _uiManager(Platform::NotNull(std::move(uiManager), "uiManager")) {}

void OfferPresenter::Present(const GameLogic::Modules::Offers::IOfferModel& offer) const {
    std::shared_ptr<UI::Models::Offers::IOfferData> data;
    try {
        // The panel's price ignores the price it is given: the offer module pays the offer's own.
        data = _offerDataFactory->CreateOfferData(
            offer, [purchase = std::weak_ptr<OfferPurchase>(_offerPurchase), id = offer.Id()](const TypedEntities::Price&) {
                // The weak pointer keeps the panel's data from prolonging the purchase service's
                // life; once that is gone, a tap does nothing. The id is a copy, so the callback
                // does not depend on `offer` still existing.
                if (auto buy = purchase.lock()) buy->Purchase(id);
            });
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The offer '" + offer.Id().ToString() + "' cannot be presented: " + error.what());
        return;
    }
    // The returned scenario is only inspected here. Data is compared by identity: a
    // ShowOfferScenario holding a different object means ours was not taken up. An empty result or
    // another kind of scenario leaves the data alone. An exception from this call reaches the
    // caller, as it is outside the try block.
    auto scenario = _scenarioFactory->CreateOfferScenario(*_uiManager, data);
    // Another takeover of the offer runs: this data has no use.
    if (auto takeover = std::dynamic_pointer_cast<Scenarios::ShowOfferScenario>(scenario); takeover && takeover->OfferData() != data)
        data->Dispose();
}

}  // namespace Modules::Offers
