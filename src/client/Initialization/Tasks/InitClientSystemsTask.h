#pragma once

// InitClientSystemsTask: the client services of a world. In the logic container it binds the
// store adapter (PluginsIntegration::Payments::IapProvider, under its own type and IIapProvider,
// made on first resolve over the balance's products, the AnalyticsService, the context's
// IStoreBilling and IDeviceInfo, and the localization store's price texts) and resolves it at once,
// which registers the products and starts the store's initialisation. The purchase module needs
// it: the world's store installer binds PurchaseModule in the logic container, made on first use,
// so it is not bound here a second time. The adapter is disposed with the logic container.
// In the screen container it binds, each made on first resolve, UI::Screens::Offers::OfferDataFactory
// (under its own type and IOfferDataFactory) and Modules::Offers::OfferPurchase, the one way to buy
// an offer (it needs the scenario factory and the reward presentation when first resolved).
// Then the presentation services (BindPresentationServices), each made on first resolve:
// Modules::Rewards::RewardsService (under IRewardViewService and its own type),
// Modules::TimeSkip::TimeSkipService, Modules::Offers::OfferPresenter and
// Modules::Offers::OfferService (under IOfferService and its own type); the screen container
// disposes them with the world.

#include <memory>

#include "GameLogic/Modules/GameModules.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/InitGameLogicTask.h"
#include "di/Container.h"

namespace Initialization::Tasks {

class InitClientSystemsTask final : public Core::SyncInitTask, public Core::IRequireTask<InitGameLogicTask> {
public:
    // The offer panel data factory and the offer purchase, in the screen container.
    static void BindOfferServices(Platform::Di::Container& ui);
    // The reward presentation, the time-skip dialog and the offer presentation, in the screen container.
    static void BindPresentationServices(Platform::Di::Container& ui);

    void SetRequirement(InitGameLogicTask& task) override {
        _gameModules = task.GameModules();
        _uiContainer = task.UiContainer();
    }

protected:
    void OnExecute() override;

private:
    std::shared_ptr<::GameLogic::Modules::GameModules> _gameModules;
    std::shared_ptr<Platform::Di::Container> _uiContainer;
};

}  // namespace Initialization::Tasks
