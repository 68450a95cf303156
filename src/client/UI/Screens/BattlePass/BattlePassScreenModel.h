#pragma once

// BattlePassScreenModel: the battle-pass screen's data (BattlePassData, DailyGiftsBlockData) and
// its commands. Purchases go through the purchase scenario and granted rewards are presented by
// the reward view service.
//   OnTakeReward: records, takes (the rewards module decides), shows what was granted.
//   GetPremium: shows the premium offer, fires "m_battlepass_activate_tap".
//   OnActivateNowQuest: buys "bp_mission_activate_now" at the unlock price read at the tap.
//   OnQuestReplace: opens the replace dialog at the cost read now; confirming uses the free
//     replacement (no purchase) or buys "bp_mission_replace"; a failed purchase keeps the quest.
//   NextBpLevel: past the last level does nothing; else opens the buy-a-level dialog; its submit
//     hides it, checks again that a level is left and buys "bp_level_<next level>".
//   TakeExtraReward, OnInfo (a chest's content as a tooltip under its owner).

#include <memory>

#include "Balance/BattlePassData.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Screens/BattlePass/BattlePassData.h"
#include "UI/Screens/BattlePass/DailyGiftsBlockData.h"

namespace NewLogic::Analytics {
class AnalyticsService;
}
namespace Modules::Scenarios {
class IScenarioFactory;
}

namespace UI::Screens::BattlePass {

class BattlePassScreenModel final : public Core::AbstractScreenModel {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Mission = BattlePassData::Mission;

    BattlePassScreenModel(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> bpModule,
                          std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchers,
                          const Balance::BattlepassConfigData& config, const Balance::SpecOpsSystemData& specOps,
                          std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                          std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                          std::shared_ptr<Models::Factories::RewardsDataFactory> rewardsFactory,
                          std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService,
                          std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics);
    ~BattlePassScreenModel() override;

    const IBattlePassData& Data() const { return *_data; }
    const IDailyGiftsBlockData& DailyGiftsData() const { return *_dailyGiftsData; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsOverlevel() const { return _bpModule->Rewards().MaxLevelReached(); }
    const Balance::ItemQuantity& ExtraReward() const { return _bpModule->Rewards().ExtraReward(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTakeExtra() const {
        return _bpModule->Rewards().CanTakeExtraReward();
    }
    BigDouble ExtraTarget() const { return _bpModule->Rewards().TokensToExtra(); }

    void OnTakeReward(const std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassReward>& reward);
    void GetPremium();
    void OnActivateNowQuest(const Mission& mission);
    void OnQuestReplace(const Mission& mission);
    void NextBpLevel();
    void TakeExtraReward();
    void OnInfo(Platform::Ui::RectTransform& owner, const std::shared_ptr<Models::ChestInfo::IChestContent>& content);

private:
    // A purchase answer runs only while the model lives.
    template <typename F>
    auto WhileAlive(F action);

    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> _bpModule;
    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<::Modules::Rewards::IRewardViewService> _rewardViewService;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analyticService;
    std::unique_ptr<BattlePassData> _data;
    std::unique_ptr<DailyGiftsBlockData> _dailyGiftsData;
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace UI::Screens::BattlePass
