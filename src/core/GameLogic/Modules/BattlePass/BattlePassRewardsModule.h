#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/BattlePass/BattlePassLevel.h"
#include "GameLogic/Modules/BattlePass/IBattlePassRewardsModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/BattlePass/ISpecOpsTierProvider.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::BattlePass {

// The reward track of the current season: the current track's levels, split into those reached
// (from the status level) and those ahead. Tokens are spent as each level is reached; the balance
// is looked at 10 ms of real time after each change (on the frame loop's scheduler; without a
// running application right after the change that caused it), one level per look. Each level's
// free and premium reward is taken once, recorded in the taken sets of SpecOpsRewardsState by the
// level's id. Past the last level an extra reward is paid for every ExtraTrackRequiredPoints tokens.
//
// A new season, or a change of track, rebuilds the level lists from the status level; a new
// season also clears the taken sets. The lists are changed entry by entry (a replace at each index
// both lists have, then removes or adds at the end), so a view that mirrors them by index stays
// right.
class BattlePassRewardsModule final : public IBattlePassRewardsModule, public Platform::Rx::IDisposable {
public:
    // Empty arguments (BattlepassConfigData included) are an ArgumentNullError; absent tiers are none.
    BattlePassRewardsModule(std::shared_ptr<const std::vector<Balance::SpecOpsRewardTierData>> tiers,
                            const std::shared_ptr<const Balance::SpecOpsRewardTrackConfigData>& trackConfig,
                            const std::shared_ptr<const Balance::MiscData>& misc,
                            const std::shared_ptr<const Balance::BattlepassConfigData>& battlepassConfig,
                            std::shared_ptr<PlayerState::SpecOps::SpecOpsRewardsState> rewardsState,
                            std::shared_ptr<Resource::IResourceModule> resources,
                            std::shared_ptr<IBattlePassStatus> status,
                            std::shared_ptr<ISpecOpsTierProvider> tierProvider,
                            std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                            std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    BattlePassRewardsModule(const BattlePassRewardsModule&) = delete;
    BattlePassRewardsModule& operator=(const BattlePassRewardsModule&) = delete;
    ~BattlePassRewardsModule() override { Dispose(); }

    // The next level to reach, or the over-level past the last one.
    const Platform::Rx::IReadOnlyReactiveProperty<std::shared_ptr<IBattlePassLevel>>& NextReward() const {
        return _nextReward;
    }

    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Tokens() const override { return *_tokens; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensToNextLevel() const override {
        return _tokensToNextLevel;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& NextLevelUnlockPrice() const override {
        return _nextLevelUnlockPrice;
    }
    const Levels& LockedRewards() const override { return _lockedRewards; }
    const Levels& UnlockedRewards() const override { return _unlockedRewards; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& LevelProgress() const override { return _levelProgress; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& MaxLevelReached() const override { return _maxLevelReached; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTakeExtraReward() const override {
        return _canTakeExtraReward;
    }
    const Balance::ItemQuantity& ExtraReward() const override { return _extraReward; }
    const TypedEntities::ItemId& TokenId() const override { return _tokenId; }
    BigDouble TokensToExtra() const override { return BigDouble(static_cast<double>(_extraRewardTarget)); }

    void ForceUnlockNextLevel() override;
    bool TakeExtraLevelReward() override;

    void Dispose() override;

private:
    using LevelPtr = std::shared_ptr<IBattlePassLevel>;

    void BuildTrack(const TypedEntities::SpecOpsTrackId& trackId);
    void SelectNextReward();
    void LevelUp();
    void OnTokensChanged(BigDouble amount);
    void OnTokensValueChanged(BigDouble amount);
    void UpdateExtraRewardCounter();
    void UpdateLevelProgress();
    bool TryTakeReward(bool isPremium, int id);
    std::int64_t& TakenSet(bool isPremium);

    std::shared_ptr<const std::vector<Balance::SpecOpsRewardTierData>> _tiers;
    std::shared_ptr<PlayerState::SpecOps::SpecOpsRewardsState> _rewardsState;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<IBattlePassStatus> _status;
    std::shared_ptr<ISpecOpsTierProvider> _tierProvider;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _messageBus;
    TypedEntities::ItemId _tokenId;
    Balance::ItemQuantity _extraReward;
    int _extraRewardTarget = 0;
    int _extraRewardCounter = 0;
    TypedEntities::SpecOpsTrackId _trackId;
    // Lets a level's take function, which a screen may hold longer, know the module is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>();

    Platform::Rx::ReactiveProperty<LevelPtr> _nextReward;
    Platform::Rx::ReactiveProperty<float> _levelProgress;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _nextLevelUnlockPrice;
    std::vector<LevelPtr> _rewards;
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>* _tokens = nullptr;
    Platform::Rx::ReactiveCollection<LevelPtr> _lockedRewards;
    Platform::Rx::ReactiveCollection<LevelPtr> _unlockedRewards;
    LevelPtr _extraLevel;
    Platform::Rx::ReactiveProperty<BigDouble> _tokensToNextLevel;
    Platform::Rx::ReactiveProperty<bool> _maxLevelReached;
    Platform::Rx::ReactiveProperty<bool> _canTakeExtraReward;

    // Balances waiting for their delayed look: scheduled ones, in the order they run, or (without
    // a frame loop) queued ones with the flag that one is being handled.
    std::deque<Platform::Rx::Subscription> _scheduled;
    std::deque<BigDouble> _queued;
    bool _handlingQueued = false;
    Platform::Rx::DisposableList _disposableList;
    bool _disposed = false;
};

}  // namespace GameLogic::Modules::BattlePass
