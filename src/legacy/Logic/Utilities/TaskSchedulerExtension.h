#pragma once

// Starting an action on the main-thread scheduler: it runs in the next frame's update pass and
// its completion ends with the action's result or its exception.

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Completion.h"
#include "engine/MainThreadScheduler.h"
#include "errors/Error.h"

namespace Logic::Utilities {

class TaskSchedulerExtension final {
public:
    TaskSchedulerExtension() = delete;

    // ArgumentNullError for an empty action.
    template <typename F, typename T = std::invoke_result_t<F&>>
    static ::Platform::Engine::Completion<T> Start(::Platform::Engine::MainThreadScheduler& scheduler, F action) {
        std::function<T()> function(std::move(action));
        if (!function) throw ::Platform::ArgumentNullError("Value cannot be null. (Parameter 'action')");
        ::Platform::Engine::Completion<T> completion;
        // The posted action owns its own subscription: dropping it would cancel the action, and
        // the scheduler holds the action only until it has run.
        auto keep = std::make_shared<::Platform::Rx::Subscription>();
        *keep = scheduler.Post([completion, keep, action = std::move(function)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    action();
                    completion.Complete();
                } else {
                    completion.Complete(action());
                }
            } catch (...) {
                completion.Fail(std::current_exception());
            }
        });
        return completion;
    }
};

}  // namespace Logic::Utilities
