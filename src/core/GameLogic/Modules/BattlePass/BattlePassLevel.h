/*
 * Holds the building blocks of a reward track: a reward that asks a callback whether it may be
 * taken, and a level that groups an id, a token requirement and its rewards. The level only hands
 * out what it was given; the one thing that changes is a reward's taken flag, which observers
 * follow through its property.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "GameLogic/Modules/BattlePass/IBattlePassRewardsModule.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::BattlePass {

// A reward whose taking the reward track decides.
class BattlePassReward final : public IBattlePassReward {
public:
    // The callback must not be empty: TryTake calls it unchecked, and an empty std::function
    // throws std::bad_function_call.
    BattlePassReward(Balance::Rewards::RewardData reward, bool isTaken, std::function<bool()> take)
        : _reward(std::move(reward)), _isTaken(isTaken), _take(std::move(take)) {}

    const Balance::Rewards::RewardData& Reward() const override { return _reward; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsTaken() const override { return _isTaken; }
    // The flag is set only after the callback agrees, so a refusal leaves the reward open to
    // another try. IsTaken is not consulted, so a repeated call asks the callback again.
    bool TryTake() override {
        if (!_take()) return false;
        _isTaken.Set(true);
        return true;
    }
    // Sets the flag without running the callback, so nothing is decided or granted here.
    void MarkTaken() { _isTaken.Set(true); }

private:
    Balance::Rewards::RewardData _reward;
    Platform::Rx::ReactiveProperty<bool> _isTaken;
    std::function<bool()> _take;
};

// A tier of the track, or (without Free and Premium) the over-level after the last tier.
class BattlePassLevel final : public IBattlePassLevel {
public:
    // Either reward may be null and the extra may be absent; they are stored unchecked, so a
    // caller must test them before use.
    BattlePassLevel(int id, Scripts::Utils::MathUtils::BigDouble requiredTokens,
                    std::shared_ptr<IBattlePassReward> free, std::shared_ptr<IBattlePassReward> premium,
                    std::optional<Balance::Rewards::RewardData> extra = std::nullopt)
        : _id(id),
          _requiredTokens(requiredTokens),
          _free(std::move(free)),
          _premium(std::move(premium)),
          _extra(std::move(extra)) {}

    int Id() const override { return _id; }
    const Scripts::Utils::MathUtils::BigDouble& RequiredTokens() const override { return _requiredTokens; }
    const std::shared_ptr<IBattlePassReward>& Free() const override { return _free; }
    const std::shared_ptr<IBattlePassReward>& Premium() const override { return _premium; }
    const std::optional<Balance::Rewards::RewardData>& Extra() const override { return _extra; }

private:
    int _id;
    Scripts::Utils::MathUtils::BigDouble _requiredTokens;
    std::shared_ptr<IBattlePassReward> _free;
    std::shared_ptr<IBattlePassReward> _premium;
    std::optional<Balance::Rewards::RewardData> _extra;
};

}  // namespace GameLogic::Modules::BattlePass
