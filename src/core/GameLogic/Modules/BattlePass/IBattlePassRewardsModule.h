#pragma once

#include <memory>
#include <optional>

#include "Balance/Rewards/RewardData.h"
#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::BattlePass {

// One reward of a level, taken once.
class IBattlePassReward {
public:
    virtual ~IBattlePassReward() = default;
    virtual const Balance::Rewards::RewardData& Reward() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsTaken() const = 0;
    // Pays the reward when it may be taken now; true also when it was taken before.
    virtual bool TryTake() = 0;
};

// A level of the reward track, or the repeatable level after the last one (Id -1, only Extra).
class IBattlePassLevel {
public:
    virtual ~IBattlePassLevel() = default;
    virtual int Id() const = 0;
    virtual const Scripts::Utils::MathUtils::BigDouble& RequiredTokens() const = 0;
    virtual const std::shared_ptr<IBattlePassReward>& Free() const = 0;
    virtual const std::shared_ptr<IBattlePassReward>& Premium() const = 0;
    virtual const std::optional<Balance::Rewards::RewardData>& Extra() const = 0;
};

// The ladder of levels climbed with battle-pass tokens.
class IBattlePassRewardsModule {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Levels = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IBattlePassLevel>>;

    virtual ~IBattlePassRewardsModule() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Tokens() const = 0;
    // The whole requirement of the next level: tokens are spent at each level reached.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensToNextLevel() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& NextLevelUnlockPrice() const = 0;
    virtual const Levels& LockedRewards() const = 0;
    virtual const Levels& UnlockedRewards() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& LevelProgress() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& MaxLevelReached() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTakeExtraReward() const = 0;
    virtual const Balance::ItemQuantity& ExtraReward() const = 0;
    virtual const TypedEntities::ItemId& TokenId() const = 0;
    virtual BigDouble TokensToExtra() const = 0;

    // Reaches the next level without tokens, once the player has paid
    // IBattlePassStatus::NextRewardLevelPrice; nothing past the last level.
    virtual void ForceUnlockNextLevel() = 0;
    // Pays one extra reward for ExtraTrackRequiredPoints tokens; false when none is ready.
    virtual bool TakeExtraLevelReward() = 0;
};

}  // namespace GameLogic::Modules::BattlePass
