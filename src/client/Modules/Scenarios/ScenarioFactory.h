#pragma once

// ScenarioFactory: the world's IScenarioFactory (one per world, in the screen container). Each
// call builds the scenario, starts it on the world's scenario executor and returns it.
//   - CreatePurchaseScenario: a PurchaseScenario filled from the screen container. Its answer is
//     wrapped: a success first hides the offer dialog (whatever was bought), then the caller's
//     callback runs. Services that cannot be resolved are logged and answer false at once.
//   - CreateOfferScenario: the takeover of an offer (ShowOfferScenario). One takeover per offer at
//     a time: while a takeover of an offer waits or its dialog is up, another request for the same
//     offer starts nothing and returns the running one.
//   - CreateRateUsScenario: ShowWhenOnlyMain<RateUsModel> with no follow-up action.

#include <map>
#include <memory>
#include <string>

#include "Modules/Scenarios/IScenarioFactory.h"
#include "Scenarios/IScenarioExecutor.h"
#include "TypedEntities/StoreItemId.h"
#include "UI/Core/IUIManager.h"
#include "di/Container.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

// A reference to a screen manager that follows its scene object (every manager is a component);
// empty for a manager that is not a scene object.
Platform::Engine::WeakRef<UI::Core::IUIManager> WeakManager(UI::Core::IUIManager* uiManager);

class ScenarioFactory final : public IScenarioFactory, public std::enable_shared_from_this<ScenarioFactory> {
public:
    // The container is held weakly (it owns the factory); the executor and the manager are
    // required (ArgumentNullError).
    ScenarioFactory(const std::shared_ptr<Platform::Di::Container>& container,
                    std::shared_ptr<::Scenarios::IScenarioExecutor> scenarioExecutor,
                    std::shared_ptr<UI::Core::IUIManager> uiManager);

    std::shared_ptr<::Scenarios::IScenario> CreatePurchaseScenario(std::string target, TypedEntities::Price price,
                                                                  PurchaseCallback callback) override;
    std::shared_ptr<::Scenarios::IScenario> CreateOfferScenario(
        UI::Core::IUIManager& uiManager, std::shared_ptr<UI::Models::Offers::IOfferData> offerData) override;
    std::shared_ptr<::Scenarios::IScenario> CreateRateUsScenario() override;

    // Whether a takeover of the offer waits or shows its dialog.
    bool HasTakeover(const TypedEntities::StoreItemId& id) const { return _takeovers->contains(id); }

private:
    using Takeovers = std::map<TypedEntities::StoreItemId, std::weak_ptr<::Scenarios::IScenario>>;

    std::weak_ptr<Platform::Di::Container> _container;
    std::shared_ptr<::Scenarios::IScenarioExecutor> _executor;
    std::shared_ptr<UI::Core::IUIManager> _uiManager;
    // Shared with the takeovers, which remove their offer as they end.
    std::shared_ptr<Takeovers> _takeovers = std::make_shared<Takeovers>();
};

}  // namespace Modules::Scenarios
