#pragma once

// PurchaseScenario: one purchase that a screen starts (made and started by ScenarioFactory). It
// pays the price through the purchase module and answers the caller's callback exactly once:
//   - paid: PurchaseItem(target, price), then true (inside the start for game currency and free
//     prices, which the module answers at once);
//   - an ad or store failure: false; then, by the error text: none or "busy" shows nothing; "no
//     ads", or any other reason for an ad price, the no-ads alert; any other reason for a store
//     product the purchase-failed alert; the routine ends once the alert is answered or gone;
//   - not enough soft currency: MarketingSoftPurchaseShow and the missing-soft dialog, and the
//     answer waits for it. Closed with its close button (MarketingSoftPurchaseClose) or hidden
//     without buying: false. Its button buys the missing amount for hard currency as a purchase
//     of its own (target + "_no_soft"); once that is paid the missing amount is added and the
//     whole soft price spent, then MarketingSoftPurchaseConfirm, PurchaseItem with the hard cost
//     as additional hard currency, and true. A failed hard purchase (its own missing-hard dialog
//     shows) or a failed soft spend answers false; the bought soft currency stays with the player;
//   - not enough hard currency: MarketingHardPurchaseShow and the missing-hard dialog, then false.
//     Its button: MarketingHardPurchaseConfirm and the shop at the crystals; its close button:
//     MarketingHardPurchaseClose;
//   - any other currency: false.
// A routine that throws (logged by the executor) answers false if it had not answered yet.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Analytics/AnalyticsService.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Scenarios/IScenario.h"
#include "Scenarios/IScenarioExecutor.h"
#include "TypedEntities/Price.h"
#include "UI/Core/IUIManager.h"
#include "engine/WeakRef.h"

namespace UI::Models::Factories {
class DynamicModelsFactory;
}

namespace Modules::Scenarios {

class IScenarioFactory;

class PurchaseScenario final : public ::Scenarios::IScenario, public std::enable_shared_from_this<PurchaseScenario> {
public:
    using Callback = std::function<void(bool success)>;

    struct Services {
        std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources;
        std::shared_ptr<GameLogic::Modules::Purchase::IPurchaseModule> Purchases;
        Platform::Engine::WeakRef<UI::Core::IUIManager> UiManager;
        std::shared_ptr<const Balance::MiscData> MiscData;
        std::shared_ptr<UI::Models::Factories::DynamicModelsFactory> ModelsFactory;
        std::weak_ptr<IScenarioFactory> ScenarioFactory;
        std::shared_ptr<NewLogic::Analytics::AnalyticsService> Analytics;
    };

    PurchaseScenario(std::string target, TypedEntities::Price price, Callback callback);

    // Every service but the screen manager is required (ArgumentNullError).
    void Inject(Services services);
    void SetContext(::Scenarios::IScenarioExecutor& executor) override;
    Platform::Engine::Routine Execute() override;

    const std::string& Target() const { return _target; }
    const TypedEntities::Price& Price() const { return _price; }

private:
    struct Run;
    struct SoftOffer;

    void Answer(bool success);
    void Fire(NewLogic::Analytics::AnalyticsEventPtr event) const;
    std::shared_ptr<SoftOffer> OfferSoft(const Balance::ItemQuantity& required);
    void BuySoft(const std::shared_ptr<SoftOffer>& offer, const Balance::ItemQuantity& hardCost);
    void OfferHard(const Balance::ItemQuantity& required);

    std::string _target;
    TypedEntities::Price _price;
    Callback _callback;
    bool _answered = false;
    Services _services;
    ::Scenarios::IScenarioExecutor* _executor = nullptr;
    Platform::Engine::WeakRef<::Scenarios::IScenarioExecutor> _executorRef;
};

}  // namespace Modules::Scenarios
