#pragma once

// IScenarioFactory: the world's maker of the scenarios that screens start. Each call builds the
// scenario, starts it on the world's scenario executor and returns it; callers do not wait on it.
//
// - CreatePurchaseScenario(target, price, callback): takes the price through the purchase pipeline
//   and reports the result to `callback` (which may be empty). `target` names what is bought
//   ("caravan_take", "manager_{0}_upgrade_{1}") and is the content id of the purchase's analytics
//   records. A failed game-currency purchase may offer a way out, so the callback can run twice.
// - CreateOfferScenario(uiManager, offerData): presents one offer once only the main screens show.
// - CreateRateUsScenario(): shows the rate-us dialog once only the main screens show.

#include <functional>
#include <memory>
#include <string>

#include "Scenarios/IScenario.h"
#include "TypedEntities/Price.h"

namespace UI::Core {
class IUIManager;
}

namespace UI::Models::Offers {
class IOfferData;
}

namespace Modules::Scenarios {

class IScenarioFactory {
public:
    using PurchaseCallback = std::function<void(bool success)>;

    virtual ~IScenarioFactory() = default;

    virtual std::shared_ptr<::Scenarios::IScenario> CreatePurchaseScenario(std::string target,
                                                                          TypedEntities::Price price,
                                                                          PurchaseCallback callback) = 0;
    virtual std::shared_ptr<::Scenarios::IScenario> CreateOfferScenario(
        UI::Core::IUIManager& uiManager, std::shared_ptr<UI::Models::Offers::IOfferData> offerData) = 0;
    virtual std::shared_ptr<::Scenarios::IScenario> CreateRateUsScenario() = 0;
};

}  // namespace Modules::Scenarios
