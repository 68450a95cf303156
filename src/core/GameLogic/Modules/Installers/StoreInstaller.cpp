/*
 * Binds the factories for the shop: free chests, daily researcher deals, player segments, offers,
 * the catalogue and purchases. Resolving one pulls in what it needs: the catalogue asks for the
 * deals generator, which asks for the card converter and the researchers, and the offers ask for
 * the segments. The free chests, the deals, the catalogue and the segments draw on saved state
 * that is resolved by type, so StoreState and StatState must be bound before their users are made.
 */
#include "GameLogic/Modules/Installers/StoreInstaller.h"

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/Store/CardStoreData.h"
#include "Balance/Store/GachaData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Installers/LazyResolve.h"
#include "GameLogic/Modules/Offers/OfferModule.h"
#include "GameLogic/Modules/Offers/SegmentsCalculator.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Balance/Offer/OfferData.h"
#include "Balance/Segmentation/SegmentData.h"
#include "PlayerState/Offer/OfferState.h"
#include "GameLogic/Modules/Purchase/PurchaseModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "PlayerState/Statistic/StatState.h"
#include "PluginsIntegration/Ads/IAdsProvider.h"
#include "PluginsIntegration/Payments/IIapProvider.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Store/FreeGachaGenerator.h"
#include "GameLogic/Modules/Store/ResearcherConverter.h"
#include "GameLogic/Modules/Store/ResearcherGenerator.h"
#include "GameLogic/Modules/Store/StoreModule.h"
#include "Balance/Store/StoreData.h"
#include "PlayerState/Store/StoreState.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void StoreInstaller::InstallBindings(Container& container) {
    // Takes StoreState, as the deals generator below does, so both work from the saved store
    // record. Chests are given through IRewardApplier, not through the gacha module, which this
    // factory does not resolve.
    container.Bind<Store::FreeGachaGenerator, Store::IFreeGachaGenerator, Platform::Rx::IDisposable,
                   Common::Updater::IUpdatable>([](Container& c) {
        return std::make_shared<Store::FreeGachaGenerator>(
            c.Resolve<Common::ITimeProvider>(), c.Resolve<Balance::Store::FreeGachaData>(),
            c.Resolve<std::vector<Balance::Store::GachaFreeCycleData>>(), c.Resolve<PlayerState::Store::StoreState>(),
            c.Resolve<Rewards::IRewardApplier>(), c.Resolve<std::vector<Balance::Store::GachaScriptData>>(),
            c.Resolve<Balance::MiscData>());
    });
    // Depends on MiscData alone, so it can be made before the researchers or the rank exist.
    container.Bind<Store::ResearcherConverter, Store::IResearcherConverter>(
        [](Container& c) { return std::make_shared<Store::ResearcherConverter>(c.Resolve<Balance::MiscData>()); });
    // Needs both researcher bindings: IResearchersModule and the rank-dependent
    // IResearchersQueries. Being IUpdatable, it is also among the objects handed to
    // OfflineSimulator, so it must be possible to make it by the time that simulator is resolved.
    container.Bind<Store::ResearcherGenerator, Store::IResearcherGenerator, Common::Updater::IUpdatable>(
        [](Container& c) {
            return std::make_shared<Store::ResearcherGenerator>(
                c.Resolve<Common::ITimeProvider>(), c.Resolve<Utils::Random::IRandomProvider>(),
                c.Resolve<Researchers::IResearchersModule>(), c.Resolve<Store::IResearcherConverter>(),
                c.Resolve<Researchers::IResearchersQueries>(),
                c.Resolve<std::vector<Balance::Store::DailyDealSlotChanceData>>(),
                c.Resolve<std::vector<Balance::Store::CardStoreStackData>>(),
                c.Resolve<std::vector<Balance::Store::CardStoreCostData>>(), c.Resolve<Rank::IRankModule>(),
                c.Resolve<Balance::MiscData>(),
                c.Resolve<PlayerState::Store::StoreState>(), c.Resolve<IFeaturesModule>());
        });
    // Combines the segment table with the player's saved statistics and rank. It is not
    // IUpdatable, so the frame does not drive it; OfferModule below holds it as
    // ISegmentsCalculator.
    container.Bind<Offers::SegmentsCalculator, Offers::ISegmentsCalculator>([](Container& c) {
        return std::make_shared<Offers::SegmentsCalculator>(c.Resolve<std::vector<Balance::Segmentation::SegmentData>>(),
                                                            c.Resolve<PlayerState::Statistic::StatState>(),
                                                            c.Resolve<Rank::IRankModule>());
    });
    // The store is passed as a provider and looked up on its first call, because IStoreModule is
    // bound only after this point and making the offers should not make the catalogue as well. The
    // provider holds the container weakly, so it must not be called once the world is torn down.
    container.Bind<Offers::OfferModule, Offers::IOfferModule, Platform::Rx::IDisposable, Common::Updater::IUpdatable>(
        [](Container& c) {
            return std::make_shared<Offers::OfferModule>(
                c.Resolve<std::vector<Balance::Offer::OfferData>>(), c.Resolve<std::vector<Balance::Store::StoreData>>(),
                c.Resolve<Balance::MiscData>(), c.Resolve<PlayerState::Offer::OfferState>(),
                c.Resolve<Offers::ISegmentsCalculator>(), c.Resolve<Rank::IRankModule>(),
                c.Resolve<Common::ITimeProvider>(), LazyResolve<Store::IStoreModule>(c));
        });
    // Resolving the catalogue also resolves IResearcherGenerator, and through it the researchers
    // and the rank. The StatState it takes is the type that the segments and the purchases resolve
    // too.
    container.Bind<Store::StoreModule, Store::IStoreModule>([](Container& c) {
        return std::make_shared<Store::StoreModule>(
            c.Resolve<std::vector<Balance::Store::StoreData>>(), c.Resolve<Rewards::IRewardApplier>(),
            c.Resolve<Store::IResearcherGenerator>(), c.Resolve<PlayerState::Statistic::StatState>());
    });
    // Made on first use, so the application binds its store and ads providers after the world is built.
    container.Bind<Purchase::PurchaseModule, Purchase::IPurchaseModule>([](Container& c) {
        // Both providers are resolved eagerly inside this factory, so asking for IPurchaseModule
        // before the application has bound them breaks the order this binding relies on.
        return std::make_shared<Purchase::PurchaseModule>(
            c.Resolve<PluginsIntegration::Payments::IIapProvider>(), c.Resolve<PluginsIntegration::Ads::IAdsProvider>(),
            c.Resolve<Resource::IResourceModule>(), c.Resolve<NewLogic::Analytics::AnalyticsService>(),
            c.Resolve<PlayerState::Statistic::StatState>());
    });
}

}  // namespace GameLogic::Modules::Installers
