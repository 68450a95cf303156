#pragma once

// OfferPresenter: what the game start and the offer service do for each offer to present: the
// offer's panel data, whose price buys the offer through OfferPurchase (paid, taken and its
// rewards shown on the reward screen; an offer no longer live charges nothing), and its takeover
// scenario. The takeover owns the data; when the factory already runs a takeover of that offer
// (one per offer), the new data is disposed at once.

#include <memory>

#include "GameLogic/Modules/Offers/OfferModel.h"
#include "Modules/Offers/OfferPurchase.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Core/IUIManager.h"
#include "UI/Screens/Offers/IOfferDataFactory.h"

namespace Modules::Offers {

class OfferPresenter final {
public:
    // Every argument is required (ArgumentNullError).
    OfferPresenter(std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory,
                   std::shared_ptr<UI::Screens::Offers::IOfferDataFactory> offerDataFactory,
                   std::shared_ptr<OfferPurchase> offerPurchase, std::shared_ptr<UI::Core::IUIManager> uiManager);

    // A failure to make the data is logged and presents nothing.
    void Present(const GameLogic::Modules::Offers::IOfferModel& offer) const;

private:
    std::shared_ptr<Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<UI::Screens::Offers::IOfferDataFactory> _offerDataFactory;
    std::shared_ptr<OfferPurchase> _offerPurchase;
    std::shared_ptr<UI::Core::IUIManager> _uiManager;
};

}  // namespace Modules::Offers
