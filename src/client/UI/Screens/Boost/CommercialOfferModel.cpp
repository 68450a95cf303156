/*
 * Turns taps in the boost offer into purchases, boost time and analytics events, and keeps the
 * banner flag in step with the battle pass. Progress, time left and the ad placement are passed
 * straight through from the boost module. A purchase is answered through a callback that may run
 * after the model is gone, so the callback checks a weak token before it touches any member.
 */
#include "UI/Screens/Boost/CommercialOfferModel.h"

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "errors/NotNull.h"

namespace UI::Screens::Boost {

namespace Marketing = NewLogic::Analytics::Events::MarketingEvents;
namespace Game = NewLogic::Analytics::Events::GameEvents;

CommercialOfferModel::CommercialOfferModel(std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> boost,
                                           std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> battlePass,
                                           std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                                           std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics)
    : _boost(Platform::NotNull(std::move(boost), "boost")),
      _battlePass(std::move(battlePass)),
      _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _analytics(Platform::NotNull(std::move(analytics), "analytics")) {
    // Without a pass nothing is subscribed, so UpdateBanner, which dereferences _battlePass
    // unchecked, is not reached.
    if (!_battlePass) return;
    const auto& status = _battlePass->Status();
    _disposableList += status.IsPremium().Subscribe([this](bool) { UpdateBanner(); });
    _disposableList += status.Enabled().Subscribe([this](bool) { UpdateBanner(); });
}

// The pass subscriptions capture a bare this, so they have to end before the members they write to
// are destroyed.
CommercialOfferModel::~CommercialOfferModel() { _disposableList.Dispose(); }

// Returns a reference, so the fallback has to be a member and not a temporary; _notPurchased stays
// false, which makes AddTime choose the ad price.
const Platform::Rx::IReadOnlyReactiveProperty<bool>& CommercialOfferModel::BattlePassPurchased() const {
    return _battlePass ? _battlePass->Status().IsPremium() : _notPurchased;
}

void CommercialOfferModel::UpdateBanner() {
    const auto& status = _battlePass->Status();
    _showBpBanner.Set(!status.IsPremium().Value() && status.Enabled().Value());
}

void CommercialOfferModel::AddTime() {
    // Read once per tap and captured below, so the X2Bonus event reports the price this tap was
    // made with even if the pass turns premium before the answer.
    const bool isVideo = !BattlePassPurchased().Value();
    const TypedEntities::Price price =
        isVideo ? TypedEntities::Price(std::nullopt, std::nullopt, _boost->Placement()) : TypedEntities::Price();
    if (!CanSpeedup().Value() || _purchasing) return;
    if (isVideo) _analytics->FireEvent(std::make_shared<Marketing::BoosterWatchAdTap>());
    // Set before the scenario starts: if the answer came back inside the call, setting it
    // afterwards would leave it true and block later taps.
    _purchasing = true;
    std::weak_ptr<int> alive = _alive;
    _scenarioFactory->CreatePurchaseScenario(PurchaseTarget, price, [this, alive, isVideo](bool success) {
        if (alive.expired()) return;
        // Cleared before the success check, so a failed purchase can be tried again.
        _purchasing = false;
        if (!success) return;
        _boost->AddBoostTime();
        _analytics->FireEvent(std::make_shared<Game::X2Bonus>(isVideo));
        _analytics->FireEvent(std::make_shared<Marketing::BoosterWatchAdSuccess>());
    });
}

void CommercialOfferModel::BattlePass() {
    if (!_battlePass) return;
    if (auto* ui = _uiManager.Get()) ui->Show<Screens::BattlePass::BattlePassOfferModel>();
    _analytics->FireEvent(std::make_shared<Marketing::BoosterBattlePassTap>());
}

void CommercialOfferModel::CloseButton() {
    _analytics->FireEvent(std::make_shared<Marketing::BoosterCloseTap>());
    AbstractDialogModel::CloseButton();
}

void CommercialOfferModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<CommercialOfferModel>();
}

}  // namespace UI::Screens::Boost
