/*
 * Runs the purchase of the premium pass behind the offer dialog. Inject stores the services and,
 * if the store has an entry, wraps its price and a callback to Purchase in the button data; the
 * scenario's answer then activates the pass on success and hides the dialog. _purchasing spans the
 * time from tap to answer, and _alive tells a late answer whether the model still exists.
 */
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"

#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "errors/NotNull.h"

namespace UI::Screens::BattlePass {

namespace Events = NewLogic::Analytics::Events::MarketingEvents;

BattlePassOfferModel::~BattlePassOfferModel() = default;

void BattlePassOfferModel::Inject(const GameLogic::Modules::Store::IStoreModule& store,
                                  std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                                  std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> battlePass,
                                  std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics) {
    _scenarioFactory = Platform::NotNull(std::move(scenarioFactory), "scenarioFactory");
    _battlePass = Platform::NotNull(std::move(battlePass), "battlePass");
    _analyticsService = Platform::NotNull(std::move(analytics), "analytics");
    const auto& item = store.BattlePassItem();
    // Either the holder or the entry inside it can be empty; _purchaseData then stays null.
    if (!item || !*item) return;
    _purchaseData = std::make_unique<Views::Elements::PurchaseBtnData>(
        (*item)->Price(), [this](const TypedEntities::Price& price) { Purchase(price); });
}

const Platform::Rx::IReadOnlyReactiveProperty<BattlePassOfferModel::OptionalTime>* BattlePassOfferModel::TimeLeft() const {
    return _battlePass ? &_battlePass->Status().TimeLeft() : nullptr;
}

void BattlePassOfferModel::Purchase(const TypedEntities::Price& price) {
    if (_purchasing) return;
    // Set before the scenario is created: an answer given during that call clears the flag, and
    // setting it afterwards would block later taps.
    _purchasing = true;
    _analyticsService->FireEvent(std::make_shared<Events::BpPremiumPurchase>());
    std::weak_ptr<int> alive = _alive;
    _scenarioFactory->CreatePurchaseScenario("bp_premium", price, [this, alive](bool success) {
        // Tested before the captured this is touched, which may already dangle.
        if (alive.expired()) return;
        _purchasing = false;
        if (success) {
            _battlePass->Status().ActivatePremium();
            _analyticsService->FireEvent(std::make_shared<Events::BpPremiumPurchaseSuccess>());
        }
        Close();
    });
}

void BattlePassOfferModel::CloseButton() {
    // The service is null before Inject; closing still goes ahead then, without the event.
    if (_analyticsService) _analyticsService->FireEvent(std::make_shared<Events::BpPremiumCloseTap>());
    AbstractDialogModel::CloseButton();
}

void BattlePassOfferModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<BattlePassOfferModel>();
}

}  // namespace UI::Screens::BattlePass
