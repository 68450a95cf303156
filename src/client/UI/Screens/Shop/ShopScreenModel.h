#pragma once

// ShopScreenModel: the shop tab's data (the six sections, the live offers, the battle-pass banner
// flag) and its commands. Every purchase goes through the purchase scenario; the model grants what
// was bought once the scenario reports success and fires the marketing events:
//   OnPurchase: gem, soft-currency packs and card deals at once (a deal without an internal id is
//     bought as "<researcher>_x<amount>"); a deal is marked bought after success.
//   OnGacha / OnFreeGacha: through the chest dialog; the reward screen shows what the chest gave.
//     A chest that cost neither game currency nor a store product gives the shop's chest message
//     (FreeGachaOpened, GameLogic::Modules::Store::AnnounceShopChest) just before it is taken, on
//     the world's bus when one is given; the chest's opening message is the reward applier's.
//   OnTimeWrap: through the time-skip confirmation; the bought time skip is used at once.
//   OnOfferPurchase: a live offer, through OfferPurchase (an offer no longer live charges nothing).
//   OnManagerInfo, PurchaseBattlePass: open the researcher's info and the premium pass offer.
// A failed purchase fires the failed end event and changes nothing else. The banner shows while
// the pass is enabled and not premium; never without a battle pass.

#include <memory>
#include <string>

#include "Balance/Rewards/RewardData.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "Modules/Offers/OfferPurchase.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Screens/Shop/OffersData.h"
#include "UI/Screens/Shop/StoreScreenData.h"
#include "di/Container.h"
#include "rx/ReactiveProperty.h"

namespace NewLogic::Analytics {
class AnalyticsService;
}
namespace Modules::Scenarios {
class IScenarioFactory;
}
namespace Modules::Rewards {
class IRewardViewService;
}
namespace Utils::MessageBus {
class IMessageBus;
}
namespace UI::Models::Factories {
class DynamicModelsFactory;
}

namespace UI::Models::ShopScreen::Data {
class IShopScreenData;
}

namespace UI::Screens::Shop {

class ShopScreenModel final : public Core::AbstractScreenModel {
public:
    // Every service is required (ArgumentNullError) but the battle-pass module (absent in a world
    // without a battle pass) and the message bus (no chest message without one).
    ShopScreenModel(std::shared_ptr<GameLogic::Modules::Store::IStoreModule> storeModule,
                    std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
                    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule,
                    std::shared_ptr<Models::Factories::DynamicModelsFactory> modelsFactory,
                    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                    std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerService,
                    std::shared_ptr<Offers::IOfferDataFactory> offerDataFactory,
                    std::shared_ptr<::Modules::Offers::OfferPurchase> offerPurchase,
                    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> bpModule,
                    std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> freeGachaGenerator,
                    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analyticsService,
                    std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService,
                    std::shared_ptr<::Utils::MessageBus::IMessageBus> messageBus = nullptr);
    ~ShopScreenModel() override;

    // The model over the services of a world's screen container, as each world start makes it.
    static std::shared_ptr<ShopScreenModel> Create(Platform::Di::Container& container);

    const Shop::StoreScreenData& StoreScreenData() const { return *_storeScreenData; }
    const OffersData& Offers() const { return *_offers; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsBattlePassItemActive() const { return _isBpActive; }
    // The earlier shop data; never set, so always empty.
    Models::ShopScreen::Data::IShopScreenData* Data() const { return nullptr; }

    void PurchaseBattlePass();
    void OnManagerInfo(const std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>& researcher);
    // The info actions of the earlier offer section's data; nothing calls them.
    void OnOfferGachaInfo(const Balance::Rewards::RewardData& reward);
    void OnOfferCardInfo(const std::shared_ptr<Models::Managers::IManagerCardData>& cardData);
    void OnPurchase(const std::shared_ptr<GameLogic::Modules::Store::IStoreItem>& item, std::function<void()> successCallback);
    void OnGacha(const std::shared_ptr<GameLogic::Modules::Store::IStoreItem>& item, std::function<void()> callback);
    void OnFreeGacha(const TypedEntities::Price& price, const TypedEntities::ItemId& itemId);
    void OnTimeWrap(const std::shared_ptr<ITimeWrapStoreItemData>& item, std::function<void()> successCallback);
    void OnOfferPurchase(const TypedEntities::Price& price, const TypedEntities::StoreItemId& id);

    // The content id of the free chest's events and its purchase target.
    static constexpr const char* FreeChestTarget = "free_chest";
    // The purchase target of a store item: its internal id, else "<first reward id>_x<amount>".
    static std::string PurchaseTarget(const GameLogic::Modules::Store::IStoreItem& item);

private:
    template <typename F>
    auto WhileAlive(F action);
    void UpdateBpStatus();
    void StartPurchase(const std::string& target, const TypedEntities::Price& price, std::function<void()> onSuccess);
    // Makes and shows a dialog; a dialog that cannot be made is logged instead of escaping the tap.
    template <typename MakeDialog>
    void ShowDialog(const char* what, MakeDialog make);

    std::shared_ptr<GameLogic::Modules::Store::IStoreModule> _storeModule;
    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> _timeSkipModule;
    std::shared_ptr<Models::Factories::DynamicModelsFactory> _modelsFactory;
    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> _bpModule;
    std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> _freeGacha;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    std::shared_ptr<::Modules::Rewards::IRewardViewService> _rewardViewService;
    std::shared_ptr<::Modules::Offers::OfferPurchase> _offerPurchase;
    std::shared_ptr<::Utils::MessageBus::IMessageBus> _messageBus;
    Platform::Rx::ReactiveProperty<bool> _isBpActive{false};
    Platform::Rx::DisposableList _disposableList;
    std::unique_ptr<Shop::StoreScreenData> _storeScreenData;
    std::unique_ptr<OffersData> _offers;
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace UI::Screens::Shop
