#pragma once

// A small summary of a game state for choosing between two saves.

#include <memory>

#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Protobuf/ProtoObject.h"
#include "time/DateTime.h"

namespace Logic::Game {
class GameState;
}

namespace Logic::StateConflict {

class SmallState final : public Protobuf::ProtoObject {
public:
    SmallState() = default;  // readers: nothing set

    // The summary of the state's main world: its clock, rank config and stored rank (the very
    // amount object), hard currency and science (none without a storage), and the number of
    // researchers holding a card.
    static std::shared_ptr<SmallState> Fetch(const Game::GameState& gameState);

    // Saved members.
    ::Platform::DateTime LastPlayed;
    const Models::Game::Ranks::RankConfig* RankConfig = nullptr;
    Game::ItemAmountPtr Rank;
    Game::ItemAmountPtr HardItems;
    Game::ItemAmountPtr ScienceItems;
    Game::ItemAmountPtr CardsItems;
};

}  // namespace Logic::StateConflict
