#pragma once

#include <vector>

#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Messages {

// A chest that was opened as a reward, with what it held.
struct ChestRewardMessage {
    TypedEntities::ItemId Chest;
    std::vector<Balance::ItemQuantity> Items;
};

}  // namespace GameLogic::Messages
