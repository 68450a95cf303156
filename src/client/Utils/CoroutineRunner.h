#pragma once

// CoroutineRunner: the one persistent host for routines that must outlive a screen or a scene
// (the start-up task runner and its tasks, the review flow, the cheat screen's reset).
//
// The host is made on first use: a scene object named "CoroutineRunner", kept across scene loads,
// with this component. It is held weakly, so when it is gone (destroyed, or its application ended
// and a new one runs) the next use makes a new one.
//
//     CoroutineRunner::Run(LoadSomething());             // runs at once up to its first wait
//     CoroutineRunner::Run([task = self]() -> Routine {  // the callable lives as long as its routine
//         co_await task->Execute();
//     });

#include <type_traits>
#include <utility>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/WeakRef.h"

namespace Utils {

class CoroutineRunner final : public Platform::Engine::Component {
public:
    static constexpr const char* ObjectName = "CoroutineRunner";

    // The host, made when there is none. Throws InvalidOperationError when no application runs.
    static CoroutineRunner& Instance();

    static Platform::Engine::RoutineHandle Run(Platform::Engine::Routine routine) {
        return Instance().StartRoutine(std::move(routine));
    }
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Platform::Engine::Routine>)
    static Platform::Engine::RoutineHandle Run(F&& makeRoutine) {
        return Instance().StartRoutine(std::forward<F>(makeRoutine));
    }
    // Stops a routine started on the host; nothing happens when the host is gone.
    static void Stop(const Platform::Engine::RoutineHandle& handle);

private:
    static Platform::Engine::WeakRef<CoroutineRunner> _instance;
};

}  // namespace Utils
