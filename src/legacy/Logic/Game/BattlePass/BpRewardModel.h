#pragma once

// One step of the battle-pass reward track: the tokens that fill it and its free and premium
// rewards (any config model: an item or a chest).

#include <cstdint>

#include "Logic/Models/Base/Model.h"

namespace Logic::Game::BattlePass {

class BpRewardModel final : public Models::Base::Model {
public:
    const Models::Base::Model* FreeModel = nullptr;
    std::int32_t FreeAmount = 0;
    const Models::Base::Model* PremiumModel = nullptr;
    std::int32_t PremiumAmount = 0;
    std::int32_t Tokens = 0;
};

}  // namespace Logic::Game::BattlePass
