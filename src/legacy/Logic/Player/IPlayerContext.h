#pragma once

// What a player context offers: the player, the config database and the reading context.

#include <memory>

#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/Models/Base/ModelProtoContext.h"

namespace Logic::Player {

class PlayerState;

class IPlayerContext {
public:
    virtual ~IPlayerContext() = default;
    virtual const std::shared_ptr<PlayerState>& Player() const = 0;
    virtual const std::shared_ptr<Models::Base::IModelDatabase>& Models() const = 0;
    virtual Models::Base::ModelProtoContext& ProtoContext() const = 0;
};

}  // namespace Logic::Player
