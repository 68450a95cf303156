#pragma once

// UpdateProvider: a per-frame and per-logic-step event source of an earlier UI start-up. The
// component awake is Instance; destroying it, or a world change, clears Instance. Nothing calls
// OnFrameUpdate or OnLogicUpdate, so FrameUpdate and LogicUpdate never fire in the game; the
// earlier shop data subscribes to them.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "rx/Event.h"

namespace UI::Core {

class UpdateProvider final : public Platform::Engine::Component {
public:
    // The provider awake last; empty when none lives.
    static UpdateProvider* Instance() { return _instance; }

    Platform::Rx::Event<>& FrameUpdate() { return _frameUpdate; }
    Platform::Rx::Event<>& LogicUpdate() { return _logicUpdate; }

    // Raise the events when they have handlers.
    void OnFrameUpdate();
    void OnLogicUpdate();
    // The world was left: the provider is no longer Instance.
    void WorldChanged();

protected:
    void Awake() override { _instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Engine::Routine WaitOneFrame();

    inline static UpdateProvider* _instance = nullptr;
    Platform::Rx::Event<> _frameUpdate{"UpdateProvider.FrameUpdate"};
    Platform::Rx::Event<> _logicUpdate{"UpdateProvider.LogicUpdate"};
};

}  // namespace UI::Core
