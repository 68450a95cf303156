/*
 * Builds scenarios, connects them to the world's services and starts them on the shared executor.
 * Purchases resolve their services from the container on each call, and a failure there becomes a
 * false answer instead of an exception. Offer takeovers are tracked by offer id in a map shared
 * weakly with the running scenarios, which remove their own entry when they end.
 */
#include "Modules/Scenarios/ScenarioFactory.h"

#include <exception>
#include <utility>

#include "Analytics/AnalyticsService.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Modules/Scenarios/PurchaseScenario.h"
#include "Modules/Scenarios/ShowOfferScenario.h"
#include "Modules/Scenarios/ShowWhenOnlyMain.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/RateUs/RateUsModel.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "engine/Object.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Modules::Scenarios {

Platform::Engine::WeakRef<UI::Core::IUIManager> WeakManager(UI::Core::IUIManager* uiManager) {
    // A null manager also fails this cast and gives the empty reference.
    if (auto* object = dynamic_cast<Platform::Engine::Object*>(uiManager))
        return Platform::Engine::WeakRef<UI::Core::IUIManager>(uiManager, *object);
    return {};
}

ScenarioFactory::ScenarioFactory(const std::shared_ptr<Platform::Di::Container>& container,
                                 std::shared_ptr<::Scenarios::IScenarioExecutor> scenarioExecutor,
                                 std::shared_ptr<UI::Core::IUIManager> uiManager)
    : _container(Platform::NotNull(container, "container")),
      _executor(Platform::NotNull(std::move(scenarioExecutor), "scenarioExecutor")),
      _uiManager(Platform::NotNull(std::move(uiManager), "uiManager")) {}

std::shared_ptr<::Scenarios::IScenario> ScenarioFactory::CreatePurchaseScenario(std::string target, TypedEntities::Price price,
                                                                               PurchaseCallback callback) {
    auto ui = WeakManager(_uiManager.get());
    auto wrapper = [ui, callback = std::move(callback)](bool success) {
        if (success) {
            // Hiding comes before the callback, so an offer dialog that the callback opens is not
            // hidden by this call.
            if (auto* manager = ui.Get()) manager->Hide<UI::Screens::Offers::OfferDialogModel>();
        }
        if (callback) callback(success);
    };
    // The target and the wrapper are copied, not moved, because the failure path below still needs
    // both.
    auto scenario = std::make_shared<PurchaseScenario>(target, std::move(price), wrapper);
    try {
        auto container = _container.lock();
        if (!container) throw Platform::InvalidOperationError("The world's screen container is gone");
        namespace M = GameLogic::Modules;
        // The values are matched to the fields of Services by position, so their order must follow
        // the struct.
        scenario->Inject({container->Resolve<M::Resource::IResourceModule>(), container->Resolve<M::Purchase::IPurchaseModule>(), ui,
                          container->Resolve<Balance::MiscData>(), container->Resolve<UI::Models::Factories::DynamicModelsFactory>(),
                          weak_from_this(), container->Resolve<NewLogic::Analytics::AnalyticsService>()});
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The purchase '" + target + "' cannot start: " + error.what());
        // The scenario never reaches the executor on this path, so the wrapper is called directly;
        // the caller gets back a scenario that will not run.
        wrapper(false);
        return scenario;
    }
    _executor->ExecuteScenario(scenario);
    return scenario;
}

std::shared_ptr<::Scenarios::IScenario> ScenarioFactory::CreateOfferScenario(
    UI::Core::IUIManager& uiManager, std::shared_ptr<UI::Models::Offers::IOfferData> offerData) {
    Platform::NotNull(offerData, "offerData");
    const TypedEntities::StoreItemId id = offerData->Id();
    if (auto found = _takeovers->find(id); found != _takeovers->end()) {
        // The map does not own the takeovers: an entry whose scenario is already destroyed fails
        // to lock and is replaced by a new one.
        if (auto running = found->second.lock()) return running;
        _takeovers->erase(found);
    }
    std::weak_ptr<Takeovers> takeovers = _takeovers;
    // The takeover may outlive the factory, so it holds the map weakly. The id was copied earlier
    // because offerData is moved away here.
    auto scenario = std::make_shared<ShowOfferScenario>(WeakManager(&uiManager), std::move(offerData), [takeovers, id] {
        if (auto list = takeovers.lock()) list->erase(id);
    });
    (*_takeovers)[id] = scenario;
    // The entry is stored before the start because a takeover that is not allowed can end at once
    // and erase it. Stored afterwards, it would make HasTakeover report a takeover that has
    // already ended.
    _executor->ExecuteScenario(scenario);
    return scenario;
}

std::shared_ptr<::Scenarios::IScenario> ScenarioFactory::CreateRateUsScenario() {
    // Running rate-us scenarios are not tracked, so two calls start two of them.
    auto scenario = std::make_shared<ShowWhenOnlyMain<UI::Models::RateUs::RateUsModel>>(WeakManager(_uiManager.get()));
    _executor->ExecuteScenario(scenario);
    return scenario;
}

}  // namespace Modules::Scenarios
