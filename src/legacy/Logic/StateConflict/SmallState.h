#pragma once

// A small summary of a game state for choosing between two saves.

#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Protobuf/ProtoObject.h"
#include "time/DateTime.h"

namespace Logic::StateConflict {

class SmallState final : public Protobuf::ProtoObject {
public:
    SmallState() = default;  // readers: nothing set

    // Saved members.
    ::Platform::DateTime LastPlayed;
    const Models::Game::Ranks::RankConfig* RankConfig = nullptr;
    Game::ItemAmountPtr Rank;
    Game::ItemAmountPtr HardItems;
    Game::ItemAmountPtr ScienceItems;
    Game::ItemAmountPtr CardsItems;
};

}  // namespace Logic::StateConflict
