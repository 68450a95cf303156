#pragma once

#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::Caravan {

// Fired on the world's bus when an air drop is collected.
struct CaravanRewardMessage {
    Balance::ItemQuantity Reward;
};

}  // namespace GameLogic::Modules::Caravan
