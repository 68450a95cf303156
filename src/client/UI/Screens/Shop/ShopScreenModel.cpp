/*
 * Supplies the shop screen with its sections, its offers and the battle-pass flag, and turns taps
 * on items into dialogs and purchases. Chests and time skips open a dialog first and buy from its
 * button, while ordinary packs go straight to the purchase. These paths meet in StartPurchase,
 * which reports the start, runs a purchase scenario, reports the end and, on success, runs the
 * step that grants the goods. Buy actions and scenario results can arrive after this model is
 * gone, so WhileAlive wraps them. Offers take a separate path through OfferPurchase.
 */
#include "UI/Screens/Shop/ShopScreenModel.h"

#include "UI/Screens/Shop/OfferInfoModels.h"
#include "Analytics/AnalyticsService.h"
#include "Analytics/Events/MarketingEvents/MarketingPurchaseEvents.h"
#include "Analytics/Events/MarketingEvents/NoCurrencyEvent.h"
#include "GameLogic/Modules/Store/ShopChestMessages.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"
#include "UI/Text/Formatter.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop {

namespace Events = NewLogic::Analytics::Events::MarketingEvents;
using GameLogic::Modules::Store::IStoreItem;

// The battle-pass module and the message bus may be null: without the first the flag is never
// updated here, without the second chest purchases are not announced. The card data factory,
// researchers module and offer data factory are checked further down, where they are passed on.
ShopScreenModel::ShopScreenModel(std::shared_ptr<GameLogic::Modules::Store::IStoreModule> storeModule,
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
                                 std::shared_ptr<::Utils::MessageBus::IMessageBus> messageBus)
    : _storeModule(Platform::NotNull(std::move(storeModule), "storeModule")),
      _timeSkipModule(Platform::NotNull(std::move(timeSkipModule), "timeSkipModule")),
      _modelsFactory(Platform::NotNull(std::move(modelsFactory), "modelsFactory")),
      _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _bpModule(std::move(bpModule)),
      _freeGacha(Platform::NotNull(std::move(freeGachaGenerator), "freeGachaGenerator")),
      _analytics(Platform::NotNull(std::move(analyticsService), "analyticsService")),
      _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")),
      _offerPurchase(Platform::NotNull(std::move(offerPurchase), "offerPurchase")),
      _messageBus(std::move(messageBus)) {
    // The flag depends on two values, so a change of either recomputes it. The delivered value is
    // ignored because UpdateBpStatus reads both afresh.
    if (_bpModule) {
        auto& status = _bpModule->Status();
        _disposableList += status.IsPremium().Subscribe([this](bool) { UpdateBpStatus(); });
        _disposableList += status.Enabled().Subscribe([this](bool) { UpdateBpStatus(); });
    }
    // These actions hold a plain `this` without a guard: they go to the store data, which this
    // model owns and destroys in its destructor.
    StoreScreenData::Actions actions{
        [this](const auto& researcher) { OnManagerInfo(researcher); },
        [this](const auto& item, std::function<void()> callback) { OnGacha(item, std::move(callback)); },
        [this](const TypedEntities::Price& price, const TypedEntities::ItemId& id) { OnFreeGacha(price, id); },
        [this](const auto& item, std::function<void()> callback) { OnTimeWrap(item, std::move(callback)); },
        [this](const auto& item, std::function<void()> callback) { OnPurchase(item, std::move(callback)); },
    };
    // The members are used for the store, free chest and time skip modules because the parameters
    // of those names were moved from in the initialiser list. The store module is passed by
    // reference, and the share in _storeModule keeps it alive.
    _storeScreenData = std::make_unique<Shop::StoreScreenData>(*_storeModule, _freeGacha, Platform::NotNull(std::move(cardDataFactory), "cardDataFactory"),
                                                               Platform::NotNull(std::move(researchersModule), "researchersModule"),
                                                               std::move(actions), _timeSkipModule);
    _offers = std::make_unique<OffersData>(std::move(offerService), Platform::NotNull(std::move(offerDataFactory), "offerDataFactory"),
                                           [this](const TypedEntities::Price& price, const TypedEntities::StoreItemId& id) {
                                               OnOfferPurchase(price, id);
                                           });
}

std::shared_ptr<ShopScreenModel> ShopScreenModel::Create(Platform::Di::Container& c) {
    namespace M = GameLogic::Modules;
    // Only the battle-pass module is looked up with TryResolve, matching the constructor, which
    // accepts its absence.
    return std::make_shared<ShopScreenModel>(
        c.Resolve<M::Store::IStoreModule>(), c.Resolve<Models::Managers::ICardDataFactory>(),
        c.Resolve<M::Researchers::IResearchersModule>(), c.Resolve<M::ITimeSkipModule>(),
        c.Resolve<Models::Factories::DynamicModelsFactory>(), c.Resolve<::Modules::Scenarios::IScenarioFactory>(),
        c.Resolve<M::Offers::IOfferModule>(), c.Resolve<Offers::IOfferDataFactory>(), c.Resolve<::Modules::Offers::OfferPurchase>(),
        c.TryResolve<M::BattlePass::IBattlePassModule>(), c.Resolve<M::Store::IFreeGachaGenerator>(),
        c.Resolve<NewLogic::Analytics::AnalyticsService>(), c.Resolve<::Modules::Rewards::IRewardViewService>(),
        c.Resolve<::Utils::MessageBus::IMessageBus>());
}

// Subscriptions end first, then the offers and the store data go, all while the modules they were
// built on are still held by this model.
ShopScreenModel::~ShopScreenModel() {
    _disposableList.Dispose();
    _offers.reset();
    _storeScreenData.reset();
}

// Wraps an action so that it does nothing once this model has been destroyed. The wrapper holds a
// weak reference to _alive, so it does not prolong the model's life, and it returns nothing
// whatever the action returns.
template <typename F>
auto ShopScreenModel::WhileAlive(F action) {
    return [alive = std::weak_ptr<int>(_alive), action = std::move(action)](auto&&... args) {
        if (!alive.expired()) action(std::forward<decltype(args)>(args)...);
    };
}

// Runs `make` with the UI manager at once, before returning, which is why callers may capture
// their locals by reference. Without a UI manager nothing happens.
template <typename MakeDialog>
void ShopScreenModel::ShowDialog(const char* what, MakeDialog make) {
    auto* ui = _uiManager.Get();
    if (!ui) return;
    // A Platform::Error while a dialog is created or bound is logged and the shop carries on;
    // `what` completes the sentence, as in "The shop cannot open the chest's dialog: ...". Other
    // exceptions pass through.
    try {
        make(*ui);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("The shop cannot open ") + what + ": " + error.what());
    }
}

void ShopScreenModel::UpdateBpStatus() {
    auto& status = _bpModule->Status();
    // The banner shows only while the pass is enabled and not yet premium: enabled and premium
    // gives false, enabled without premium gives true, disabled gives false either way. The module
    // must be present, as it is for the subscriptions that call this.
    _isBpActive.Set(!status.IsPremium().Value() && status.Enabled().Value());
}

// Names what is bought, for the scenario and analytics. The internal id wins; without one the
// first reward gives the name, so a reward id "gem" becomes "gem_x" and the formatted amount.
// Further rewards do not count, and an item with neither gives an empty string, which OnPurchase
// refuses.
std::string ShopScreenModel::PurchaseTarget(const IStoreItem& item) {
    if (!item.InternalId().ToString().empty()) return item.InternalId().ToString();
    if (item.Rewards().empty()) return {};
    const auto& reward = item.Rewards().front();
    return reward.RewardId + "_x" + Text::Formatter::Format(reward.Value, 4);
}

void ShopScreenModel::StartPurchase(const std::string& target, const TypedEntities::Price& price, std::function<void()> onSuccess) {
    _analytics->FireEvent(std::make_shared<Events::MarketingPurchaseStart>(target, price));
    // Target, price and success step are captured by value because the parameters are references
    // and the result may come after this call has returned.
    _scenarioFactory->CreatePurchaseScenario(target, price, WhileAlive([this, target, price, onSuccess](bool success) {
                                                 // The end event is sent for failed purchases too,
                                                 // and before the goods are granted.
                                                 _analytics->FireEvent(std::make_shared<Events::MarketingPurchaseEnd>(target, price, success));
                                                 // The success step runs only inside the WhileAlive
                                                 // wrapper, so the steps passed in by the methods
                                                 // below can use `this` without a guard of their own.
                                                 if (success && onSuccess) onSuccess();
                                             }));
}

void ShopScreenModel::PurchaseBattlePass() {
    // Nothing is bought here; the battle-pass offer is opened as its own screen.
    if (auto* ui = _uiManager.Get()) ui->Show<BattlePass::BattlePassOfferModel>();
}

void ShopScreenModel::OnManagerInfo(const std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>& researcher) {
    if (!researcher) return;
    ShowDialog("the researcher's info", [&](Core::IUIManager& ui) { ui.ShowAndBind(_modelsFactory->CreateManagerInfo(researcher)); });
}

void ShopScreenModel::OnOfferGachaInfo(const Balance::Rewards::RewardData& reward) {
    ShowDialog("the offer's chest info", [&](Core::IUIManager& ui) {
        // The reward's id is taken as the id of the chest to describe.
        ui.ShowAndBind(_modelsFactory->CreateOfferChestInfo(TypedEntities::ItemId(reward.RewardId)));
    });
}

void ShopScreenModel::OnOfferCardInfo(const std::shared_ptr<Models::Managers::IManagerCardData>& cardData) {
    if (!cardData) return;
    ShowDialog("the offer's card info", [&](Core::IUIManager& ui) { ui.ShowAndBind(_modelsFactory->CreateOfferCardInfo(cardData)); });
}

void ShopScreenModel::OnPurchase(const std::shared_ptr<IStoreItem>& item, std::function<void()> successCallback) {
    if (!item) return;
    const std::string target = PurchaseTarget(*item);
    if (target.empty()) {
        Platform::EngineLog::Error("A store item without id or rewards cannot be bought");
        return;
    }
    // Capturing the shared item keeps it alive until the scenario reports back.
    StartPurchase(target, item->Price(), [this, item, successCallback] {
        // The reward is granted before the callback, so whatever the callback refreshes already
        // sees it.
        _storeModule->ApplyReward(*item);
        if (successCallback) successCallback();
    });
}

// Opens the dialog of a paid chest. The first reward's id says which chest it is, so an item
// without rewards is ignored; the internal id serves as purchase target and as the name in the
// popup events.
void ShopScreenModel::OnGacha(const std::shared_ptr<IStoreItem>& item, std::function<void()> callback) {
    if (!item || item->Rewards().empty()) return;
    const TypedEntities::ItemId chestId(item->Rewards().front().RewardId);
    const std::string content = item->InternalId().ToString();
    ShowDialog("the chest's dialog", [&](Core::IUIManager& ui) {
        auto onBuy = [this, item, callback, content] {
            StartPurchase(content, item->Price(), [this, item, callback] {
                // Unlike in OnPurchase, the callback runs before the reward is applied, so it must
                // not count on the chest's contents being granted yet.
                if (callback) callback();
                if (_messageBus) GameLogic::Modules::Store::AnnounceShopChest(*_messageBus, item->Price());
                // The reward has to be applied between StartRecording and Show, so that what it
                // grants falls within the recording the view then presents.
                _rewardViewService->StartRecording();
                _storeModule->ApplyReward(*item);
                _rewardViewService->Show();
            });
        };
        auto dialog = _modelsFactory->CreateChestInfo(chestId, item->Price(), WhileAlive(std::move(onBuy)));
        // The close callback captures the analytics service and not `this`, so it needs no
        // WhileAlive and still reports if the dialog closes after the model is gone.
        dialog->SetCloseCallback([analytics = _analytics, content] {
            analytics->FireEvent(std::make_shared<Events::MarketingStorePopupClose>(content));
        });
        // Sent only once the dialog exists: if creating it throws, ShowDialog logs the error and
        // no popup is reported as shown.
        _analytics->FireEvent(std::make_shared<Events::MarketingStorePopupShow>(content));
        ui.ShowAndBind(std::move(dialog));
    });
}

// The free chest follows the same path as a paid one, with FreeChestTarget in place of an item id,
// since there is no store item behind it.
void ShopScreenModel::OnFreeGacha(const TypedEntities::Price& price, const TypedEntities::ItemId& itemId) {
    ShowDialog("the free chest's dialog", [&](Core::IUIManager& ui) {
        // The price is copied because the parameter is a reference and the dialog outlives this
        // call.
        auto onTake = [this, price] {
            StartPurchase(FreeChestTarget, price, [this, price] {
                if (_messageBus) GameLogic::Modules::Store::AnnounceShopChest(*_messageBus, price);
                // Take stands where a paid chest has ApplyReward, so it too must come after the
                // recording starts and before Show. Its result is not needed here.
                _rewardViewService->StartRecording();
                (void)_freeGacha->Take();
                _rewardViewService->Show();
            });
        };
        auto dialog = _modelsFactory->CreateChestInfo(itemId, price, WhileAlive(std::move(onTake)));
        dialog->SetCloseCallback([analytics = _analytics] {
            analytics->FireEvent(std::make_shared<Events::MarketingStorePopupClose>(FreeChestTarget));
        });
        _analytics->FireEvent(std::make_shared<Events::MarketingStorePopupShow>(FreeChestTarget));
        ui.ShowAndBind(std::move(dialog));
    });
}

// Asks for confirmation, then buys a time skip and uses it at once. The first reward's id says
// which skip it is.
void ShopScreenModel::OnTimeWrap(const std::shared_ptr<ITimeWrapStoreItemData>& item, std::function<void()> successCallback) {
    if (!item || item->Rewards().empty()) return;
    const TypedEntities::TimeSkipId skipId(item->Rewards().front().RewardId);
    ShowDialog("the time skip's confirmation", [&](Core::IUIManager& ui) {
        // The price handed over by the button is ignored; the purchase reads the price from the
        // item itself.
        auto onBuy = [this, item, skipId, successCallback](const TypedEntities::Price&) {
            StartPurchase(item->InternalId().ToString(), item->Price(), [this, item, skipId, successCallback] {
                // The bought skip has to be granted before it can be used. The result of using it
                // is ignored, so the success callback runs in either case.
                _storeModule->ApplyReward(*item->Item());
                (void)_timeSkipModule->TryUseTimeSkip(skipId);
                if (successCallback) successCallback();
            });
        };
        auto button = std::make_shared<Views::Elements::PurchaseBtnData>(item->Price(), WhileAlive(std::move(onBuy)));
        auto dialog = _modelsFactory->CreateTimeWrapInfo(item, std::move(button));
        // The popup events carry the item's Id, while the purchase above is made under its
        // InternalId.
        const std::string content = item->Id().ToString();
        dialog->SetCloseCallback([analytics = _analytics, content] {
            analytics->FireEvent(std::make_shared<Events::MarketingStorePopupClose>(content));
        });
        _analytics->FireEvent(std::make_shared<Events::MarketingStorePopupShow>(content));
        ui.ShowAndBind(std::move(dialog));
    });
}

void ShopScreenModel::OnOfferPurchase(const TypedEntities::Price&, const TypedEntities::StoreItemId& id) {
    // The id alone is enough, so the price is dropped. This path does not pass through
    // StartPurchase, so the purchase events fired there are not sent from this model for offers.
    _offerPurchase->Purchase(id);
}

}  // namespace UI::Screens::Shop
