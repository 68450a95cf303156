#pragma once

#include <utility>
#include <vector>

#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Messages {

// A chest and its rewards. Nothing in the game logic fires it.
class GetChestMessage final {
public:
    GetChestMessage(TypedEntities::ItemId chestId, std::vector<Balance::ItemQuantity> rewards)
        : _chestId(std::move(chestId)), _rewards(std::move(rewards)) {}

    const TypedEntities::ItemId& ChestId() const { return _chestId; }
    const std::vector<Balance::ItemQuantity>& Rewards() const { return _rewards; }

private:
    TypedEntities::ItemId _chestId;
    std::vector<Balance::ItemQuantity> _rewards;
};

}  // namespace GameLogic::Messages
