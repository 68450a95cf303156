#pragma once

// The battle-pass unit of the old state (no parent). Once the main world's rank reaches the
// config's unlock rank it starts a season: missions that fall due one after another and a track
// of reward steps that fill with the tokens collected missions pay. When the season's time is
// over the next update starts a new season at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/GameStateUnit.h"
#include "rx/Event.h"
#include "rx/Subscription.h"
#include "time/DateTime.h"

namespace Logic::Game::BattlePass {

class BattlePassConfig;

class BattlePassManager final : public GameStateUnit {
public:
    BattlePassManager() = default;  // readers: the season end at the minimum date only
    // Registered without parent, then Initialize.
    static std::shared_ptr<BattlePassManager> Create(Logic::Game::GameState& gameState);

    // A pass that never started a season starts one now when the main world's rank has reached
    // the unlock rank, else waits for the main world's rank starts (and stops waiting once it
    // starts). Also the after-read hook.
    void Initialize();
    // One game-state update: a season past its end is replaced by a new one; else every waiting
    // mission whose time has come is activated.
    using GameStateUnit::UpdateState;
    void UpdateState();
    // The mission's tokens (0 unless it was Completed) credited to the track.
    void CollectMission(BpMission* mission);
    void ActivatePremium();
    // The tokens go to the first steps that are not full, in order; what is left after the last
    // step is dropped.
    void AddTokens(std::int32_t amount);
    // The 1-based position of the first step that is not full; the number of steps when all are.
    std::int32_t GetLevel() const;

    // The game config's battle-pass config (null without one).
    const BattlePassConfig* Config() const;
    // A season has started (reward steps exist).
    bool Activated() const { return _rewards && !_rewards->empty(); }
    const std::optional<std::vector<std::shared_ptr<BpMission>>>& Missions() const { return _missions; }
    const std::optional<std::vector<std::shared_ptr<BpRewardContainer>>>& Rewards() const { return _rewards; }

    // In memory only.
    ::Platform::Rx::Event<> UpdatePremiumStatus{"UpdatePremiumStatus"};
    ::Platform::Rx::Event<> OnActivated{"OnActivated"};

    // Saved members.
    ::Platform::DateTime _timeOfReset = ::Platform::DateTime::MinValue();
    std::optional<std::vector<std::shared_ptr<BpMission>>> _missions;
    std::optional<std::vector<std::shared_ptr<BpRewardContainer>>> _rewards;
    bool IsPremium = false;
    ::Platform::DateTime LastOfferShow;

private:
    void HandleUnlock();
    // A new season from the game state's clock: end, missions due from now, empty steps.
    void Activate();
    // The season's missions stop watching; missions, steps and premium are gone.
    void Reset();

    // While waiting for the unlock rank.
    ::Platform::Rx::Subscription _rankStarted;
};

}  // namespace Logic::Game::BattlePass
