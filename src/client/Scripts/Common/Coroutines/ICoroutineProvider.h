#pragma once

// ICoroutineProvider: something that runs routines for others and stops them by handle.

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"

namespace Scripts::Common::Coroutines {

class ICoroutineProvider {
public:
    virtual ~ICoroutineProvider() = default;
    virtual Platform::Engine::RoutineHandle StartCoroutine(Platform::Engine::Routine routine) = 0;
    virtual void StopCoroutine(const Platform::Engine::RoutineHandle& handle) = 0;
};

}  // namespace Scripts::Common::Coroutines
