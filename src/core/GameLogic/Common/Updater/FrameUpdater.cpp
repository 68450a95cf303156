/*
 * Sorts handlers into two events and raises both from the engine's per-frame callback, skipping an
 * event that has no handlers.
 */
#include "GameLogic/Common/Updater/FrameUpdater.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace GameLogic::Common::Updater {

FrameUpdater& FrameUpdater::Create() {
    return Platform::Engine::GameObject::Create("Updatable").AddComponent<FrameUpdater>();
}

Platform::Rx::Subscription FrameUpdater::SubscribeOnUpdate(std::function<void()> handler) {
    return _onUpdate.Subscribe(std::move(handler));
}

Platform::Rx::Subscription FrameUpdater::SubscribeOnUpdateWithDelta(std::function<void(float)> handler) {
    return _onUpdateWithDelta.Subscribe(std::move(handler));
}

void FrameUpdater::Update() {
    if (_onUpdate.HandlerCount() > 0) _onUpdate.Raise();
    // The count is read after OnUpdate has run, so a delta handler that was subscribed during
    // OnUpdate is already called in this frame.
    if (_onUpdateWithDelta.HandlerCount() > 0)
        _onUpdateWithDelta.Raise(static_cast<float>(Platform::Engine::Time::UnscaledDeltaTime()));
}

}  // namespace GameLogic::Common::Updater
