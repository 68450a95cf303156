#pragma once

// The engine component that drives a world: once per rendered frame it raises OnUpdate, then
// OnUpdateWithDelta with the frame's unscaled length (real seconds, whatever the time scale).
// There is no fixed step: one call per frame, however long the frame was.
//
// Subscriptions may outlive the component (disposing them afterwards does nothing).

#include <functional>

#include "GameLogic/Common/Updater/IUpdater.h"
#include "engine/Component.h"
#include "rx/Event.h"

namespace GameLogic::Common::Updater {

class FrameUpdater final : public Platform::Engine::Component, public IUpdater {
public:
    // A new scene object "Updatable" carrying a FrameUpdater; one per world the application starts.
    // Throws InvalidOperationError when no application runs.
    static FrameUpdater& Create();

    Platform::Rx::Subscription SubscribeOnUpdate(std::function<void()> handler) override;
    Platform::Rx::Subscription SubscribeOnUpdateWithDelta(std::function<void(float)> handler) override;

protected:
    void Update() override;

private:
    Platform::Rx::Event<> _onUpdate;
    Platform::Rx::Event<float> _onUpdateWithDelta;
};

}  // namespace GameLogic::Common::Updater
