#pragma once

// CoroutineManager: a second persistent routine host behind ICoroutineProvider. The game runs its
// persistent routines on Utils::CoroutineRunner; nothing creates this one.

#include "Scripts/Common/Coroutines/ICoroutineProvider.h"
#include "engine/Component.h"

namespace Scripts::Common::Coroutines {

class CoroutineManager final : public Platform::Engine::Component, public ICoroutineProvider {
public:
    static constexpr const char* ObjectName = "CoroutineProvider";

    // A new scene object "CoroutineProvider", kept across scene loads, with this component.
    static ICoroutineProvider& Create();

    Platform::Engine::RoutineHandle StartCoroutine(Platform::Engine::Routine routine) override {
        return StartRoutine(std::move(routine));
    }
    void StopCoroutine(const Platform::Engine::RoutineHandle& handle) override { StopRoutine(handle); }
};

}  // namespace Scripts::Common::Coroutines
