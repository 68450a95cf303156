#pragma once

#include <memory>
#include <vector>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "Balance/Store/GiftsData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/BattlePass/BattlePassDailyGifts.h"
#include "GameLogic/Modules/BattlePass/BattlePassMissionsModule.h"
#include "GameLogic/Modules/BattlePass/BattlePassRewardsModule.h"
#include "GameLogic/Modules/BattlePass/BattlePassStatus.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/BattlePass/SpecOpsReplaceCalculator.h"
#include "GameLogic/Modules/BattlePass/SpecOpsTierProvider.h"
#include "GameLogic/Modules/BattlePass/UnlockPriceCalculator.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::BattlePass {

// Builds the battle pass's parts, in the order in which they follow Status().Enabled: the status,
// the daily gifts, the track provider, the reward track, the unlock price calculator, the missions,
// the replace calculator. Dispose releases them in reverse; the world's condition module, which
// the missions use, is not the pass's to release.
class BattlePassModule final : public IBattlePassModule, public Platform::Rx::IDisposable {
public:
    // Empty arguments are an ArgumentNullError, also an absent BattlepassConfigData, track config,
    // mission settings, DailyGiftsConfig or MiscData; absent tables are empty. SpecOpsState without
    // its Rewards, DailyGifts or Missions record gets an empty one.
    BattlePassModule(const std::shared_ptr<const std::vector<Balance::Store::SpecOpsDailyGifts>>& dailyGifts,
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
                     const std::shared_ptr<Utils::MessageBus::IMessageBus>& messageBus);
    BattlePassModule(const BattlePassModule&) = delete;
    BattlePassModule& operator=(const BattlePassModule&) = delete;
    ~BattlePassModule() override { Dispose(); }

    IBattlePassStatus& Status() const override { return *_status; }
    IBattlePassDailyGifts& DailyGifts() const override { return *_dailyGifts; }
    IBattlePassRewardsModule& Rewards() const override { return *_rewards; }
    IBattlePassMissionsModule& Missions() const override { return *_missions; }
    ISpecOpsReplaceCalculator& ReplaceMissionCalculator() const override { return *_replaceCalculator; }

    // The parts themselves, for the world container to bind.
    const std::shared_ptr<BattlePassStatus>& StatusModule() const { return _status; }
    const std::shared_ptr<BattlePassDailyGifts>& DailyGiftsModule() const { return _dailyGifts; }
    const std::shared_ptr<SpecOpsTierProvider>& TierProvider() const { return _tierProvider; }
    const std::shared_ptr<BattlePassRewardsModule>& RewardsModule() const { return _rewards; }
    const std::shared_ptr<BattlePassMissionsModule>& MissionsModule() const { return _missions; }
    const std::shared_ptr<SpecOpsReplaceCalculator>& ReplaceCalculator() const { return _replaceCalculator; }

    void Dispose() override;

private:
    std::shared_ptr<BattlePassStatus> _status;
    std::shared_ptr<BattlePassDailyGifts> _dailyGifts;
    std::shared_ptr<SpecOpsTierProvider> _tierProvider;
    std::shared_ptr<BattlePassRewardsModule> _rewards;
    std::shared_ptr<UnlockPriceCalculator> _unlockPriceCalculator;
    std::shared_ptr<BattlePassMissionsModule> _missions;
    std::shared_ptr<SpecOpsReplaceCalculator> _replaceCalculator;
};

}  // namespace GameLogic::Modules::BattlePass
