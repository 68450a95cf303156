/*
 * Assembles the battle pass from its parts and takes them down again. The constructor completes
 * the saved state, then builds the status, which the daily gifts, tiers, rewards, missions and
 * replace calculator all receive, so they judge the pass by one shared object. Each part works
 * directly on its own section of the state, so its changes land in the save without being copied
 * back. After construction the parts run on their own, and Dispose releases them in reverse order.
 */
#include "GameLogic/Modules/BattlePass/BattlePassModule.h"

#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;

BattlePassModule::BattlePassModule(const std::shared_ptr<const std::vector<Balance::Store::SpecOpsDailyGifts>>& dailyGifts,
                                   const std::shared_ptr<const Balance::Store::DailyGiftsConfig>& dailyGiftsConfig,
                                   const std::shared_ptr<const Balance::MiscData>& misc,
                                   const std::shared_ptr<const std::vector<Balance::SpecOpsTrackSegmentData>>& segments,
                                   const std::shared_ptr<const std::vector<Balance::SpecOpsRewardTierData>>& tiers,
                                   const std::shared_ptr<const Balance::BattlepassConfigData>& battlepassConfig,
                                   const std::shared_ptr<const std::vector<Balance::SpecOpsData>>& missionTemplates,
                                   const std::shared_ptr<const std::vector<Balance::SpecOpsRewardSizeData>>& missionRewards,
                                   const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig,
                                   const std::shared_ptr<const Balance::SpecOpsRewardTrackConfigData>& trackConfig,
                                   const std::shared_ptr<PlayerState::SpecOps::SpecOpsState>& state,
                                   const std::shared_ptr<Common::ITimeProvider>& timeProvider,
                                   const std::shared_ptr<Rank::IRankModule>& rankModule,
                                   const std::shared_ptr<Utils::Random::IRandomProvider>& randomProvider,
                                   const std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule>& conditionModule,
                                   const std::shared_ptr<Resource::IResourceModule>& resourceModule,
                                   const std::shared_ptr<Rewards::IRewardApplier>& rewardApplier,
                                   const std::shared_ptr<IFeaturesModule>& featuresModule,
                                   const std::shared_ptr<Utils::MessageBus::IMessageBus>& messageBus) {
    // Checked before the first read through state. The systemConfig check comes this early so that
    // a missing one fails before the state is changed or a part is built.
    NotNull(state, "state");
    NotNull(systemConfig, "systemConfig");
    // A new save may lack these sections. They are created inside the state rather than held
    // locally, so that what the parts write to them belongs to the save. An empty mission list
    // also tells the missions module that no slots have been drawn.
    if (!state->Rewards) state->Rewards = std::make_shared<PlayerState::SpecOps::SpecOpsRewardsState>();
    if (!state->DailyGifts) state->DailyGifts = std::make_shared<PlayerState::SpecOps::SpecOpsDailyGiftsState>();
    if (!state->Missions) state->Missions = std::make_shared<PlayerState::SpecOps::SpecOpsMissionsStateData>();
    _status = std::make_shared<BattlePassStatus>(trackConfig, battlepassConfig, misc, rankModule, state, timeProvider,
                                                 featuresModule);
    _dailyGifts = std::make_shared<BattlePassDailyGifts>(_status, dailyGifts, dailyGiftsConfig, misc, state->DailyGifts,
                                                         rankModule, timeProvider, rewardApplier);
    // Needed by the rewards module below, so it has to exist first.
    _tierProvider = std::make_shared<SpecOpsTierProvider>(_status, segments, state, rankModule);
    _rewards = std::make_shared<BattlePassRewardsModule>(tiers, trackConfig, misc, battlepassConfig, state->Rewards,
                                                         resourceModule, _status, _tierProvider, rewardApplier,
                                                         messageBus);
    _unlockPriceCalculator = std::make_shared<UnlockPriceCalculator>(misc, systemConfig);
    // Comes after the status and the price calculator, because the constructor already uses both:
    // it restores the saved slots, prices the locked ones and activates those that are due.
    _missions = std::make_shared<BattlePassMissionsModule>(missionTemplates, missionRewards, systemConfig, state->Missions,
                                                           misc, _status, battlepassConfig, rankModule, randomProvider,
                                                           conditionModule, rewardApplier, timeProvider,
                                                           _unlockPriceCalculator);
    _replaceCalculator = std::make_shared<SpecOpsReplaceCalculator>(systemConfig, misc, _status, timeProvider);
}

void BattlePassModule::Dispose() {
    // Users go before what they use: the rewards before the tier provider, and the status last,
    // since the other four were built on it. The two calculators are not disposed here.
    if (_missions) _missions->Dispose();
    if (_rewards) _rewards->Dispose();
    if (_tierProvider) _tierProvider->Dispose();
    if (_dailyGifts) _dailyGifts->Dispose();
    if (_status) _status->Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
