#pragma once

// The config side's factories of a world's units: the rank unit of a rank manager config and the
// industry unit of an industry model, each of the main-world kind in the main world and of the
// event kind elsewhere.

#include <memory>

#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Rank/RankManager.h"

namespace Logic::Game {
class WorldState;
}

namespace Logic::Models::Game::Ranks {

class RankManagerConfigExtension final {
public:
    RankManagerConfigExtension() = delete;
    static std::shared_ptr<Logic::Game::Rank::RankManager> CreateRankManager(const RankManagerConfig* config,
                                                                            Logic::Game::WorldState& worldState);
};

}  // namespace Logic::Models::Game::Ranks

namespace Logic::Models::Game {

class IndustryModelExtension final {
public:
    IndustryModelExtension() = delete;
    // Makes an industry unit (the old name says rank manager).
    static std::shared_ptr<Logic::Game::Industries::IndustryManager> CreateRankManager(const IndustryModel* config,
                                                                                      Logic::Game::WorldState& worldState);
};

}  // namespace Logic::Models::Game
