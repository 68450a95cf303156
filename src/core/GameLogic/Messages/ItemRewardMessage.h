#pragma once

#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Messages {

// An item reward that the reward presentation shows (resources and researcher cards).
struct ItemRewardMessage {
    Balance::ItemQuantity Item;
};

}  // namespace GameLogic::Messages
