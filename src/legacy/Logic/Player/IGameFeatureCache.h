#pragma once

// The old cache of context snapshots and saves. Declared for the model's completeness; nothing
// implements it. The asynchronous members without a result yield Unit.

#include "Logic/Player/ContextSnapshot.h"
#include "engine/Task.h"
#include "rx/Unit.h"

namespace Logic::Player {

class PlayerContext;

class IGameFeatureCache {
public:
    virtual ~IGameFeatureCache() = default;
    virtual bool IgnoreSnapshot() const = 0;
    virtual ::Platform::Engine::Task<ContextSnapshot> GetSnapshot() = 0;
    virtual ::Platform::Engine::Task<::Platform::Rx::Unit> UpdateSnapshot(PlayerContext& context) = 0;
    virtual ::Platform::Engine::Task<::Platform::Rx::Unit> ResetSnapshot() = 0;
    virtual void BeginSave(PlayerContext& context) = 0;
    virtual void SaveSync(PlayerContext& context) = 0;
};

}  // namespace Logic::Player
