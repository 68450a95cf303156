#pragma once

// The frame driver of a world: two per-frame events. OnUpdate (no argument) runs the modules;
// OnUpdateWithDelta (the frame's unscaled length in seconds) runs the world's own tick. In every
// frame all OnUpdate handlers run before any OnUpdateWithDelta handler; handlers of one event run
// in subscription order. Disposing the returned subscription removes the handler.

#include <functional>

#include "rx/Subscription.h"

namespace GameLogic::Common::Updater {

class IUpdater {
public:
    virtual ~IUpdater() = default;
    [[nodiscard]] virtual Platform::Rx::Subscription SubscribeOnUpdate(std::function<void()> handler) = 0;
    [[nodiscard]] virtual Platform::Rx::Subscription SubscribeOnUpdateWithDelta(std::function<void(float)> handler) = 0;
};

}  // namespace GameLogic::Common::Updater
