/*
 * Turns taps on the battle-pass screen into changes in the battle-pass module. The constructor
 * gives BattlePassData callbacks bound to this model, so actions on rewards and quests come back
 * to the methods here. Free actions call the module directly. A paid action reads its price,
 * creates a purchase scenario with it and changes the mission or level only in the scenario's
 * success answer. Replacing a quest and buying a level first pass through a dialog whose confirm
 * callback starts that step.
 */
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"

#include <string>

#include "Analytics/AnalyticsService.h"
#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "Modules/Rewards/IRewardViewService.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/BattlePass/BpLevelUpModel.h"
#include "UI/Screens/BattlePass/ReplaceMissionDialogModel.h"
#include "errors/NotNull.h"

namespace UI::Screens::BattlePass {

namespace {

// Builds a Price from an amount alone; the purchases below and the replace dialog's non-free price
// are all made through it.
TypedEntities::Price CurrencyPrice(const Balance::ItemQuantity& amount) {
    return TypedEntities::Price(amount);
}

}  // namespace

BattlePassScreenModel::BattlePassScreenModel(
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> bpModule,
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchers,
    const Balance::BattlepassConfigData& config, const Balance::SpecOpsSystemData& specOps,
    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
    std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
    std::shared_ptr<Models::Factories::RewardsDataFactory> rewardsFactory,
    std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService,
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics)
    : _bpModule(Platform::NotNull(std::move(bpModule), "bpModule")),
      _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _rewardViewService(Platform::NotNull(std::move(rewardViewService), "rewardViewService")),
      _analyticService(Platform::NotNull(std::move(analytics), "analytics")) {
    // The callbacks are matched to the fields of Actions by position. The second and third have
    // the same signature, so swapping them would still compile but would make "activate now"
    // replace the quest and the other way round.
    BattlePassData::Actions actions{
        [this](const auto& reward) { OnTakeReward(reward); },
        [this](const Mission& mission) { OnActivateNowQuest(mission); },
        [this](const Mission& mission) { OnQuestReplace(mission); },
        [this] { GetPremium(); },
        [this](Platform::Ui::RectTransform& owner, const auto& content) { OnInfo(owner, content); },
    };
    _data = std::make_unique<BattlePassData>(_bpModule, config, specOps, std::move(gachaModule), std::move(rewardsFactory),
                                             std::move(actions));
    // Uses the members, not the constructor's parameters of the same meaning: those were moved
    // from in the initializer list and are null by now.
    _dailyGiftsData = std::make_unique<DailyGiftsBlockData>(_bpModule->DailyGifts(), std::move(researchers), _rewardViewService);
}

BattlePassScreenModel::~BattlePassScreenModel() = default;

// Wraps a purchase answer with a weak_ptr to _alive, which does not prolong the model's life.
// _alive is the last member declared, so it is destroyed first, and an answer coming after that is
// dropped before it can touch the other members.
template <typename F>
auto BattlePassScreenModel::WhileAlive(F action) {
    return [alive = std::weak_ptr<int>(_alive), action = std::move(action)](bool success) {
        if (!alive.expired()) action(success);
    };
}

void BattlePassScreenModel::OnTakeReward(const std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassReward>& reward) {
    if (!reward) return;
    // Recording has to start before TryTake, or what the take grants would come too early to be
    // recorded. Show follows whatever TryTake answers.
    _rewardViewService->StartRecording();
    (void)reward->TryTake();
    _rewardViewService->Show();
}

void BattlePassScreenModel::GetPremium() {
    if (auto* ui = _uiManager.Get()) ui->Show<BattlePassOfferModel>();
    // The tap is reported even when there is no UI manager to show the offer.
    _analyticService->FireEvent(std::make_shared<NewLogic::Analytics::Events::MarketingEvents::BpActivatePremiumTap>());
}

void BattlePassScreenModel::OnActivateNowQuest(const Mission& mission) {
    if (!mission) return;
    // The answer holds its own copy of mission, so it unlocks the quest that was tapped, whatever
    // the slot shows by then.
    _scenarioFactory->CreatePurchaseScenario("bp_mission_activate_now", CurrencyPrice(mission->UnlockPrice().Value()),
                                             WhileAlive([mission](bool success) {
                                                 if (success) mission->UnlockNow();
                                             }));
}

void BattlePassScreenModel::OnQuestReplace(const Mission& mission) {
    if (!mission) return;
    // Read once and captured, so the price in the dialog and the price of the purchase are the
    // same. An empty cost means a free replacement.
    const auto cost = _bpModule->ReplaceMissionCalculator().GetReplaceCost();
    auto onReplace = [this, mission, cost] {
        _bpModule->Status().UpdateFreeReplaceTime();
        if (!cost) {
            mission->Replace();
            return;
        }
        _scenarioFactory->CreatePurchaseScenario("bp_mission_replace", CurrencyPrice(*cost), WhileAlive([mission](bool success) {
                                                     if (success) mission->Replace();
                                                 }));
    };
    // A free replacement is passed to the dialog as a default-made Price. Nothing is replaced
    // until the dialog calls onReplace.
    auto dialog = std::make_shared<ReplaceMissionDialogModel>(cost ? CurrencyPrice(*cost) : TypedEntities::Price(),
                                                              _data->IsPremium(), std::move(onReplace));
    if (auto* ui = _uiManager.Get()) ui->ShowAndBind(std::move(dialog));
}

void BattlePassScreenModel::NextBpLevel() {
    if (IsOverlevel().Value()) return;
    const Balance::ItemQuantity price = _bpModule->Status().NextRewardLevelPrice();
    const TypedEntities::Level level = _bpModule->Status().BattlePassLevel().Value();
    auto onSubmit = [this, price] {
        // Hiding the dialog may release its model, yet this lambda keeps running: BpLevelUpModel
        // moves the callback into a local variable before calling it.
        if (auto* ui = _uiManager.Get()) ui->Hide<BpLevelUpModel>();
        // The last level may have been reached while the dialog was open: then nothing is bought.
        if (IsOverlevel().Value()) return;
        // The level is read again at submit, while the price stays the one the dialog showed. At
        // level 4 the purchase is named "bp_level_5".
        const auto next = _bpModule->Status().BattlePassLevel().Value().Next();
        _scenarioFactory->CreatePurchaseScenario("bp_level_" + std::to_string(next.Value()), CurrencyPrice(price),
                                                 WhileAlive([this](bool success) {
                                                     if (success) _bpModule->Rewards().ForceUnlockNextLevel();
                                                 }));
    };
    auto dialog = std::make_shared<BpLevelUpModel>(level, price, std::move(onSubmit));
    if (auto* ui = _uiManager.Get()) ui->ShowAndBind(std::move(dialog));
}

void BattlePassScreenModel::TakeExtraReward() { (void)_bpModule->Rewards().TakeExtraLevelReward(); }

void BattlePassScreenModel::OnInfo(Platform::Ui::RectTransform& owner,
                                   const std::shared_ptr<Models::ChestInfo::IChestContent>& content) {
    // Without chest content there is nothing to show, so no tooltip opens.
    if (!content) return;
    if (auto* ui = _uiManager.Get()) ui->ShowTooltip(owner, Tooltips::TailLocation::Bottom, content);
}

}  // namespace UI::Screens::BattlePass
