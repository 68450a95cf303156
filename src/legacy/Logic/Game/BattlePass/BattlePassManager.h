#pragma once

// The battle-pass unit of the old state (no parent): the season's end, its missions and reward
// steps, and the premium flag.

#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/GameStateUnit.h"
#include "rx/Event.h"
#include "time/DateTime.h"

namespace Logic::Game::BattlePass {

class BattlePassManager final : public GameStateUnit {
public:
    BattlePassManager() = default;  // readers: the season end at the minimum date only
    // Registered without parent, no season yet.
    static std::shared_ptr<BattlePassManager> Create(Logic::Game::GameState& gameState);

    // In memory only.
    ::Platform::Rx::Event<> UpdatePremiumStatus{"UpdatePremiumStatus"};
    ::Platform::Rx::Event<> OnActivated{"OnActivated"};

    // Saved members.
    ::Platform::DateTime _timeOfReset = ::Platform::DateTime::MinValue();
    std::optional<std::vector<std::shared_ptr<BpMission>>> _missions;
    std::optional<std::vector<std::shared_ptr<BpRewardContainer>>> _rewards;
    bool IsPremium = false;
    ::Platform::DateTime LastOfferShow;
};

}  // namespace Logic::Game::BattlePass
