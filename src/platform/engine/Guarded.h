#pragma once

// Engine internal: runs a callback of game code at a boundary of the frame loop. An exception
// is logged to the engine log and goes no further, so that one failing component, routine or
// action never stops the others or leaves the loop half way through a phase.

#include <exception>
#include <utility>

#include "log/EngineLog.h"

namespace Platform::Engine::Detail {

void LogException(const std::exception_ptr& error);

template <typename F>
void Guarded(F&& callback) {
    try {
        std::forward<F>(callback)();
    } catch (...) {
        LogException(std::current_exception());
    }
}

}  // namespace Platform::Engine::Detail
