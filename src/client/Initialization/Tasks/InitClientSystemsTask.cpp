/*
 * Wires a world's store adapter and offer, reward and time-skip services as factories in two
 * containers. Only the adapter is resolved here; the screen-side factories just record how to
 * build their objects, so they may name services that are bound later. Resolving IOfferService
 * sets off a chain: OfferPresenter, then OfferDataFactory and OfferPurchase, and through the
 * latter RewardsService. That first resolve therefore has to wait until the scene task has bound
 * the screen manager and the scenario, card and rewards data factories.
 */
#include "Initialization/Tasks/InitClientSystemsTask.h"

#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Modules/Offers/OfferPresenter.h"
#include "Modules/Offers/OfferPurchase.h"
#include "Modules/Offers/OfferService.h"
#include "Modules/Rewards/RewardsService.h"
#include "Modules/TimeSkip/TimeSkipService.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "PluginsIntegration/Payments/IapProvider.h"
#include "UI/Core/IUIManager.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/Offers/OfferDataFactory.h"
#include "Localization/LocalizationFacade.h"
#include "engine/Application.h"
#include "errors/NotNull.h"
#include "services/IDeviceInfo.h"
#include "services/IStoreBilling.h"

namespace Initialization::Tasks {

using PluginsIntegration::Payments::IapProvider;

void InitClientSystemsTask::OnExecute() {
    auto& logic = *Platform::NotNull(_gameModules, "gameModules")->Container();
    logic.Bind<IapProvider, PluginsIntegration::Payments::IIapProvider>([](Platform::Di::Container& c) {
        const auto balance = c.Resolve<Balance::GameBalance>();
        // A balance without PurchaseData gives the adapter an empty product list instead of
        // failing the task.
        return std::make_shared<IapProvider>(
            balance->PurchaseData.value_or(std::vector<Balance::PurchaseData>{}),
            c.Resolve<NewLogic::Analytics::AnalyticsService>(), c.Resolve<Platform::Services::IStoreBilling>(),
            c.Resolve<Platform::Services::IDeviceInfo>(), Localization::LocalizationFacade::Instance(),
            [](double seconds, std::function<void()> action) {
                // The current application is looked up at each call, not when the adapter is made,
                // and the delay is counted in real time.
                return Platform::Engine::Application::Current().Scheduler().Delay(
                    seconds, Platform::Engine::TimeKind::Real, std::move(action));
            });
    });
    (void)logic.Resolve<IapProvider>();
    // The null check here also covers the plain dereference on the next line. A missing screen
    // container throws only after the store adapter has been bound and resolved.
    BindOfferServices(*Platform::NotNull(_uiContainer, "uiContainer"));
    BindPresentationServices(*_uiContainer);
}

void InitClientSystemsTask::BindOfferServices(Platform::Di::Container& ui) {
    using Platform::Di::Container;
    namespace M = ::GameLogic::Modules;
    // Made on first resolve: the screen manager, the card data and rewards data factories are
    // bound by the scene task, which runs later.
    ui.Bind<UI::Screens::Offers::OfferDataFactory, UI::Screens::Offers::IOfferDataFactory>([](Container& c) {
        // The container passed to the factory is the screen container, which sits under the logic
        // container, so one Resolve call serves both the screen-side factories and the game
        // modules.
        return std::make_shared<UI::Screens::Offers::OfferDataFactory>(
            c.Resolve<Balance::MiscData>(), c.Resolve<UI::Core::IUIManager>(), c.Resolve<M::Gacha::IGachaModule>(),
            c.Resolve<UI::Models::Factories::RewardsDataFactory>(), c.Resolve<UI::Models::Managers::ICardDataFactory>(),
            c.Resolve<M::Researchers::IResearchersModule>(), c.Resolve<::GameLogic::Common::ITimeProvider>());
    });
    // IRewardViewService is bound by BindPresentationServices, which OnExecute calls after this
    // method, and IScenarioFactory by the scene task. This works only because nothing resolves
    // OfferPurchase in between.
    ui.Bind<Modules::Offers::OfferPurchase>([](Container& c) {
        return std::make_shared<Modules::Offers::OfferPurchase>(c.Resolve<M::Offers::IOfferModule>(),
                                                                c.Resolve<Modules::Scenarios::IScenarioFactory>(),
                                                                c.Resolve<Modules::Rewards::IRewardViewService>());
    });
}

// Made on first resolve: the screen manager and the card data factory are bound by the scene task.
void InitClientSystemsTask::BindPresentationServices(Platform::Di::Container& ui) {
    using Platform::Di::Container;
    namespace M = ::GameLogic::Modules;
    // Needs ICardDataFactory, so the first resolve must follow the scene task's binding of it. The
    // scene task's OnExecute keeps to this: it asks for IRewardViewService only in its dialog and
    // screen steps, after CardDataFactory is bound.
    ui.Bind<Modules::Rewards::RewardsService, Modules::Rewards::IRewardViewService>([](Container& c) {
        return std::make_shared<Modules::Rewards::RewardsService>(
            c.Resolve<::Utils::MessageBus::IMessageBus>(), c.Resolve<M::Rank::IRankModule>(),
            c.Resolve<M::Researchers::IResearchersModule>(), c.Resolve<M::Researchers::IResearchersQueries>(),
            c.Resolve<UI::Core::IUIManager>(), c.Resolve<M::ITimeSkipModule>(), c.Resolve<M::Resource::IResourceModule>(),
            c.Resolve<UI::Models::Managers::ICardDataFactory>());
    });
    // The scene task resolves this one right after binding IUIManager, before the scenario and
    // card factories exist. A new dependency on either of them would break that early resolve.
    ui.Bind<Modules::TimeSkip::TimeSkipService>([](Container& c) {
        return std::make_shared<Modules::TimeSkip::TimeSkipService>(c.Resolve<::Utils::MessageBus::IMessageBus>(),
                                                                    c.Resolve<UI::Core::IUIManager>(), c.Resolve<Balance::MiscData>());
    });
    // Takes OfferDataFactory through its interface but OfferPurchase by its own type, the only
    // type that one is bound under.
    ui.Bind<Modules::Offers::OfferPresenter>([](Container& c) {
        return std::make_shared<Modules::Offers::OfferPresenter>(c.Resolve<Modules::Scenarios::IScenarioFactory>(),
                                                                 c.Resolve<UI::Screens::Offers::IOfferDataFactory>(),
                                                                 c.Resolve<Modules::Offers::OfferPurchase>(), c.Resolve<UI::Core::IUIManager>());
    });
    // The top of the offer chain: it gets the module with the offers and the presenter, and
    // reaches purchase and screens only through the presenter.
    ui.Bind<Modules::Offers::OfferService, Modules::Offers::IOfferService>([](Container& c) {
        return std::make_shared<Modules::Offers::OfferService>(c.Resolve<M::Offers::IOfferModule>(),
                                                               c.Resolve<Modules::Offers::OfferPresenter>());
    });
}

}  // namespace Initialization::Tasks
