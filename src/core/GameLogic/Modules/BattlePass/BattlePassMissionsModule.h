#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/BattlePass/BattlePassMission.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMissionsModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/BattlePass/IUnlockPriceCalculator.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::BattlePass {

// The battle pass's mission slots, parallel to the saved list. When the pass is enabled with no
// saved slots, NormalSpecOpsSlots missions are drawn, slot i unlocking i SpecOpsUnlockTime after
// now; premium adds PremiumSpecOpsBonusSlots more (and takes them away again when it ends), each
// new mission unlocking SpecOpsUnlockTime minus SpecOpsTimeReduction later. A mission is drawn by
// weight among the templates of the rank (never a RankReachedInLte one), its reward by weight among
// the rank's rewards of the template's size. Collecting a mission pays the slot's tokens, draws
// the slot's next mission (locked for a cooldown), then pays the mission's own reward. Replace puts
// a new mission in the slot, active at once. The world's condition module is shared, not owned.
// At a rank with no template (or no reward of the drawn template's size) the slots that would be
// drawn stay empty (logged once per module); the next rank change draws them, the normal ones
// one cooldown apart as the first fill does.
class BattlePassMissionsModule final : public IBattlePassMissionsModule,
                                       public Platform::Rx::IDisposable,
                                       public Common::Updater::IUpdatable {
public:
    using Templates = std::vector<Balance::SpecOpsData>;
    using MissionRewards = std::vector<Balance::SpecOpsRewardSizeData>;

    // Empty arguments are an ArgumentNullError (also an absent SpecOpsSystemData, BattlepassConfigData
    // or MiscData); absent tables are empty. A saved slot whose template or reward is not in the
    // balance is an Error "Incorrect mission state with Mission {0} and reward {1}".
    BattlePassMissionsModule(std::shared_ptr<const Templates> missionsData, std::shared_ptr<const MissionRewards> rewards,
                             const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig,
                             std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionsStateData> missionsState,
                             const std::shared_ptr<const Balance::MiscData>& misc,
                             std::shared_ptr<IBattlePassStatus> status,
                             const std::shared_ptr<const Balance::BattlepassConfigData>& battlepassConfig,
                             std::shared_ptr<Rank::IRankModule> rank,
                             std::shared_ptr<Utils::Random::IRandomProvider> random,
                             std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                             std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                             std::shared_ptr<Common::ITimeProvider> timeProvider,
                             std::shared_ptr<const IUnlockPriceCalculator> unlockPriceCalculator);
    BattlePassMissionsModule(const BattlePassMissionsModule&) = delete;
    BattlePassMissionsModule& operator=(const BattlePassMissionsModule&) = delete;
    ~BattlePassMissionsModule() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IBattlePassMission>>& Missions() const override {
        return _missions;
    }

    void Update() override;
    void Dispose() override;

private:
    using Entry = PlayerState::SpecOps::SpecOpsMissionStateData;

    // Empty when the rank has nothing to draw (see NoMissionFor).
    std::shared_ptr<Entry> GenerateNewMission();
    // Marks the slots as waiting for a rank with missions and logs it the first time; returns empty.
    std::shared_ptr<Entry> NoMissionFor(TypedEntities::Level rank);
    // Draws the normal slots missing after those held: the first active at once, each next one a
    // cooldown later. Stops at the first draw that finds nothing.
    void FillNormalSlots();
    // At a rank change, the slots left empty for want of missions, normal and premium.
    void FillEmptySlots();
    std::shared_ptr<BattlePassMission> CreateFromState(const std::shared_ptr<Entry>& entry);
    void Activate();
    void UpdatePremiumMissions(bool isPremium);
    void ReplaceMission(const TypedEntities::MissionId& missionId, bool startNow);
    // Disposes `count` slots from `index` with their completion subscriptions and takes them and
    // their saved entries out of the lists.
    void RemoveSlots(std::size_t index, std::size_t count);
    // Disposes and forgets the completion subscription of the mission with that id, if any.
    void DropCompletion(const TypedEntities::MissionId& missionId);
    void ShowSlots();

    std::shared_ptr<const Templates> _missionsData;
    std::shared_ptr<const MissionRewards> _rewards;
    std::shared_ptr<Rank::IRankModule> _rank;
    std::shared_ptr<Utils::Random::IRandomProvider> _random;
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> _conditions;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionsStateData> _missionsState;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    Balance::SpecOpsSystemData _bpConfig;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IBattlePassMission>> _missions;
    std::vector<std::shared_ptr<BattlePassMission>> _currentMissions;
    std::unordered_map<TypedEntities::MissionId, Platform::Rx::Subscription> _completeSubscriptions;
    std::shared_ptr<IBattlePassStatus> _status;
    Balance::BattlepassConfigData _battlepassConfig;
    Platform::Rx::DisposableList _disposableList;
    Balance::MiscData _miscData;
    std::shared_ptr<const IUnlockPriceCalculator> _unlockPriceCalculator;
    bool _disposed = false;
    bool _slotsWaiting = false;
    bool _loggedNoMission = false;
};

}  // namespace GameLogic::Modules::BattlePass
