#pragma once

// IWorldReloader: how the rest of the game sees the owner of the running world. `WorldId` is the
// world loaded or being loaded ("main" at launch); `OnWorldReset` is raised just before the current
// world is torn down; `LoadWorld` asks for a switch to another world and returns at once.

#include "TypedEntities/WorldId.h"
#include "rx/Event.h"

namespace Initialization {

class IWorldReloader {
public:
    virtual ~IWorldReloader() = default;

    virtual TypedEntities::WorldId WorldId() const = 0;
    virtual Platform::Rx::Event<>& OnWorldReset() = 0;
    virtual void LoadWorld(TypedEntities::WorldId worldId) = 0;
};

}  // namespace Initialization
