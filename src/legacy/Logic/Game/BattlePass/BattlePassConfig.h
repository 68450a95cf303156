#pragma once

// The battle-pass config as the game model refers to it (by Name). Its members and rules come with
// the battle pass; until then its registry row stays unbound, so a stored one is never half-read.

#include "Logic/Models/Base/Model.h"

namespace Logic::Game::BattlePass {

class BattlePassConfig final : public Models::Base::Model {};

}  // namespace Logic::Game::BattlePass
